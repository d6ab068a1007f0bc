// Shared fixture for the ads SDK tests: a clean process state, the test network, and a frame clock
// that ticks the network and drains the main-loop executor the way the engine loop does.
#pragma once
#include <gtest/gtest.h>

#include "platform/adsdk/TestAdNetwork.h"
#include "platform/core/MainLoopExecutor.h"
#include "platform/core/ProcessState.h"
#include "support/TestAds.h"

namespace platform::adsdk {

class AdSdkFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 24;

  void SetUp() override { Restart(); }
  // Every static back to its start, and the test network installed again.
  void Restart() {
    ProcessState::ResetAll();
    testing_support::UseTestAds();
  }
  // Stops the worker so no test leaves a thread or a scheduled event behind.
  void TearDown() override { ProcessState::ResetAll(); }

  // One engine frame: the clock advances, the network delivers what is due, the executor drains.
  void Frame() {
    now += kFrame;
    network.Tick(now);
    MainLoopExecutor::Drain();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  TestAdNetwork& network = TestAdNetwork::Instance();
  double now = 0;
};

}  // namespace platform::adsdk
