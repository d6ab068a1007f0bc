// What the player earned by watching a rewarded ad to the end: a reward type and an amount, as the
// ad unit is set up on the network.
#pragma once
#include <string>

namespace platform::adsdk {

struct Reward {
  std::string type;
  double amount = 0;
};

}  // namespace platform::adsdk
