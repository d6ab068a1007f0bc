/*
 * Forwards readiness checks and shows to the network, answering for a destroyed ad without asking
 * it.
 */
#include "platform/adsdk/FullScreenAd.h"

#include <utility>

namespace platform::adsdk {

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId)
    : AdHandle(format, std::move(unitId)), OnAdOpening(Core().opening), OnAdFailedToShow(Core().failedToShow), OnAdClosed(Core().closed) {}

bool FullScreenAd::IsLoaded() const { return !IsDestroyed() && Network().IsLoaded(Core()); }

std::optional<AdError> FullScreenAd::Show() {
  // Only the return value reports this; no failed-to-show event follows for a destroyed object.
  if (IsDestroyed()) return AdError(AdError::kAdNotReady, "The ad has been destroyed.");
  return Network().ShowFullScreen(Core());
}

}  // namespace platform::adsdk
