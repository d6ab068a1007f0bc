// A full-screen ad the player chooses to watch for a reward. As FullScreenAd, plus
// OnUserEarnedReward (on the network's thread) once the player has earned the reward; that may come
// before or without OnAdClosed.
#pragma once
#include <string>

#include "platform/adsdk/FullScreenAd.h"

namespace platform::adsdk {

class RewardedAd : public FullScreenAd {
 public:
  explicit RewardedAd(std::string unitId);

  AdEvent<const Reward&>& OnUserEarnedReward;
};

}  // namespace platform::adsdk
