// The frame loop around a backend: input, one step of the backend's clock, drawing, and the wait
// between frames; the loop ends on the player's close, the game's quit or the backend's own end,
// and a host that calls one frame at a time sees the same frames as the blocking loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/FrameStep.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "support/EngineFixture.h"

namespace {

// Writes down what the loop asks of it; closes, or ends the session, at a given frame.
class ScriptedBackend final : public platform::Backend {
 public:
  std::vector<std::string> calls;
  int closeAtPoll = -1;    // PollInput number (from 1) that reports the window closed
  int endAtPresent = -1;   // Present number (from 1) after which the backend ends the session
  int quitAtPresent = -1;  // Present number (from 1) in which the game asks to quit

  float NextDelta() override {
    calls.push_back("delta");
    return 0.25f;
  }
  bool PollInput() override {
    calls.push_back("input");
    return ++polls_ != closeAtPoll;
  }
  bool Present() override {
    calls.push_back("present@" + std::to_string(platform::Time::Now()).substr(0, 4));
    ++presents_;
    if (presents_ == quitAtPresent) platform::Application::Quit();
    return presents_ != endAtPresent;
  }
  void WaitForFrameEnd() override { calls.push_back("wait"); }

 private:
  int polls_ = 0;
  int presents_ = 0;
};

class FrameStepTest : public testing_support::EngineFixture {};

TEST_F(FrameStepTest, LoopStepsTheBackendsClockBetweenInputAndDrawingAndWaitsOnlyBetweenFrames) {
  ScriptedBackend backend;
  backend.endAtPresent = 2;
  platform::FrameStep::Loop(backend);
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"input", "delta", "present@0.25", "wait", "input", "delta", "present@0.50"}));
}

TEST_F(FrameStepTest, TheLoopEndsWhenTheWindowClosesTheGameQuitsOrTheBackendEnds) {
  struct Case {
    const char* name;
    int closeAtPoll, endAtPresent, quitAtPresent;
    int frames;  // frames stepped before the loop ended
  };
  for (const Case& c : {Case{"window closed", 3, -1, -1, 2}, Case{"game quit", -1, -1, 2, 2}, Case{"backend ended", -1, 1, -1, 1}}) {
    SCOPED_TRACE(c.name);
    platform::ProcessState::ResetAll();
    testing_support::UseTestAds();
    ScriptedBackend backend;
    backend.closeAtPoll = c.closeAtPoll;
    backend.endAtPresent = c.endAtPresent;
    backend.quitAtPresent = c.quitAtPresent;
    platform::FrameStep::Loop(backend);
    EXPECT_DOUBLE_EQ(platform::Time::Now(), 0.25 * c.frames);
  }
}

TEST_F(FrameStepTest, AHostCallingOneFrameAtATimeGetsTheBlockingLoopsFrames) {
  ScriptedBackend blocking, called;
  blocking.endAtPresent = called.endAtPresent = 3;
  platform::FrameStep::Loop(blocking);
  platform::ProcessState::ResetAll();
  testing_support::UseTestAds();
  int frames = 0;
  while (platform::FrameStep::Frame(called)) ++frames;
  EXPECT_EQ(frames, 2);
  std::erase(blocking.calls, "wait");  // only a blocking host waits out its frames
  EXPECT_EQ(called.calls, blocking.calls);
}

}  // namespace
