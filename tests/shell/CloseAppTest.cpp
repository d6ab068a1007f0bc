/*
 * Opens a yes/no dialog, taps an answer and checks what is left behind: a quit request, a stored
 * rate agreement, a closed dialog, a returned banner or changed volumes. MakeDialog builds the
 * inactive dialog and sets its switches, Go() starts the scene, and Open() must come before a tap
 * because the buttons have no handlers until the frame after activation. The Android cases look at
 * the bridge calls and the log, since no quit is requested there. The settings cases share the
 * static volumes and music source of SoundManager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/device/RecordingAndroidBridge.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "shell/AdShellFixture.h"
#include "shell/CloseApp.h"
#include "shell/SoundManager.h"

namespace shell {
namespace {

class CloseAppTest : public test::AdShellFixture {
 protected:
  // A dialog under a holder, inactive until opened, with its yes and no buttons; a settings dialog
  // brings its panel of sliders as its first child.
  CloseApp* MakeDialog(const std::string& name, bool closeApp, bool rateApp, bool withSliders = false) {
    platform::GameObject* holder = Ui("MenuClose");
    dialog = Ui(name, holder);
    // Switched off before CloseApp is added, so the component does not start with the scene but
    // waits for Open().
    dialog->SetActive(false);
    if (withSliders) {
      // Made before the Yes and No buttons, so that the panel is the dialog's first child. Adding
      // another child ahead of it would break that order.
      platform::GameObject* panel = Ui("Panel", dialog);
      Ui("Title", panel);
      soundSlider = Ui("Sound", panel)->AddComponent<platform::Slider>();
      musicSlider = Ui("Music", panel)->AddComponent<platform::Slider>();
    }
    auto* behaviour = dialog->AddComponent<CloseApp>();
    behaviour->Yes = MakeButton("Yes", dialog)->Object();
    behaviour->No = MakeButton("No", dialog)->Object();
    behaviour->CloseAppA = closeApp;
    behaviour->RateApp = rateApp;
    return behaviour;
  }
  // The opener shows the dialog; its handlers are registered on the next frame.
  void Open() {
    dialog->SetActive(true);
    Frame();
  }
  void TapYes() { Tap(dialog->Find("Yes")); }
  void TapNo() { Tap(dialog->Find("No")); }

  platform::GameObject* dialog = nullptr;
  platform::Slider* soundSlider = nullptr;
  platform::Slider* musicSlider = nullptr;
};

// One row of the answer table: the two switches to set, then the three outcomes expected after a
// tap on Yes.
struct YesCase {
  const char* name;
  bool closeApp, rateApp;
  bool quits;
  bool recordsRate;
  bool staysOpen;
};

class CloseAppYesTest : public CloseAppTest, public ::testing::WithParamInterface<YesCase> {};

TEST_P(CloseAppYesTest, YesDoesWhatTheSwitchesSay) {
  const YesCase& c = GetParam();
  MakeDialog("Dialog", c.closeApp, c.rateApp);
  Go();
  Open();
  TapYes();

  EXPECT_EQ(platform::Application::QuitRequested(), c.quits);
  EXPECT_EQ(platform::Prefs::HasKey("RateApp"), c.recordsRate);
  // The fallback of 0 lets one line cover both outcomes: 1 when the agreement was stored, 0 when
  // the key is absent.
  EXPECT_EQ(platform::Prefs::GetInt("RateApp", 0), c.recordsRate ? 1 : 0);
  EXPECT_EQ(dialog->ActiveSelf(), c.staysOpen);
}

// The rows show that closing follows the rate switch and not the quit: ExitDialog requests a quit
// and stays open, while RateThenExit does both jobs and closes.
INSTANTIATE_TEST_SUITE_P(Variants, CloseAppYesTest,
                         ::testing::Values(YesCase{"ExitDialog", true, false, true, false, true},
                                           YesCase{"RatePrompt", false, true, false, true, false},
                                           YesCase{"RateThenExit", true, true, true, true, false},
                                           YesCase{"NeitherSwitch", false, false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloseAppTest, NoClosesTheDialogWhichCanBeOpenedAgain) {
  MakeDialog("Dialog", true, false);
  Go();
  Open();
  TapNo();
  EXPECT_FALSE(dialog->ActiveSelf());
  EXPECT_FALSE(platform::Application::QuitRequested());

  Open();  // the handlers stay registered once: one press, one close
  TapNo();
  EXPECT_FALSE(dialog->ActiveSelf());
  EXPECT_FALSE(platform::Application::QuitRequested());
}

TEST_F(CloseAppTest, NoLetsTheBannerComeBack) {
  AddAdManager();
  platform::GameObject* deTestat = Ui("DeTestat");
  // Both children are inactive, because this holder is consulted before the banner is shown again.
  Ui("First", deTestat)->SetActive(false);
  Ui("Second", deTestat)->SetActive(false);
  MakeDialog("Dialog", true, false);
  GoAndLoadAds();
  admob->banner->SetHidden(true);  // as the key that opened the dialog did
  Open();
  // Confirms that the banner is still hidden after opening, so its return below can only come from
  // the No button.
  ASSERT_FALSE(BannerVisible());

  platform::Engine::QueueClickOn(dialog->Find("No"));
  Steps(1);
  EXPECT_FALSE(dialog->ActiveSelf());
  EXPECT_TRUE(BannerVisible());
}

TEST_F(CloseAppTest, OnAndroidYesEndsTheProcessThroughTheBridgeAfterSavingThePreferences) {
  // The preferences need a real folder here, because the test reads the saved file back from disk.
  ASSERT_TRUE(platform::DataFolder::SetRoot((resources / "data").string()));
  platform::Application::SetPlatform(platform::RuntimePlatform::Android);
  // The recording bridge only notes the exit call, so the test process survives it and can check
  // the result.
  platform::AndroidBridge::Install(std::make_unique<platform::RecordingAndroidBridge>());
  MakeDialog("Dialog", true, true);
  Go();
  Open();
  TapYes();

  EXPECT_EQ(platform::AndroidBridge::Current().Calls(), std::vector<std::string>{"java.lang.System.exit(0)"});
  EXPECT_FALSE(platform::Application::QuitRequested());
  // The process ends without the engine's quit handlers: the rate agreement must already be on disk.
  const auto saved = platform::DataFolder::ReadAll(platform::Prefs::kFileName);
  ASSERT_TRUE(saved.has_value());
  // Looks for the key in the raw file text, because asking Prefs would also succeed for a value
  // held only in memory.
  EXPECT_NE(saved->find("RateApp"), std::string::npos);
}

TEST_F(CloseAppTest, OnAndroidWithoutABridgeYesOnlyLogs) {
  // No bridge is installed in this test, so the exit call fails and the failure has to end up in
  // the log.
  platform::Application::SetPlatform(platform::RuntimePlatform::Android);
  MakeDialog("Dialog", true, false);
  Go();
  Open();
  TapYes();

  EXPECT_FALSE(platform::Application::QuitRequested());
  ASSERT_FALSE(platform::Debug::Lines().empty());
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test. The reason after the prefix is left open.
  EXPECT_EQ(platform::Debug::Lines().back().rfind("CloseApp: ending the app failed: ", 0), 0u);
}

// Adds the scene wiring of a settings dialog: moving a slider calls the dialog's volume handler,
// which works on the static volumes and on the music source set here. Both switches are off, so
// only the volume behaviour is in play.
class CloseAppSettingsTest : public CloseAppTest {
 protected:
  void SetUp() override {
    CloseAppTest::SetUp();
    behaviour = MakeDialog("Settings", false, false, true);
    // What the scene binds: the sliders' value changes to the dialog's handlers.
    soundSlider->onValueChanged.AddListener([this](float) { behaviour->ChangeSoundVolume(); });
    musicSlider->onValueChanged.AddListener([this](float) { behaviour->ChangeMusicVolume(); });
    music = Root("Music")->AddComponent<platform::AudioSource>();
    SoundManager::musicSource = music;
  }
  void TearDown() override {
    // The static pointer would outlive the audio source, so it is cleared before the base fixture
    // takes the scene down.
    SoundManager::musicSource = nullptr;
    CloseAppTest::TearDown();
  }

  CloseApp* behaviour = nullptr;
  platform::AudioSource* music = nullptr;
};

// The listeners are already bound when the dialog opens. If opening set the sliders in a way that
// notified them, the handlers would store both volumes and the two HasKey checks would fail.
TEST_F(CloseAppSettingsTest, OpensOnTheVolumesInForceWithoutStoringThem) {
  SoundManager::SoundVolume = 0.3f;
  SoundManager::MusicVolume = 0.6f;
  Go();
  Open();

  EXPECT_EQ(behaviour->SliderSound, soundSlider);
  EXPECT_EQ(behaviour->SliderMusic, musicSlider);
  EXPECT_FLOAT_EQ(soundSlider->Value(), 0.3f);
  EXPECT_FLOAT_EQ(musicSlider->Value(), 0.6f);
  EXPECT_FALSE(platform::Prefs::HasKey("MusicVolume"));
  EXPECT_FALSE(platform::Prefs::HasKey("SoundVolume"));
}

TEST_F(CloseAppSettingsTest, MovingASliderAppliesAndStoresItsVolume) {
  Go();
  Open();

  // Setting the value notifies the listener, which takes the same path as a player dragging the
  // slider.
  musicSlider->SetValue(0.2f);
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume, 0.2f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
  // The fallback of -1 lies outside the volume range, so a missing key cannot pass for a stored
  // value.
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("MusicVolume", -1), 0.2f);
  EXPECT_FALSE(platform::Prefs::HasKey("SoundVolume"));

  soundSlider->SetValue(0.7f);
  EXPECT_FLOAT_EQ(SoundManager::SoundVolume, 0.7f);
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("SoundVolume", -1), 0.7f);
  // The sound slider must leave the music source alone, so it keeps the 0.2 set above.
  EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
}

TEST_F(CloseAppTest, ASettingsDialogWithoutItsSlidersSaysSoAndIgnoresVolumeChanges) {
  CloseApp* behaviour = MakeDialog("Settings", false, false);
  Go();
  Open();
  ASSERT_FALSE(platform::Debug::Lines().empty());
  EXPECT_NE(platform::Debug::Lines().back().find("needs sliders"), std::string::npos);

  // There is no slider to move, so the handlers are called directly. They must cope with the
  // missing sliders and leave the volume at 1.0 with nothing stored.
  behaviour->ChangeMusicVolume();
  behaviour->ChangeSoundVolume();
  EXPECT_FLOAT_EQ(SoundManager::MusicVolume, 1.0f);
  EXPECT_FALSE(platform::Prefs::HasKey("MusicVolume"));
}

}  // namespace
}  // namespace shell
