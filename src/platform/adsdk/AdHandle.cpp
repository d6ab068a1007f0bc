/*
 * Ties a game-side ad object to the network: construction attaches a shared core, loads pass
 * through while it lives, and destruction detaches it.
 */
#include "platform/adsdk/AdHandle.h"

#include <utility>

#include "platform/adsdk/MobileAds.h"

namespace platform::adsdk {

AdHandle::AdHandle(AdFormat format, std::string unitId) : AdHandle(std::make_shared<AdObject>(format, std::move(unitId))) {}

// The event references are declared before core_, so they bind before the pointer is moved; they
// stay valid because core_ keeps the object alive.
AdHandle::AdHandle(std::shared_ptr<AdObject> core)
    : OnAdLoaded(core->loaded), OnAdFailedToLoad(core->failedToLoad), core_(std::move(core)), network_(MobileAds::Network()) {
  network_.Attach(core_);
}

AdHandle::~AdHandle() { Destroy(); }

const std::string& AdHandle::GetAdUnitID() const { return core_->UnitId(); }

void AdHandle::LoadAd(const AdRequest& request) {
  if (IsDestroyed()) return;
  network_.Load(*core_, request);
}

void AdHandle::Destroy() {
  // Guard first, network second: after the guard no listener runs, whatever the network still holds.
  if (core_->MarkDestroyed()) network_.Detach(*core_);
}

bool AdHandle::IsDestroyed() const { return core_->IsDestroyed(); }

}  // namespace platform::adsdk
