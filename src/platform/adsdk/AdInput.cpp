/*
 * Decides from the network's current screen snapshot whether input belongs to an ad, and turns
 * taps on the overlay's buttons into network calls.
 */
#include "platform/adsdk/AdInput.h"

#include "platform/adsdk/MobileAds.h"

namespace platform::adsdk {

bool AdInput::TakesPress(Vector2 p) { return MobileAds::Network().Screen().TakesPointer(p); }

bool AdInput::TakesKey() { return MobileAds::Network().Screen().fullScreen.has_value(); }

bool AdInput::Tap(Vector2 p) {
  AdNetwork& network = MobileAds::Network();
  const AdScreen screen = network.Screen();
  if (screen.fullScreen) {
    // The close button spans x 820 to 960 and y 1330 to 1470.
    if (kCloseButton.Contains(p.x, p.y)) network.CloseShownAd();
    else if (*screen.fullScreen == AdFormat::Rewarded && kRewardButton.Contains(p.x, p.y)) network.EarnReward();
    // Taken even when no button was hit.
    return true;
  }
  return screen.TakesPointer(p);
}

}  // namespace platform::adsdk
