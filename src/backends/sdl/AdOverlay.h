// The test ad network's ads as the player sees them, drawn over the game: the banner card docked at
// the bottom of the screen, and a full-screen "Test Ad" card with a big close button (and a
// "Get reward" button for a rewarded ad). While a full-screen ad is up it takes every tap; a tap on
// the banner stays on the banner. Geometry is on the reference canvas (origin bottom-left).
#pragma once
#include <optional>

#include "backends/sdl/Painter.h"
#include "backends/sdl/TextRenderer.h"
#include "platform/adsdk/AdScreen.h"
#include "platform/engine/Math.h"

namespace sdlbackend {

class AdOverlay {
 public:
  static constexpr platform::Rect kCard{90, 420, 900, 1080};
  static constexpr platform::Rect kCloseButton{kCard.x + kCard.w - 170, kCard.y + kCard.h - 170, 140, 140};
  static constexpr platform::Rect kRewardButton{kCard.x + 150, kCard.y + 90, kCard.w - 300, 170};

  // A completed tap at this canvas point: closes the full-screen ad or earns its reward when it hits
  // their buttons. Returns whether the tap was the ads' (then the game must not see it).
  static bool Tap(platform::Vector2 p);

  static void Draw(Painter& painter, TextRenderer& text, const platform::adsdk::AdScreen& screen);
};

}  // namespace sdlbackend
