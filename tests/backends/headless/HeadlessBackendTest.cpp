// The headless host: each Step is one turn of the loop the desktop and the browser turn
// (FrameStep::Frame) on the fixed-step clock, and it turns no more once the game asked to quit.
#include <gtest/gtest.h>

#include "backends/headless/HeadlessBackend.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "support/EngineFixture.h"

namespace {

class HeadlessBackendTest : public testing_support::EngineFixture {};

TEST_F(HeadlessBackendTest, StepsFixedFramesUntilTheGameQuits) {
  Go();
  headlessbackend::HeadlessBackend host;
  const double frame = 1.0 / platform::Time::TargetFrameRate();
  EXPECT_TRUE(host.Step());
  EXPECT_NEAR(platform::Time::Now(), frame, 1e-6);
  EXPECT_TRUE(host.RunFor(1.0));
  EXPECT_NEAR(platform::Time::Now(), 1.0 + frame, 1e-6);

  platform::Application::Quit();
  const double atQuit = platform::Time::Now();
  EXPECT_FALSE(host.Step());
  EXPECT_FALSE(host.RunFor(1.0));
  EXPECT_EQ(platform::Time::Now(), atQuit);
}

}  // namespace
