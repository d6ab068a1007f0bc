// What every ad object of the game has in common: its unit id, loading, destroying, and the loaded
// and failed-to-load events. BannerView and FullScreenAd build on it; it is not used on its own.
//
// Events arrive on the network's thread (see AdEvent). Destroy() is final: when it returns no
// listener of this object runs any more, even for a load that was still under way. The destructor
// destroys the object too, so a listener can never outlive the ad it listens to.
#pragma once
#include <memory>
#include <string>

#include "platform/adsdk/AdError.h"
#include "platform/adsdk/AdEvent.h"
#include "platform/adsdk/AdFormat.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/AdObject.h"
#include "platform/adsdk/AdRequest.h"

namespace platform::adsdk {

class AdHandle {
 public:
  AdHandle(const AdHandle&) = delete;
  AdHandle& operator=(const AdHandle&) = delete;

  const std::string& GetAdUnitID() const;
  // Ends with OnAdLoaded or OnAdFailedToLoad. Does nothing once destroyed.
  void LoadAd(const AdRequest& request);
  // Idempotent.
  void Destroy();
  bool IsDestroyed() const;

  AdEvent<>& OnAdLoaded;
  AdEvent<const AdError&>& OnAdFailedToLoad;

 protected:
  AdHandle(AdFormat format, std::string unitId);
  ~AdHandle();

  AdObject& Core() const { return *core_; }
  AdNetwork& Network() const { return network_; }

 private:
  explicit AdHandle(std::shared_ptr<AdObject> core);

  std::shared_ptr<AdObject> core_;
  AdNetwork& network_;
};

}  // namespace platform::adsdk
