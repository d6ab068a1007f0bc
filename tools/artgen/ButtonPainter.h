// Paints the game's buttons in their two families: big round glossy buttons with a pictogram
// (play, album, arrows, camera...), and rounded tiles with an "on" (selected, bright) and an
// "off" (soft) state for the category and decor choices.
#pragma once

#include <functional>

#include "Canvas.h"
#include "Colour.h"
#include "Icon.h"
#include "Pen.h"

namespace artgen {

class ButtonPainter {
 public:
  static void Round(Canvas& canvas, Icon icon, const Colour& colour);
  // A wide rounded button with the pictogram in the middle.
  static void Pill(Canvas& canvas, Icon icon, const Colour& colour);
  // A choice tile; `content` draws the picture into the square (x, y, size) it is given.
  static void Tile(Canvas& canvas, bool on, const std::function<void(cairo_t*, double, double, double)>& content);
  // A choice tile showing a pictogram (white on the bright tile, pink on the soft one).
  static void IconTile(Canvas& canvas, Icon icon, bool on);
};

}  // namespace artgen
