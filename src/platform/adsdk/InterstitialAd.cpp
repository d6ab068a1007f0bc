/*
 * Builds a full-screen ad whose format is fixed to Interstitial.
 */
#include "platform/adsdk/InterstitialAd.h"

#include <utility>

namespace platform::adsdk {

InterstitialAd::InterstitialAd(std::string unitId) : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}

}  // namespace platform::adsdk
