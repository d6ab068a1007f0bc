/*
 * Opens and closes the settings panel over running ads and checks what it shows, what it stores
 * and how it steers the ads. The fixture builds the panel inactive with its pages and controls;
 * activating it and stepping one frame stands for the player opening it. The age flag, the consent
 * and the volumes are shared state that the panel reads on opening, so tests set them beforehand,
 * and changes made through the controls are checked in that state, in the preference store and in
 * the next ad requests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/AdsFixture.h"
#include "ads/AgeData.h"
#include "ads/SettingsMenu.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "shell/SoundManager.h"

namespace ads::test {
namespace {

class AdSettingsMenuTest : public AdsFixture {
 protected:
  // The panel as a menu screen holds it: inactive until a button opens it, a main page, two more
  // pages and the controls on them.
  void MakePanel() {
    panelObject = Root("Settings", /*active=*/false);
    menu = panelObject->AddComponent<SettingsMenu>();
    platform::GameObject* main = panelObject->CreateChild("MainPage");
    platform::GameObject* policy = panelObject->CreateChild("PolicyPage");
    platform::GameObject* consent = panelObject->CreateChild("ConsentPage");
    policy->SetActive(false);
    consent->SetActive(false);
    menu->settingsPanel = main;
    menu->nonSettingsPanels = {policy, consent};
    menu->MusicSlider = main->CreateChild("Music")->AddComponent<platform::Slider>();
    menu->SoundSlider = main->CreateChild("Sound")->AddComponent<platform::Slider>();
    menu->PrivacySettings = main->CreateChild("PrivacySettings")->AddComponent<platform::Button>();
    menu->privacyPolicy = policy->CreateChild("Text")->AddComponent<platform::RichText>();
    menu->buttonDefaultClosePolicy = policy->CreateChild("Close")->AddComponent<platform::Button>();
    menu->buttonMenuClosePolicy = policy->CreateChild("Back")->AddComponent<platform::Button>();
    menu->WithdrawConsent = consent->CreateChild("Withdraw")->AddComponent<platform::Button>();
    menu->YesConsent = consent->CreateChild("Yes")->AddComponent<platform::Toggle>();
    menu->NoConsent = consent->CreateChild("No")->AddComponent<platform::Toggle>();
    menu->YesWithdrawConsent = consent->CreateChild("YesWithdraw")->AddComponent<platform::Button>();
    music = Root("Music")->AddComponent<platform::AudioSource>();
  }
  // Ads running, then the panel built and opened (its start step included).
  void OpenPanel() {
    MakeManager();
    MakePanel();
    StartAds();
    // The sound manager reaches the music through this shared pointer, so it is aimed at the
    // test's own source before the panel opens; a slider move can then be read from that source's
    // volume.
    shell::SoundManager::musicSource = music;
    Open();
  }
  void Open() {
    panelObject->SetActive(true);
    Step();
  }
  static std::string Policy(const char* which) {
    // A text that cannot be loaded comes back empty, which the test below reports as a failure.
    return platform::Resources::LoadText(std::string(SettingsMenu::kPolicyFolder) + which).value_or("");
  }

  platform::GameObject* panelObject = nullptr;
  SettingsMenu* menu = nullptr;
  platform::AudioSource* music = nullptr;
};

TEST_F(AdSettingsMenuTest, ThePolicyTextsExistAndDiffer) {
  const std::string under = Policy(SettingsMenu::kUnderagePolicy);
  const std::string over = Policy(SettingsMenu::kOveragePolicy);
  EXPECT_FALSE(under.empty());
  EXPECT_FALSE(over.empty());
  EXPECT_NE(under, over);
}

// The last three fields are the expected results. The policy follows the age alone, the privacy
// button is usable only for a player of age, and withdrawing also needs a consent to withdraw.
struct VariantCase {
  const char* name;
  bool underage;
  bool consent;
  const char* policy;
  bool privacySettings;
  bool withdraw;
};

class AdSettingsMenuVariantTest : public AdSettingsMenuTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(AdSettingsMenuVariantTest, OpeningShowsThePlayersPolicyAndConsentWithoutStoringAnything) {
  const VariantCase& c = GetParam();
  MakeManager();
  MakePanel();
  StartAds();
  // Age and consent are set only after the ads have started, because initialising turns consent
  // off and would overwrite the case's value.
  AgeData::IsUnderage = c.underage;
  AdMob::adConsent = c.consent;
  // With the key removed, finding it after the opening would mean that setting the toggles to
  // their first positions was taken for an answer and stored.
  platform::Prefs::DeleteKey(AdMob::adConsentKey);
  Open();

  EXPECT_TRUE(SettingsMenu::IsOpen);
  // The comparison through std::string looks at the characters, where two char pointers would
  // compare addresses. The fallback keeps a policy that fails to load from passing as an empty
  // text.
  EXPECT_EQ(menu->privacyPolicy->text, SettingsMenu::PolicyText(c.policy == std::string(SettingsMenu::kUnderagePolicy)).value_or("?"));
  EXPECT_EQ(menu->privacyPolicy->text.find("%1$s"), std::string::npos) << "the contact address is filled in";
  EXPECT_EQ(menu->PrivacySettings->interactable, c.privacySettings);
  EXPECT_EQ(menu->WithdrawConsent->interactable, c.withdraw);
  EXPECT_EQ(menu->YesConsent->IsOn(), c.consent);
  EXPECT_EQ(menu->NoConsent->IsOn(), !c.consent);
  EXPECT_EQ(AdMob::AdConsent(), c.consent);
  EXPECT_FALSE(platform::Prefs::HasKey(AdMob::adConsentKey));
  EXPECT_FALSE(platform::Prefs::HasKey(shell::SoundManager::kMusicVolumeKey));
  // An open panel hides the banner, which StartAds has already loaded.
  EXPECT_TRUE(banner->Hidden());
  EXPECT_FALSE(Network().Screen().bannerVisible);
}

INSTANTIATE_TEST_SUITE_P(AdPlayers, AdSettingsMenuVariantTest,
                         ::testing::Values(VariantCase{"UnderageWithoutConsent", true, false, "Underage", false, false},
                                           VariantCase{"UnderageWithConsent", true, true, "Underage", false, false},
                                           VariantCase{"OfAgeWithoutConsent", false, false, "Overage", true, false},
                                           VariantCase{"OfAgeWithConsent", false, true, "Overage", true, true}),
                         [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

TEST_F(AdSettingsMenuTest, GivingAndWithdrawingConsentStoresItAndSteersTheNextRequests) {
  OpenPanel();
  ASSERT_FALSE(menu->WithdrawConsent->interactable);

  // One toggle carries the whole answer: the consent, the opposite toggle, the withdraw button and
  // the store all change within this call, with no frame between.
  menu->YesConsent->SetIsOn(true);
  EXPECT_TRUE(AdMob::AdConsent());
  EXPECT_FALSE(menu->NoConsent->IsOn());
  EXPECT_TRUE(menu->WithdrawConsent->interactable);
  RestartStore();
  // The store has been reloaded from its file, so the answer must have been flushed at once. The
  // fallback of -1 keeps a missing key apart from a stored 0.
  EXPECT_EQ(platform::Prefs::GetInt(AdMob::adConsentKey, -1), 1);
  banner->Request();
  // With consent the request carries no extras; after the withdrawal below, the next one carries
  // npa set to 1.
  EXPECT_TRUE(Network().Requests().back().extras.empty());

  menu->YesWithdrawConsent->onClick.Invoke();
  EXPECT_FALSE(AdMob::AdConsent());
  EXPECT_TRUE(menu->NoConsent->IsOn());
  EXPECT_FALSE(menu->YesConsent->IsOn());
  EXPECT_FALSE(menu->WithdrawConsent->interactable);
  RestartStore();
  EXPECT_EQ(platform::Prefs::GetInt(AdMob::adConsentKey, -1), 0);
  interstitial->Request();
  EXPECT_EQ(Network().Requests().back().extras.at("npa"), "1");

  // Turning a toggle off gives no answer of its own.
  menu->YesConsent->SetIsOn(true);
  menu->YesConsent->SetIsOn(false);
  EXPECT_TRUE(AdMob::AdConsent());
  menu->NoConsent->SetIsOn(true);
  EXPECT_FALSE(AdMob::AdConsent());
}

TEST_F(AdSettingsMenuTest, AnInitializationTurnsTheShownConsentOffOnTheNextOpening) {
  OpenPanel();
  menu->YesConsent->SetIsOn(true);
  menu->CloseSettings();
  // A second initialisation resets the consent while the panel is closed. The toggles are set
  // again on each opening, unlike the sliders, so the next one shows the answer No.
  manager->Initialize();
  Open();
  EXPECT_FALSE(menu->YesConsent->IsOn());
  EXPECT_TRUE(menu->NoConsent->IsOn());
  EXPECT_FALSE(menu->WithdrawConsent->interactable);
}

TEST_F(AdSettingsMenuTest, TheSlidersStartAtTheVolumesAndStoreWhatThePlayerSets) {
  // Two different volumes show that each slider takes its own, and they are set before the first
  // opening, when the sliders read them.
  shell::SoundManager::MusicVolume = 0.75f;
  shell::SoundManager::SoundVolume = 0.25f;
  OpenPanel();
  EXPECT_FLOAT_EQ(menu->MusicSlider->Value(), 0.75f);
  EXPECT_FLOAT_EQ(menu->SoundSlider->Value(), 0.25f);
  // Moving the sliders to their starting positions must not count as a change by the player, so
  // nothing is stored yet.
  EXPECT_FALSE(platform::Prefs::HasKey(shell::SoundManager::kMusicVolumeKey));

  menu->MusicSlider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(shell::SoundManager::MusicVolume, 0.5f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat(shell::SoundManager::kMusicVolumeKey, -1), 0.5f);
  menu->SoundSlider->SetValue(0.9f);
  EXPECT_FLOAT_EQ(shell::SoundManager::SoundVolume, 0.9f);
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat(shell::SoundManager::kSoundVolumeKey, -1), 0.9f);
  // The sound slider leaves the music source alone: it is still at the 0.5 set above.
  EXPECT_FLOAT_EQ(music->Volume(), 0.5f);

  // The sliders take their positions once per panel, on its first opening.
  menu->CloseSettings();
  // Changed behind the panel's back, so that a slider that read the volume again would show 0.1
  // and not the 0.5 it was left at.
  shell::SoundManager::MusicVolume = 0.1f;
  Open();
  EXPECT_FLOAT_EQ(menu->MusicSlider->Value(), 0.5f);
}

TEST_F(AdSettingsMenuTest, ClosingFromASubPageReopensOnTheMainPageAndLetsTheBannerBack) {
  OpenPanel();
  // Puts the panel by hand into the state of a player on the policy page: main page off, sub-page
  // on and the two close buttons swapped. CloseSettings has to undo all of it, or the next opening
  // would start on the wrong page.
  menu->settingsPanel->SetActive(false);
  menu->nonSettingsPanels[0]->SetActive(true);
  menu->buttonDefaultClosePolicy->Object()->SetActive(false);
  menu->buttonMenuClosePolicy->Object()->SetActive(true);

  menu->CloseSettings();
  EXPECT_FALSE(SettingsMenu::IsOpen);
  EXPECT_FALSE(panelObject->ActiveSelf());
  EXPECT_TRUE(menu->settingsPanel->ActiveSelf());
  for (platform::GameObject* page : menu->nonSettingsPanels) EXPECT_FALSE(page->ActiveSelf());
  EXPECT_TRUE(menu->buttonDefaultClosePolicy->Object()->ActiveSelf());
  EXPECT_FALSE(menu->buttonMenuClosePolicy->Object()->ActiveSelf());
  // The banner is back within CloseSettings itself, before another frame runs.
  EXPECT_FALSE(banner->Hidden());
  EXPECT_TRUE(Network().Screen().bannerVisible);

  Open();
  EXPECT_TRUE(SettingsMenu::IsOpen);
  // This also needs each parent to be active, so it proves the page can be seen, not just that its
  // own switch is on.
  EXPECT_TRUE(menu->settingsPanel->ActiveInHierarchy());
}

TEST_F(AdSettingsMenuTest, APanelWithoutItsControlsOpensAndClosesQuietly) {
  panelObject = Root("Settings", /*active=*/false);
  menu = panelObject->AddComponent<SettingsMenu>();
  // The scene goes live without an ad manager or banner, and the panel's control pointers are
  // unset, so opening and closing must cope with all of them absent and still keep IsOpen right.
  Go();
  Open();
  EXPECT_TRUE(SettingsMenu::IsOpen);
  menu->CloseSettings();
  EXPECT_FALSE(SettingsMenu::IsOpen);
}

}  // namespace
}  // namespace ads::test
