// The seam between the game-facing ads SDK (MobileAds, BannerView, InterstitialAd, RewardedAd) and
// the network that serves the ads. The shipped network is TestAdNetwork; a device build binds the
// same operations to the real SDK.
//
// Every operation is called on the main thread, except that listeners running on the network's
// thread may call them too. Operations never call a listener themselves: every event reaches the
// ad object later, from the network's own thread, through AdObject::Deliver.
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/adsdk/AdError.h"
#include "platform/adsdk/AdObject.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/InitializationStatus.h"
#include "platform/adsdk/RequestConfiguration.h"

namespace platform::adsdk {

class AdNetwork {
 public:
  using InitializationCallback = std::function<void(const InitializationStatus&)>;

  AdNetwork() = default;
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;
  virtual ~AdNetwork() = default;

  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual RequestConfiguration GetRequestConfiguration() const = 0;
  // The callback runs once, on the network's thread, when initialisation has completed.
  virtual void Initialize(InitializationCallback onComplete) = 0;

  // A new ad object exists (a banner view is then on the screen's books, still empty and hidden).
  virtual void Attach(const std::shared_ptr<AdObject>& ad) = 0;
  // Starts a load; it ends with the object's loaded or failedToLoad event.
  virtual void Load(const AdObject& ad, const AdRequest& request) = 0;
  virtual bool IsLoaded(const AdObject& ad) const = 0;
  // Banner views only.
  virtual void SetBannerShown(const AdObject& ad, bool shown) = 0;
  virtual float BannerHeightInPixels(const AdObject& ad) const = 0;
  // Full-screen ads only: puts the ad on screen, or returns the error when that fails at once.
  virtual std::optional<AdError> ShowFullScreen(const AdObject& ad) = 0;
  // The object is gone: the network forgets it and drops whatever it had scheduled for it.
  virtual void Detach(const AdObject& ad) = 0;
};

}  // namespace platform::adsdk
