/*
 * Exercises the banner's visibility against a simulated ad network by comparing the Hidden flag,
 * what the network has on screen and the bar painted in the last GUI pass. AdBannerTest starts the
 * ads and steps frames until a banner is loaded. Two parameterised fixtures build on it: one opens
 * an overlay while a load is pending and then closes it, the other calls ShowBanner2 with
 * different overlays up. Log lines mark the moment a load was reported, so tests assert on them
 * before judging visibility.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "ads/AdBanner.h"
#include "ads/AdsFixture.h"
#include "ads/AgeData.h"
#include "ads/BannerAddControl.h"
#include "ads/SettingsMenu.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "shell/DeviceKeys.h"
#include "shell/SoundManager.h"
#include "shell/Tranzition.h"

namespace ads::test {
namespace {

using platform::adsdk::AdFormat;

class AdBannerTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // The test keeps this one sprite so that a painted bar can be matched against the same object.
    black = std::make_shared<platform::Sprite>();
    black->path = "Sprites/ui/black";
  }
  void StartBanner() {
    MakeManager();
    // The bar's picture is set before the ads start, so it is in place by the time the first bar
    // can be painted.
    banner->blackTex = black;
    StartAds();
  }
  int BannersRequested() { return static_cast<int>(RequestsOf(AdFormat::Banner).size()); }

  platform::SpriteRef black;
};

TEST_F(AdBannerTest, WithoutAViewTheBannerIsAlwaysMarkedHiddenAndNoBarIsPainted) {
  MakeManager();
  // Initialize is not called here, so no banner has been requested and there is no view to show;
  // writing false must still read back as hidden.
  Go();
  banner->SetHidden(false);
  EXPECT_TRUE(banner->Hidden());
  Step();
  EXPECT_TRUE(platform::GUI::LastPass().empty());
}

TEST_F(AdBannerTest, ALoadedBannerShowsAndRecordsItsHeight) {
  StartBanner();
  EXPECT_EQ(Logged("Loaded banner ad"), 1);
  EXPECT_FALSE(banner->Hidden());
  EXPECT_TRUE(Network().Screen().bannerVisible);
  EXPECT_FLOAT_EQ(AdBanner::bannerHeight, 160.0f);  // 150 px on a 1080 px wide screen, plus 10

  // The test makes no new request between hiding and showing, so the view that is already loaded
  // has to come back.
  banner->SetHidden(true);
  EXPECT_TRUE(banner->Hidden());
  EXPECT_FALSE(Network().Screen().bannerVisible);
  Step();
  EXPECT_TRUE(platform::GUI::LastPass().empty());
  banner->SetHidden(false);
  EXPECT_TRUE(Network().Screen().bannerVisible);
}

TEST_F(AdBannerTest, TheBarCoversTheBottomInsetAndTheBannerAcrossTheSafeArea) {
  platform::Screen::Set(1080, 2000);
  // The safe area's y counts up from the bottom, so 40 px lie below it and 80 above. The bar is
  // the 160 of bannerHeight plus that 40, which makes 200, and its own y counts down from the top:
  // 2000 - 200 = 1800.
  platform::Screen::SetSafeArea({0, 40, 1080, 1880});
  StartBanner();
  ASSERT_FLOAT_EQ(AdBanner::bannerHeight, 160.0f);
  Step();
  ASSERT_EQ(platform::GUI::LastPass().size(), 1u);
  const platform::OverlayItem& bar = platform::GUI::LastPass()[0];
  EXPECT_EQ(bar.rect, (platform::Rect{0, 1800, 1080, 200}));
  EXPECT_EQ(bar.texture, black);
}

TEST_F(AdBannerTest, WritingHiddenFalseWhileAdsAreOffLeavesItHiddenWithoutABar) {
  StartBanner();
  AdMob::SetAdsOn(false);
  // The ads switch outranks this write, both in the flag and on the network's screen.
  banner->SetHidden(false);
  EXPECT_TRUE(banner->Hidden());
  EXPECT_FALSE(Network().Screen().bannerVisible);
  Step();
  EXPECT_TRUE(platform::GUI::LastPass().empty());
  // A request while ads are off destroys the view and loads nothing.
  banner->Request();
  EXPECT_FALSE(Network().Screen().bannerExists);
  // The count stays at the one request made by StartBanner.
  EXPECT_EQ(BannersRequested(), 1);
}

// A transition blocks the banner from its first step until its scene has loaded.
TEST_F(AdBannerTest, ABannerThatLoadsDuringATransitionStaysHiddenUntilTheTransitionEnds) {
  // LoadNextScene(1) below needs a scene at index 1; the factory builds an empty one when it is
  // loaded.
  platform::Engine::SetSceneList({"Menu", "Next"}, [](int index) { return std::make_unique<platform::Scene>("Next", index); });
  MakeManager();
  platform::GameObject* overlay = Root("Transition", /*active=*/false);
  auto* transition = overlay->AddComponent<shell::Tranzition>();
  Go();
  Step();
  manager->Initialize();
  Steps(kLoadFrames);  // initialised; the banner's load is under way
  ASSERT_EQ(BannersRequested(), 1);
  transition->LoadNextScene(1);
  ASSERT_TRUE(shell::Tranzition::DO_NOT_SHOW_THE_BANNER());
  // Two frames short of a full load time is enough for the banner, whose load began earlier, and
  // still leaves the transition blocking. The assertion after it pins that the banner loaded
  // inside this window.
  Steps(kLoadFrames - 2);
  ASSERT_EQ(Logged("Loaded banner ad"), 1);
  EXPECT_TRUE(banner->Hidden());
  EXPECT_FALSE(Network().Screen().bannerVisible);
  banner->SetHidden(false);
  EXPECT_TRUE(banner->Hidden());
  EXPECT_FALSE(Network().Screen().bannerVisible);

  // These frames let the scene finish loading, which lifts the block. The test then writes false
  // itself, and this time the write takes effect.
  Steps(4);
  ASSERT_EQ(Logged("Finished Loading"), 1);
  ASSERT_FALSE(shell::Tranzition::DO_NOT_SHOW_THE_BANNER());
  banner->SetHidden(false);
  EXPECT_FALSE(banner->Hidden());
  EXPECT_TRUE(Network().Screen().bannerVisible);
}

TEST_F(AdBannerTest, ASecondRequestReplacesTheViewAndTheFirstOnesLoadIsNeverHeard) {
  StartBanner();
  // The mark leaves out the lines of the first banner. Both later requests log that they start,
  // but the first of them is replaced before it loads, so one loaded line is expected. Together
  // with the request from StartBanner the network has seen 1 + 2 = 3.
  const std::size_t mark = platform::Debug::Lines().size();
  banner->Request();
  banner->Request();
  Steps(kLoadFrames);
  EXPECT_EQ(BannersRequested(), 3);
  const auto log = LogFrom(mark);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Loaded banner ad"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Requesting banner ad..."), 2);
  EXPECT_TRUE(Network().Screen().bannerVisible);
}

TEST_F(AdBannerTest, QuittingTheAppDestroysTheView) {
  StartBanner();
  ASSERT_TRUE(Network().Screen().bannerExists);
  platform::Engine::NotifyQuit();
  EXPECT_FALSE(Network().Screen().bannerExists);
  // One more frame is stepped after the quit to see that a banner without its view paints no bar.
  Step();
  EXPECT_TRUE(platform::GUI::LastPass().empty());
}

// --- Overlays that asked the banner away ---------------------------------------------------------

// A menu screen with every kind of overlay that writes Hidden = true while it is up, each opened and
// closed the way the game does it.
class AdBannerCoverTest;
// One overlay with its way up and its way down. The functions get the fixture as an argument
// because the cases are built before any test object exists; lambdas without captures convert to
// these plain pointers.
struct CoverCase {
  const char* name;
  void (*open)(AdBannerCoverTest&);
  void (*close)(AdBannerCoverTest&);
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

// Builds a menu with its overlays down. The members that the cases use are public because the
// lambdas in the case list are not part of the class.
class AdBannerCoverTest : public AdBannerTest, public ::testing::WithParamInterface<CoverCase> {
 protected:
  void MakeMenu() {
    MakeManager();
    banner->blackTex = black;
    platform::GameObject* holder = Root(BannerAddControl::kOverlayHolder);
    albumView = holder->CreateChild("AlbumView");
    albumView->SetActive(false);
    // A second child is needed even though no case opens it: with a single child ShowBanner2 would
    // log a line and leave the banner hidden, and the exit dialog's close relies on that call.
    holder->CreateChild("Second")->SetActive(false);
    control = Root("BannerControl")->AddComponent<BannerAddControl>();
    settings = Root(shell::DeviceKeys::kSettingsScreen, /*active=*/false);
    settingsMenu = settings->AddComponent<SettingsMenu>();
    exitDialog = Root("MenuClose")->CreateChild("ExitDialog");
    exitDialog->SetActive(false);
  }

 public:
  // A gate with no age stored stays up until it is answered.
  void OpenAgeGate() { gate = Root("AgeGate")->AddComponent<AgeData>(); }

  platform::GameObject* albumView = nullptr;
  BannerAddControl* control = nullptr;
  platform::GameObject* settings = nullptr;
  SettingsMenu* settingsMenu = nullptr;
  platform::GameObject* exitDialog = nullptr;
  AgeData* gate = nullptr;
};

TEST_P(AdBannerCoverTest, ABannerThatLoadsUnderTheOverlayStaysHiddenUntilTheOverlayCloses) {
  MakeMenu();
  Go();
  Step();
  manager->Initialize();
  Steps(kLoadFrames);  // initialised; the banner's load is under way
  // The steps stop when the request is out but not yet answered, so the overlay opens in the
  // middle of the load; these two assertions pin that moment.
  ASSERT_EQ(BannersRequested(), 1);
  ASSERT_EQ(Logged("Loaded banner ad"), 0);

  GetParam().open(*this);
  Steps(kLoadFrames);
  ASSERT_EQ(Logged("Loaded banner ad"), 1);
  EXPECT_FLOAT_EQ(AdBanner::bannerHeight, 160.0f);
  EXPECT_TRUE(banner->Hidden());
  EXPECT_FALSE(Network().Screen().bannerVisible);
  EXPECT_TRUE(platform::GUI::LastPass().empty());

  GetParam().close(*this);
  // Twice the load time covers the slowest case: closing the age gate starts the ads again, so an
  // initialisation comes before the new banner load.
  Steps(2 * kLoadFrames);
  EXPECT_FALSE(banner->Hidden());
  EXPECT_TRUE(Network().Screen().bannerVisible);
  EXPECT_EQ(platform::GUI::LastPass().size(), 1u);
}

// Each case's name becomes part of the test's name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(AdCovers, AdBannerCoverTest,
                         ::testing::Values(CoverCase{"SettingsPanel", [](AdBannerCoverTest& t) { t.settings->SetActive(true); },
                                                     [](AdBannerCoverTest& t) { t.settingsMenu->CloseSettings(); }},
                                           // The album button opens the view and hides the banner; its close button does the reverse.
                                           CoverCase{"AlbumView",
                                                     [](AdBannerCoverTest& t) {
                                                       t.albumView->SetActive(true);
                                                       t.control->HideBanner();
                                                     },
                                                     [](AdBannerCoverTest& t) {
                                                       t.albumView->SetActive(false);
                                                       t.control->ShowBanner();
                                                     }},
                                           // The back key opens the dialog and hides the banner; the no-button closes it and asks back.
                                           CoverCase{"ExitDialog",
                                                     [](AdBannerCoverTest& t) {
                                                       t.exitDialog->SetActive(true);
                                                       AdBanner::SetBannerHidden(true);
                                                     },
                                                     [](AdBannerCoverTest& t) {
                                                       t.exitDialog->SetActive(false);
                                                       BannerAddControl::ShowBanner2();
                                                     }},
                                           // Answering the gate starts the ads again, so the banner shows once the next load is in.
                                           CoverCase{"AgeGate", [](AdBannerCoverTest& t) { t.OpenAgeGate(); },
                                                     [](AdBannerCoverTest& t) { t.gate->OnPressCancel(); }},
                                           CoverCase{"LostFocus", [](AdBannerCoverTest&) { shell::DeviceKeys::OnFocus(false); },
                                                     [](AdBannerCoverTest&) { shell::DeviceKeys::OnFocus(true); }}),
                         [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

// Behind the settings panel the banner stays away through a focus round trip and a load, and the
// panel's own close brings it back.
TEST_F(AdBannerCoverTest, RegainingFocusBehindTheSettingsPanelKeepsALoadingBannerAway) {
  // A TEST_F has no parameter, so GetParam must not be called here although the fixture allows for
  // one.
  MakeMenu();
  Go();
  Step();
  manager->Initialize();
  Steps(kLoadFrames);
  settings->SetActive(true);
  // Focus goes and returns while the load is still pending. The panel and the lost focus both keep
  // the banner away, and regaining focus must not cancel the panel's part.
  shell::DeviceKeys::OnFocus(false);
  shell::DeviceKeys::OnFocus(true);
  Steps(kLoadFrames);
  ASSERT_EQ(Logged("Loaded banner ad"), 1);
  EXPECT_TRUE(banner->Hidden());
  EXPECT_FALSE(Network().Screen().bannerVisible);
  // The result is checked without stepping another frame, so the close itself has to show the
  // loaded banner.
  settingsMenu->CloseSettings();
  EXPECT_TRUE(Network().Screen().bannerVisible);
}

// --- BannerAddControl ---------------------------------------------------------------------------

TEST_F(AdBannerTest, BannerControlShowsTheBannerOnStartAndItsButtonsHideAndShowIt) {
  StartBanner();
  banner->SetHidden(true);
  auto* control = Root("BannerControl")->AddComponent<BannerAddControl>();
  // Adding the component changes nothing yet; the banner comes back in the first frame, when Start
  // runs.
  EXPECT_TRUE(banner->Hidden());
  Step();
  EXPECT_FALSE(banner->Hidden());
  control->HideBanner();
  EXPECT_TRUE(banner->Hidden());
  EXPECT_FALSE(Network().Screen().bannerVisible);
}

// One arrangement of overlays with the outcome expected of ShowBanner2. The fields shows and logs
// are separate because the banner can stay hidden without a line, as it does when a blocking child
// is up or ActiveAds is false.
struct OverlayCase {
  const char* name;
  bool holder;      // an active "DeTestat" exists
  int children;     // how many children it has
  int activeChild;  // the child that is up, or -1
  bool activeAds;
  bool shows;  // the banner ends up shown
  bool logs;   // a line explains why nothing changed
};
void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.name; }

class AdBannerOverlayTest : public AdBannerTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(AdBannerOverlayTest, ShowBanner2LeavesTheBannerAloneWhileAnOverlayIsUp) {
  const OverlayCase& c = GetParam();
  StartBanner();
  banner->SetHidden(true);
  if (c.holder) {
    platform::GameObject* holder = Root("DeTestat");
    // An activeChild of -1 equals no index, so every child is made inactive.
    for (int i = 0; i < c.children; ++i) holder->CreateChild("Overlay" + std::to_string(i))->SetActive(i == c.activeChild);
  }
  shell::SoundManager::ActiveAds = c.activeAds;
  // The mark is set after the start-up and the hiding, so the count below holds just what
  // ShowBanner2 logs.
  const std::size_t mark = platform::Debug::Lines().size();
  BannerAddControl::ShowBanner2();
  EXPECT_EQ(!banner->Hidden(), c.shows);
  EXPECT_EQ(Network().Screen().bannerVisible, c.shows);
  EXPECT_EQ(LogFrom(mark).size(), c.logs ? 1u : 0u);
}

// The third-child case sets the boundary: with child 2 up the banner is still shown, so the first
// two children are the ones that block. A missing holder, or one with a single child, keeps the
// banner hidden and logs one line.
INSTANTIATE_TEST_SUITE_P(AdOverlays, AdBannerOverlayTest,
                         ::testing::Values(OverlayCase{"NothingUp", true, 2, -1, true, true, false},
                                           OverlayCase{"FirstChildUp", true, 2, 0, true, false, false},
                                           OverlayCase{"SecondChildUp", true, 3, 1, true, false, false},
                                           OverlayCase{"ThirdChildUpDoesNotCount", true, 3, 2, true, true, false},
                                           OverlayCase{"NoHolder", false, 0, -1, true, false, true},
                                           OverlayCase{"HolderWithOneChild", true, 1, -1, true, false, true},
                                           OverlayCase{"AdsSwitchOff", true, 2, -1, false, false, false}),
                         [](const ::testing::TestParamInfo<OverlayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads::test
