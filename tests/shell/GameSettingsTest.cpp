#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "shell/GameSettings.h"
#include "shell/ShellFixture.h"

namespace shell {
namespace {

using GameSettingsTest = test::ShellFixture;

TEST_F(GameSettingsTest, HoldsSixtyFramesASecondOnEveryTick) {
  Root("Settings")->AddComponent<GameSettings>();
  Go();
  Frame();
  EXPECT_EQ(platform::Time::TargetFrameRate(), 60);

  platform::Time::SetTargetFrameRate(24);  // someone else changed it: back to 60 on the next tick
  Frame();
  EXPECT_EQ(platform::Time::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace shell
