/*
 * Starts scene transitions from an overlay object and steps the engine frame by frame, checking
 * which scene is live, whether the banner is held back and what became of the click count. The
 * plain fixture runs without adding an ad manager, the ad fixture adds one on the test network,
 * and a parameterised fixture on top of each runs a table of cases. A test builds the scene, calls
 * LoadNextScene, then steps through the wait to the load. The click count and ad flags are static,
 * so they outlive the scene that a load replaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ads/BannerAddControl.h"
#include "platform/core/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "shell/AdShellFixture.h"
#include "shell/SoundButton.h"
#include "shell/SoundManager.h"
#include "shell/Tranzition.h"

namespace shell {
namespace {

class TranzitionTest : public test::AdShellFixture {
 protected:
  void SetUp() override {
    AdShellFixture::SetUp();
    // The live scene is named Test, which is not in this list, so reading Test means that no load
    // has happened yet. Names tell this apart where indices would not: Test is built with index 0,
    // the same as Menu.
    platform::Engine::SetSceneList({"Menu", "DressUp", "Podium"}, [](int index) {
      static const char* const kNames[] = {"Menu", "DressUp", "Podium"};
      return std::make_unique<platform::Scene>(kNames[index], index);
    });
  }
  // The transition overlay, off until a transition begins.
  void AddOverlay(bool playAdd) {
    platform::GameObject* overlay = Ui("Transition");
    overlay->SetActive(false);
    transition = overlay->AddComponent<Tranzition>();
    transition->PlayAdd = playAdd;
  }
  // The frame after Go() lets Start run before a test begins its transition, so it is not part of
  // a counted wait.
  void Build(bool playAdd) {
    AddOverlay(playAdd);
    Go();
    Frame();
  }
  static std::string SceneName() { return platform::Engine::ActiveScene()->Name(); }
  static long FinishedLoadings() {
    const auto& log = platform::Debug::Lines();
    return std::count(log.begin(), log.end(), "Finished Loading");
  }

  // Not owned: the component belongs to the overlay in the scene. After a load, point this at a
  // new overlay before starting another transition.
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

  // With 13, frames 1 to 13 must still show Test and the 14th loads Podium; with 24, the 25th
  // does. The asserts stop at the first wrong frame and name it.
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

INSTANTIATE_TEST_SUITE_P(Waits, TranzitionWaitTest, ::testing::Values(WaitCase{"Plain", false, 13}, WaitCase{"MarkedForAnAd", true, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranzitionTest, APlainTransitionNeverShowsAnAdWhateverTheCount) {
  SoundManager::NrClickuri = 50;
  Build(false);
  transition->LoadNextScene(1);
  // 13 frames of wait and one for the load. The count of 50 is far above the five that bring an
  // ad, yet it must come out untouched.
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
  // More than the 14 frames a wait begun afresh would need, so the test holds whether or not the
  // second call restarts the wait.
  Frames(30);
  EXPECT_EQ(SceneName(), "Podium");
  EXPECT_EQ(platform::Engine::ActiveScene()->Index(), 2);
}

// With the ad manager on the test network; its interstitial has loaded unless the network has no fill.
class TranzitionAdTest : public TranzitionTest {
 protected:
  // Hides the base Build, and its flag means something else: Build(false) here is a transition
  // still marked for an ad, on a network with nothing to serve. The fill is set before
  // GoAndLoadAds so that the first load already meets it.
  void Build(bool fill = true) {
    Network().SetFill(fill);
    AddAdManager();
    AddOverlay(true);
    GoAndLoadAds();
  }
  static bool Logged(const std::string& line) {
    const auto& log = platform::Debug::Lines();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
};

TEST_F(TranzitionAdTest, TheFifthCountedPressHandsOverAndTheSceneLoadsOnlyAfterTheAdHasClosed) {
  Build();
  // The press that starts the transition carries the click sound, and so counts.
  platform::Button* next = MakeButton("Next");
  next->Object()->AddComponent<SoundButton>();
  next->onClick.AddListener([this] { transition->LoadNextScene(2); });
  Steps(1);
  // The press below must be the fifth: it raises the count from 4 to 5, and the ad then sets it
  // back to 0.
  ASSERT_EQ(SoundManager::NrClickuri, 4);
  platform::Engine::QueueClickOn(next->Object());
  Steps(25);  // the frame of the press, then 24 frame times

  EXPECT_TRUE(AdOnScreen());
  EXPECT_TRUE(Logged("Showing interstitial ad"));
  EXPECT_EQ(SoundManager::NrClickuri, 0);
  EXPECT_TRUE(Tranzition::AdIsPlayng);
  EXPECT_EQ(Tranzition::Nrs, 2);
  Steps(48);  // however long the player looks at it
  EXPECT_EQ(SceneName(), "Test");
  EXPECT_TRUE(Tranzition::DO_NOT_SHOW_THE_BANNER());

  // True only if an ad was there to close, so the load that follows is owed to the closing and not
  // to the frames already played.
  ASSERT_TRUE(Network().CloseShownAd());
  Steps(6);
  EXPECT_EQ(SceneName(), "Podium");
  EXPECT_FALSE(Tranzition::AdIsPlayng);
  EXPECT_FALSE(Tranzition::DO_NOT_SHOW_THE_BANNER());
  EXPECT_EQ(FinishedLoadings(), 1);
  EXPECT_TRUE(BannerVisible());
}

struct NoAdCase {
  const char* name;
  int clicks;
  bool activeAds;
  bool fill;
  bool failShow;
  // The count stays as it was when no show is attempted, but an attempt uses it up even if it
  // fails: 7 becomes 0.
  int clicksAfter;
  const char* logged;  // what the interstitial or the transition says, if anything
};

class TranzitionNoAdTest : public TranzitionAdTest, public ::testing::WithParamInterface<NoAdCase> {};

TEST_P(TranzitionNoAdTest, WithoutAnAdOnScreenTheSceneLoadsRightAfterTheWait) {
  const NoAdCase& c = GetParam();
  Build(c.fill);
  SoundManager::NrClickuri = c.clicks;
  SoundManager::ActiveAds = c.activeAds;
  Network().SetFailShow(c.failShow);
  transition->LoadNextScene(1);
  Steps(24);
  EXPECT_EQ(SceneName(), "Test");
  Steps(1);

  EXPECT_EQ(SceneName(), "DressUp");
  EXPECT_FALSE(AdOnScreen());
  EXPECT_FALSE(Tranzition::AdIsPlayng);
  EXPECT_EQ(SoundManager::NrClickuri, c.clicksAfter);
  // No close handler may stay behind, not even after a failed show, where no closing will follow
  // to use it.
  EXPECT_EQ(ads::AdInterstitial::OnInterstitialClose, nullptr);
  if (*c.logged) {
    const auto& log = platform::Debug::Lines();
    // rfind from position 0 matches a prefix only, so the reason after the colon may vary. An
    // empty expectation skips the check.
    EXPECT_NE(std::find_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(c.logged, 0) == 0; }), log.end());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TranzitionNoAdTest,
                         ::testing::Values(NoAdCase{"FourPressesAreNotEnough", 4, true, true, false, 4, ""},
                                           NoAdCase{"AdsSwitchedOff", 5, false, true, false, 5, ""},
                                           NoAdCase{"NoneLoaded", 5, true, false, false, 5, "No interstitial ad to show"},
                                           NoAdCase{"ShowFailsAtOnce", 7, true, true, true, 0,
                                                    "Tranzition: the interstitial failed to show: "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TranzitionAdTest, WhenNoneHadLoadedTheNextMarkedTransitionTriesAgain) {
  Build(false);
  // With no ad loaded the count stays at 5 through the load, so the second transition qualifies
  // without any further press.
  SoundManager::NrClickuri = 5;
  transition->LoadNextScene(1);
  Steps(25);
  ASSERT_EQ(SceneName(), "DressUp");
  EXPECT_FALSE(Logged("Showing interstitial ad"));

  Network().SetFill(true);
  host.RunFor(8.0);  // the retry after the failed load brings one in
  auto* overlay = platform::Engine::ActiveScene()->AddRoot(std::make_unique<platform::GameObject>("Transition"));
  transition = overlay->AddComponent<Tranzition>();
  transition->PlayAdd = true;
  transition->LoadNextScene(2);
  Steps(25);
  EXPECT_TRUE(AdOnScreen());
  EXPECT_EQ(SoundManager::NrClickuri, 0);
}

TEST_F(TranzitionAdTest, TheBannerStaysHiddenThroughTheWaitAndTheLoadWhoeverAsks) {
  Build();
  transition->PlayAdd = false;
  Root("DeTestat");
  Ui("First", platform::SceneManager::Find("DeTestat"))->SetActive(false);
  Ui("Second", platform::SceneManager::Find("DeTestat"))->SetActive(false);
  ASSERT_TRUE(BannerVisible());

  transition->LoadNextScene(1);
  // Hidden within the call itself, before any frame has run.
  EXPECT_FALSE(BannerVisible());
  for (int frame = 1; frame <= 13; ++frame) {
    // Two ways of asking, through the control and straight on the banner, are repeated before each
    // of the 13 waiting frames; neither may win.
    ads::BannerAddControl::ShowBanner2();
    admob->banner->SetHidden(false);
    Steps(1);
    ASSERT_FALSE(BannerVisible()) << "frame " << frame;
  }
  Steps(1);
  EXPECT_EQ(SceneName(), "DressUp");
  EXPECT_TRUE(BannerVisible());
}

TEST_F(TranzitionTest, ATargetOutsideTheSceneListIsRefusedAndHoldsNothingBack) {
  Build(false);
  for (int target : {3, -1, 1000}) {
    SCOPED_TRACE(target);
    // Emptied for each target, so that the single line expected below belongs to this one. Valid
    // targets are 0 to 2, which makes 3 the first one past the end.
    platform::Debug::Clear();
    transition->LoadNextScene(target);
    for (int frame = 0; frame < 30; ++frame) Frame();

    EXPECT_FALSE(transition->Object()->ActiveSelf()) << "no transition began";
    EXPECT_FALSE(Tranzition::DO_NOT_SHOW_THE_BANNER());
    EXPECT_EQ(SceneName(), "Test");
    ASSERT_EQ(platform::Debug::Lines().size(), 1u);
    EXPECT_NE(platform::Debug::Lines()[0].find("no scene " + std::to_string(target)), std::string::npos);
  }
  transition->LoadNextScene(2);  // a real target still goes
  // One frame more than the 14 a plain transition takes, so a refused call must not have left
  // anything that delays it.
  for (int frame = 0; frame < 15; ++frame) Frame();
  EXPECT_EQ(SceneName(), "Podium");
}

}  // namespace
}  // namespace shell
