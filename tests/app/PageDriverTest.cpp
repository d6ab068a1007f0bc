// The driver in the browser page: a command's own work happens at once, and what it leaves to play
// is counted off the page's real frames (or its clock, for `wait`) before the page hears it is done.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/PageDriver.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Application.h"
#include "support/TestAds.h"

namespace {

using nlohmann::json;

class PageDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ProcessState::ResetAll();
    testing_support::UseTestAds();
  }
  void TearDown() override { platform::ProcessState::ResetAll(); }
};

// The frame (counted from 1) at which the command finishes, playing one frame every `step` seconds
// from t = 10; 0 when it was not pending at all.
int FinishingFrame(const std::string& line, double step = 1.0 / 60) {
  const json reply = json::parse(app::PageDriver::Command(line, 10.0));
  EXPECT_FALSE(reply.contains("error")) << reply.dump();
  if (!reply.value("pending", false)) return 0;
  for (int frame = 1; frame < 10000; ++frame)
    if (app::PageDriver::AfterFrame(10.0 + frame * step)) return frame;
  return -1;
}

TEST_F(PageDriverTest, CommandsFinishAfterTheFramesOrSecondsTheyLeaveToPlay) {
  const struct {
    const char* line;
    int frame;
  } cases[] = {{"frames 3", 3}, {"frames 1", 1}, {"frames 0", 0},   {"wait 0.5", 30}, {"wait 0", 0},
               {"", 0},         {"# a note", 0}, {"focus lost", 1}, {"key Escape", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(FinishingFrame(c.line), c.frame);
    EXPECT_FALSE(app::PageDriver::AfterFrame(100)) << "nothing is left playing";
  }
}

TEST_F(PageDriverTest, AWaitCountsThePagesClockNotItsFrames) {
  // Frames ten times slower than usual: half a second is three of them.
  EXPECT_EQ(FinishingFrame("wait 0.5", 1.0 / 6), 3);
}

TEST_F(PageDriverTest, ARefusedCommandSaysWhyAndLeavesNothingPlaying) {
  const json reply = json::parse(app::PageDriver::Command("frames many", 0));
  EXPECT_EQ(reply["error"], "script:1: frames expects a whole number, got 'many'");
  EXPECT_EQ(json::parse(app::PageDriver::Command("jump", 0))["error"], "script:1: unknown command 'jump'");
  EXPECT_FALSE(app::PageDriver::AfterFrame(1));
}

TEST_F(PageDriverTest, QuitAsksTheLoopToEndAndPlaysNothing) {
  const json reply = json::parse(app::PageDriver::Command("quit", 0));
  EXPECT_EQ(reply["pending"], false);
  EXPECT_TRUE(platform::Application::QuitRequested());
}

}  // namespace
