// How the player's input meets the ads on screen: one rule for every way input comes in (the desktop
// window, the browser page, the scripted driver). While a full-screen ad is up it takes every key and
// every tap, as on a phone, where the system hands the back key to the ad; a press on the banner is
// the banner's. What the ads take never reaches the game. The full-screen card and its buttons are on
// the reference canvas (origin bottom-left), where the backends' ad overlay draws them.
#pragma once
#include "platform/core/Math.h"

namespace platform::adsdk {

class AdInput {
 public:
  static constexpr Rect kCard{90, 420, 900, 1080};
  static constexpr Rect kCloseButton{kCard.x + kCard.w - 170, kCard.y + kCard.h - 170, 140, 140};
  static constexpr Rect kRewardButton{kCard.x + 150, kCard.y + 90, kCard.w - 300, 170};

  // Whether a press starting at this canvas point belongs to the ads (its drag and release then do too).
  static bool TakesPress(Vector2 canvasPoint);
  // Whether a key pressed now belongs to the ads.
  static bool TakesKey();
  // A completed tap at this canvas point: closes the full-screen ad or earns its reward when it hits
  // their buttons. Returns whether the tap was the ads' (then the game must not see it).
  static bool Tap(Vector2 canvasPoint);
};

}  // namespace platform::adsdk
