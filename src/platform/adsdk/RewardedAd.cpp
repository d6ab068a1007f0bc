/*
 * Builds a rewarded full-screen ad and exposes its core's earned-reward event.
 */
#include "platform/adsdk/RewardedAd.h"

#include <utility>

namespace platform::adsdk {

RewardedAd::RewardedAd(std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)), OnUserEarnedReward(Core().earnedReward) {}

}  // namespace platform::adsdk
