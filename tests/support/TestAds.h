// The test network as the installed ad network. MobileAds has no network of its own: the program
// installs one in GameRuntime::Ads(), and a test that makes ads (or runs frames) installs this one,
// after every ProcessState::ResetAll (which takes the installed network out again).
#pragma once
#include "platform/adsdk/MobileAds.h"
#include "platform/adsdk/TestAdNetwork.h"

namespace testing_support {

inline platform::adsdk::TestAdNetwork& UseTestAds() {
  platform::adsdk::TestAdNetwork& network = platform::adsdk::TestAdNetwork::Instance();
  platform::adsdk::MobileAds::UseNetwork(&network);
  return network;
}

}  // namespace testing_support
