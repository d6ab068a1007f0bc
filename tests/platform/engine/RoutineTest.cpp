// Routines: the first step runs at once, waits follow the virtual clock, and a routine never outlives
// its object.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Time.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "support/EngineFixture.h"

namespace {

class Stepper : public platform::Behaviour {
 public:
  std::vector<std::string> steps;
  std::shared_ptr<int> destroyedFlag = std::make_shared<int>(0);
  platform::Routine Run() {
    steps.push_back("first");
    co_await platform::NextFrame{};
    steps.push_back("next frame " + std::to_string(platform::Time::FrameCount()));
    co_await platform::WaitForSeconds{0.5f};
    steps.push_back("half second at " + std::to_string(platform::Time::FrameCount()));
  }
  platform::Routine Throws() {
    co_await platform::NextFrame{};
    throw std::runtime_error("boom");
  }
  ~Stepper() override { *destroyedFlag = 1; }
};

class RoutineTest : public testing_support::EngineFixture {};

TEST_F(RoutineTest, FirstStepRunsInsideStartRoutineThenFollowsTheClock) {
  auto* s = Root("S")->AddComponent<Stepper>();
  Go();
  s->StartRoutine(s->Run());
  ASSERT_EQ(s->steps, std::vector<std::string>{"first"});
  Frame();
  EXPECT_EQ(s->steps.back(), "next frame 1");
  // 0.5 s at 24 fps from frame 1: the first frame at or past 0.5 s after it is frame 13.
  Frames(11);
  EXPECT_EQ(s->steps.size(), 2u);
  Frame();
  EXPECT_EQ(s->steps.back(), "half second at 13");
  EXPECT_EQ(platform::Engine::RoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndReactivationDoesNotResumeThem) {
  auto* o = Root("S");
  auto* s = o->AddComponent<Stepper>();
  Go();
  s->StartRoutine(s->Run());
  o->SetActive(false);
  EXPECT_EQ(platform::Engine::RoutineCount(), 0u);
  o->SetActive(true);
  Frames(30);
  EXPECT_EQ(s->steps, std::vector<std::string>{"first"});
}

TEST_F(RoutineTest, DestroyedObjectNeverResumesAndStartOnInactiveIsRefused) {
  auto* o = Root("S");
  auto* s = o->AddComponent<Stepper>();
  auto flag = s->destroyedFlag;
  auto* idle = Root("Idle", false)->AddComponent<Stepper>();
  Go();
  s->StartRoutine(s->Run());
  platform::Engine::Destroy(o);
  Frames(20);  // a resumed frame would touch freed memory (ASan would report it)
  EXPECT_EQ(*flag, 1);
  idle->StartRoutine(idle->Run());
  EXPECT_TRUE(idle->steps.empty());
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutine) {
  auto* s = Root("S")->AddComponent<Stepper>();
  Go();
  s->StartRoutine(s->Throws());
  s->StartRoutine(s->Run());
  Frames(14);
  EXPECT_EQ(s->steps.back(), "half second at 13");
}

}  // namespace
