// The test ad network's ads as the player sees them, drawn over the game: the banner card docked at
// the bottom of the screen, and a full-screen "Test Ad" card with a big close button (and a
// "Get reward" button for a rewarded ad), laid out as platform::adsdk::AdInput places them (it also
// routes the taps on them). Geometry is on the reference canvas (origin bottom-left).
#pragma once
#include "backends/sdl/Painter.h"
#include "backends/sdl/TextRenderer.h"
#include "platform/adsdk/AdScreen.h"

namespace sdlbackend {

class AdOverlay {
 public:
  static void Draw(Painter& painter, TextRenderer& text, const platform::adsdk::AdScreen& screen);
};

}  // namespace sdlbackend
