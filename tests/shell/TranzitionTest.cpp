#include "shell/Tranzition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "shell/ShellFixture.h"
#include "shell/SoundManager.h"

namespace shell {
namespace {

class TranzitionTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    platform::Engine::SetSceneList({"Menu", "DressUp", "Podium"}, [](int index) {
      static const char* const kNames[] = {"Menu", "DressUp", "Podium"};
      return std::make_unique<platform::Scene>(kNames[index], index);
    });
  }
  // The transition overlay, off until a transition begins.
  Tranzition* Build(bool playAdd) {
    platform::GameObject* overlay = Ui("Transition");
    overlay->SetActive(false);
    transition = overlay->AddComponent<Tranzition>();
    transition->PlayAdd = playAdd;
    Go();
    Frame();
    return transition;
  }
  static std::string SceneName() { return platform::Engine::ActiveScene()->Name(); }
  static long FinishedLoadings() {
    const auto& log = platform::Debug::Lines();
    return std::count(log.begin(), log.end(), "Finished Loading");
  }

  Tranzition* transition = nullptr;
};

struct WaitCase {
  const char* name;
  bool playAdd;
  int frameTimes;  // frame times until the wait is over, the one of the press included
};

class TranzitionWaitTest : public TranzitionTest, public ::testing::WithParamInterface<WaitCase> {};

// 0.5 s are 12 frame times of 1/24 s, but the float sum leaves a sliver above 0, so a 13th ends the
// wait; 1.0 s end after exactly 24. The load then completes on the frame after the decision.
TEST_P(TranzitionWaitTest, TheWaitIsCountedInFrameTimesAndTheBannerIsBlockedUntilTheLoadCompletes) {
  Build(GetParam().playAdd);
  transition->LoadNextScene(2);
  EXPECT_TRUE(transition->Object()->ActiveSelf());
  EXPECT_EQ(transition->SceneIDs, 2);
  EXPECT_TRUE(Tranzition::DO_NOT_SHOW_THE_BANNER());

  for (int frame = 1; frame <= GetParam().frameTimes; ++frame) {
    Frame();
    ASSERT_EQ(SceneName(), "Test") << "frame " << frame;
    ASSERT_TRUE(Tranzition::DO_NOT_SHOW_THE_BANNER()) << "frame " << frame;
  }
  Frame();
  EXPECT_EQ(SceneName(), "Podium");
  EXPECT_EQ(FinishedLoadings(), 1);
  EXPECT_FALSE(Tranzition::DO_NOT_SHOW_THE_BANNER());
  EXPECT_FALSE(Tranzition::AdIsPlayng);
}

INSTANTIATE_TEST_SUITE_P(Waits, TranzitionWaitTest,
                         ::testing::Values(WaitCase{"Plain", false, 13}, WaitCase{"MarkedForAnAd", true, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranzitionTest, APlainTransitionNeverShowsAnAdWhateverTheCount) {
  SoundManager::NrClickuri = 50;
  Build(false);
  transition->LoadNextScene(1);
  Frames(14);
  EXPECT_EQ(SceneName(), "DressUp");
  EXPECT_EQ(SoundManager::NrClickuri, 50);
  EXPECT_FALSE(Tranzition::AdIsPlayng);
}

TEST_F(TranzitionTest, ASecondCallDuringTheWaitLoadsTheLaterTarget) {
  Build(false);
  transition->LoadNextScene(1);
  Frames(3);
  transition->LoadNextScene(2);
  Frames(30);
  EXPECT_EQ(SceneName(), "Podium");
  EXPECT_EQ(platform::Engine::ActiveScene()->Index(), 2);
}

}  // namespace
}  // namespace shell
