/*
 * Sends key and focus events through the engine and checks which overlay closes or opens and
 * whether the banner shows. SetUp builds the screen, GoAndLoadAds() starts it and brings the
 * banner up, and Press and Focus queue one event and run one step so that it takes effect. The
 * static flags of the settings menu, the age gate and the sound manager decide how a key is
 * treated.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AgeData.h"
#include "ads/SettingsMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "shell/AdShellFixture.h"
#include "shell/DeviceKeys.h"
#include "shell/SoundManager.h"

namespace shell {
namespace {

// A screen with the live sound manager, the ad manager with its banner up, the exit dialog under
// "Canvas/Background/MenuClose" and the "DeTestat" holder the banner checks.
class DeviceKeysTest : public test::AdShellFixture {
 protected:
  void SetUp() override {
    AdShellFixture::SetUp();
    platform::GameObject* manager = Root("SoundManager");
    manager->AddComponent<platform::AudioSource>();
    manager->AddComponent<SoundManager>();
    AddAdManager();
    platform::GameObject* canvas = Ui("Canvas");
    holder = Ui("MenuClose", Ui("Background", canvas));
    dialog = Ui("ExitDialog", holder);
    dialog->SetActive(false);
    // Both children are inactive, since otherwise the banner would not come back in the focus
    // tests.
    platform::GameObject* deTestat = Ui("DeTestat");
    Ui("First", deTestat)->SetActive(false);
    Ui("Second", deTestat)->SetActive(false);
  }
  void Press(platform::KeyCode key = platform::KeyCode::Escape) {
    platform::Engine::QueueKey(key);
    Steps(1);
  }
  void Focus(bool hasFocus) {
    platform::Engine::QueueFocus(hasFocus);
    Steps(1);
  }

  platform::GameObject* holder = nullptr;
  platform::GameObject* dialog = nullptr;
};

class DeviceKeysKeyTest : public DeviceKeysTest, public ::testing::WithParamInterface<platform::KeyCode> {};

TEST_P(DeviceKeysKeyTest, OnAnOrdinaryScreenAKeyOpensTheExitDialogAndHidesTheBanner) {
  GoAndLoadAds();
  ASSERT_TRUE(BannerVisible());
  Press(GetParam());
  EXPECT_TRUE(dialog->ActiveSelf());
  EXPECT_FALSE(BannerVisible());

  Press(GetParam());  // already open: it stays so, and so does the banner's absence
  EXPECT_TRUE(dialog->ActiveSelf());
  EXPECT_FALSE(BannerVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, DeviceKeysKeyTest,
                         ::testing::Values(platform::KeyCode::Escape, platform::KeyCode::Home, platform::KeyCode::Menu));

TEST_F(DeviceKeysTest, EachKeyClosesOneOverlayFromTheSettingsDownToTheExitDialog) {
  platform::GameObject* settings = Ui("SettingsPanel");
  settings->AddComponent<ads::SettingsMenu>();
  platform::GameObject* rate = Ui("Rate");
  GoAndLoadAds();
  // Makes sure the panel has registered itself as open, because the first press is expected to go
  // to it and not to the rate overlay.
  ASSERT_TRUE(ads::SettingsMenu::IsOpen);

  Press();
  EXPECT_FALSE(settings->ActiveSelf());
  EXPECT_FALSE(ads::SettingsMenu::IsOpen);
  EXPECT_TRUE(rate->ActiveSelf());
  EXPECT_FALSE(dialog->ActiveSelf());

  Press();
  EXPECT_FALSE(rate->ActiveSelf());
  EXPECT_FALSE(dialog->ActiveSelf());

  Press();
  EXPECT_TRUE(dialog->ActiveSelf());
}

// Each blocking condition is lifted before the next one is set, so every ignored press has a
// single cause.
TEST_F(DeviceKeysTest, KeysDoNothingWhileTheAgeGateShowsOrWithoutTheDialogOrWithAdsOff) {
  GoAndLoadAds();
  ads::AgeData::IsActive = true;
  Press();
  EXPECT_FALSE(dialog->ActiveSelf());
  ads::AgeData::IsActive = false;

  SoundManager::ActiveAds = false;
  Press();
  EXPECT_FALSE(dialog->ActiveSelf());
  SoundManager::ActiveAds = true;

  holder->SetActive(false);  // a screen without the exit dialog
  Press();
  // ActiveSelf reads the dialog's own flag, whatever its holder does, so false means that the key
  // did not switch the dialog on.
  EXPECT_FALSE(dialog->ActiveSelf());
  EXPECT_TRUE(BannerVisible());
}

TEST_F(DeviceKeysTest, LosingFocusHidesTheBannerAndRegainingItBringsItBack) {
  GoAndLoadAds();
  Focus(false);
  EXPECT_FALSE(BannerVisible());
  Focus(true);
  EXPECT_TRUE(BannerVisible());
}

TEST_F(DeviceKeysTest, RegainingFocusBehindTheSettingsScreenLeavesTheBannerHidden) {
  // A bare active object of this name is enough to keep the banner away; it carries no settings
  // component.
  platform::GameObject* settings = Ui("Settings");
  GoAndLoadAds();
  Focus(false);
  Focus(true);
  EXPECT_FALSE(BannerVisible());

  settings->SetActive(false);
  // A second gain of focus without a loss in between runs the check again, now with the settings
  // object inactive.
  Focus(true);
  EXPECT_TRUE(BannerVisible());
}

}  // namespace
}  // namespace shell
