// Draws the game's application icon (launcher, window, software centre): a star on a rosy tile with a
// little crown, in the same bubbly style as the logo. Painted on a 512 x 512 design and stored at each
// size the desktop asks for; below 48 pixels the sparkles are left out so the star stays clear.
#pragma once

#include "Canvas.h"

namespace artgen {

class AppIconPainter {
 public:
  static constexpr int kDesignSize = 512;
  // The sizes written: the hicolor theme's usual ones.
  static constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

  static void Paint(Canvas& canvas, int pixelSize);
};

}  // namespace artgen
