// What interstitial and rewarded ads share: an ad that covers the whole screen until the player
// closes it. Load it, ask IsLoaded(), Show() it once; after it has closed, load a new one.
// Events (on the network's thread): OnAdOpening when it is on screen, OnAdClosed when the player has
// closed it, OnAdFailedToShow when a show failed.
#pragma once
#include <optional>
#include <string>

#include "platform/adsdk/AdHandle.h"

namespace platform::adsdk {

class FullScreenAd : public AdHandle {
 public:
  bool IsLoaded() const;
  // Returns the error when the show fails at once (nothing loaded, another ad on screen, the network
  // refuses); OnAdFailedToShow then follows with the same error. Returns nothing when the ad is on
  // screen.
  std::optional<AdError> Show();

  AdEvent<>& OnAdOpening;
  AdEvent<const AdError&>& OnAdFailedToShow;
  AdEvent<>& OnAdClosed;

 protected:
  FullScreenAd(AdFormat format, std::string unitId);
};

}  // namespace platform::adsdk
