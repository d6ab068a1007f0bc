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
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/adsdk/AdError.h"
#include "platform/adsdk/AdObject.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdScreen.h"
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

  // What the frame loop and the backends need.
  // Main thread, once per frame before the engine's frame, with the game time the frame ends at.
  // Never from a listener.
  virtual void Tick(double now) = 0;
  // The device screen's size in pixels (its density sets the banner's size); ignored unless both
  // are positive.
  virtual void SetScreenSizePx(int widthPx, int heightPx) = 0;
  // What the backend's ad overlay draws now. Empty for a network that draws its own ads.
  virtual AdScreen Screen() const = 0;
  // The player's taps on the overlay: closes the full-screen ad on screen, or earns the reward of the
  // rewarded ad on screen (once per showing). False when there is nothing to close or reward.
  virtual bool CloseShownAd() = 0;
  virtual bool EarnReward() = 0;
  // The state dump's "ads" object.
  virtual nlohmann::json DumpJson() const = 0;

  // Test controls, for the scripted driver. A network that serves real ads has none and returns
  // false. Loads started from now on succeed, or fail with no fill:
  virtual bool SetFill(bool /*fill*/) { return false; }
  // Loads and initialisations started from now on complete this many seconds later; false, keeping
  // the latency, for a negative or non-finite value:
  virtual bool SetLatency(double /*seconds*/) { return false; }
  // While on, every show of a full-screen ad fails at once:
  virtual bool SetFailShow(bool /*failShow*/) { return false; }
};

}  // namespace platform::adsdk
