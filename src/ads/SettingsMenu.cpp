/*
 * Drives a settings panel through its enable and disable events. Each enabling refreshes the
 * consent controls, the age locks and the policy text and hides the banner; each disabling puts
 * the pages back and releases the banner, and IsOpen follows both. Start attaches the listeners,
 * which pass slider and toggle changes straight to SoundManager, Prefs and AdMob, so the panel
 * holds no volume or consent of its own.
 */
#include "ads/SettingsMenu.h"

#include <optional>
#include <string>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "ads/AgeData.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/i18n/Language.h"
#include "platform/storage/Prefs.h"
#include "shell/LinkSettings.h"
#include "shell/SoundManager.h"

namespace ads {

bool SettingsMenu::IsOpen = false;

std::optional<std::string> SettingsMenu::PolicyText(bool underage) {
  using platform::Language;
  const std::string name = underage ? kUnderagePolicy : kOveragePolicy;
  const std::string& language = Language::Current();
  std::optional<std::string> text;
  // The language's own file comes first, then the one in the folder itself. For "de" and a player
  // who is not underage that is "Privacy Policy/de/Overage", then "Privacy Policy/Overage"; for
  // "en" or the pseudo language only the second is read.
  if (language != "en" && language != Language::kPseudo)
    text = platform::Resources::LoadText(std::string(kPolicyFolder) + language + "/" + name);
  if (!text) {
    text = platform::Resources::LoadText(std::string(kPolicyFolder) + name);
    // The pseudo transformation runs before Fill, so the addresses put in at the end stay exactly
    // as configured.
    if (text && language == Language::kPseudo) text = Language::Pseudo(*text);
  }
  // An empty optional tells the caller that no file was found; OnEnable then logs it and leaves
  // the label's text as it was.
  if (!text) return text;
  // The maker's contact address and privacy page are settings, like the store links.
  const shell::LinkSettings& links = shell::LinkSettings::Active();
  return Language::Fill(*text, {links.contactAddress, links.PolicyAddress()});
}

void SettingsMenu::CloseSettings() { Object()->SetActive(false); }

void SettingsMenu::OnEnable() {
  UpdateWithdrawUI();
  if (PrivacySettings) PrivacySettings->interactable = !AgeData::IsUnderage;
  if (privacyLock) privacyLock->SetActive(AgeData::IsUnderage);
  // The path without a language folder, used only in the log line; PolicyText builds its own
  // paths.
  const std::string policy = std::string(kPolicyFolder) + (AgeData::IsUnderage ? kUnderagePolicy : kOveragePolicy);
  if (privacyPolicy) {
    const std::optional<std::string> text = PolicyText(AgeData::IsUnderage);
    if (text) privacyPolicy->text = *text;
    else platform::Debug::Log("SettingsMenu: the privacy policy \"" + policy + "\" is missing");
  }
  AdBanner::SetBannerHidden(true);
  IsOpen = true;
}

void SettingsMenu::Start() {
  // Showing the volumes in force is no change of them: nothing is stored here.
  if (SoundSlider) SoundSlider->SetValueWithoutNotify(shell::SoundManager::SoundVolume);
  if (MusicSlider) MusicSlider->SetValueWithoutNotify(shell::SoundManager::MusicVolume);
  if (MusicSlider) MusicSlider->onValueChanged.AddListener(WhileAlive([this](float v) { OnMusicChanged(v); }));
  if (SoundSlider) SoundSlider->onValueChanged.AddListener(WhileAlive([this](float v) { OnSoundChanged(v); }));
  // A volume is kept when the slider is let go, so a closed tab or a killed game keeps it too.
  for (platform::Slider* slider : {MusicSlider, SoundSlider})
    if (slider) slider->onRelease.AddListener(WhileAlive([](float) { platform::Prefs::Save(); }));
  if (YesConsent)
    YesConsent->onValueChanged.AddListener(WhileAlive([this](bool on) {
      // Only switching on counts. If one toggle goes off as the other goes on, the off event
      // changes nothing and consent is set once, by the toggle that is now on.
      if (on) SetConsent(true);
    }));
  if (NoConsent)
    NoConsent->onValueChanged.AddListener(WhileAlive([this](bool on) {
      if (on) SetConsent(false);
    }));
  if (YesWithdrawConsent) YesWithdrawConsent->onClick.AddListener(WhileAlive([this] { SetConsent(false); }));
}

void SettingsMenu::OnMusicChanged(float value) {
  shell::SoundManager::MusicVolume = value;
  // This call takes no argument, so MusicVolume must hold the new value before it. OnSoundChanged
  // has no such call and only stores its volume.
  shell::SoundManager::ChangeMusicVolume();
  // Can run many times during one drag, so it only sets the value; Prefs::Save waits for the
  // release listener attached in Start.
  platform::Prefs::SetFloat(shell::SoundManager::kMusicVolumeKey, value);
}

void SettingsMenu::OnSoundChanged(float value) {
  shell::SoundManager::SoundVolume = value;
  platform::Prefs::SetFloat(shell::SoundManager::kSoundVolumeKey, value);
}

// The toggles are set without notifying: showing the consent in force is no change of it.
void SettingsMenu::UpdateWithdrawUI() {
  const bool consent = AdMob::AdConsent();
  if (YesConsent) YesConsent->SetIsOnWithoutNotify(consent);
  if (NoConsent) NoConsent->SetIsOnWithoutNotify(!consent);
  // Both conditions must hold: an underage player finds the button disabled even while consent is
  // true.
  if (WithdrawConsent) WithdrawConsent->interactable = consent && !AgeData::IsUnderage;
}

void SettingsMenu::SetConsent(bool v) {
  AdMob::SetAdConsent(v);
  // Reads the consent back from AdMob instead of using v, so the controls show what is in force
  // there. The silent setters keep this from running SetConsent again.
  UpdateWithdrawUI();
}

// Runs however the object gets deactivated, not just through CloseSettings, so the banner and
// IsOpen are restored here.
void SettingsMenu::OnDisable() {
  platform::SetShown(buttonDefaultClosePolicy, true);
  platform::SetShown(buttonMenuClosePolicy, false);
  if (settingsPanel) settingsPanel->SetActive(true);
  for (platform::GameObject* page : nonSettingsPanels)
    if (page) page->SetActive(false);
  AdBanner::SetBannerHidden(false);
  IsOpen = false;
}

void SettingsMenu::Declare(platform::TypeBuilder<SettingsMenu>& t) {
  t.Field("MusicSlider", &SettingsMenu::MusicSlider)
      .Field("SoundSlider", &SettingsMenu::SoundSlider)
      .Field("privacyPolicy", &SettingsMenu::privacyPolicy)
      .Field("PrivacySettings", &SettingsMenu::PrivacySettings)
      .Field("privacyLock", &SettingsMenu::privacyLock)
      .Field("WithdrawConsent", &SettingsMenu::WithdrawConsent)
      .Field("YesConsent", &SettingsMenu::YesConsent)
      .Field("NoConsent", &SettingsMenu::NoConsent)
      .Field("YesWithdrawConsent", &SettingsMenu::YesWithdrawConsent)
      .Field("soundButtons", &SettingsMenu::soundButtons)
      .Field("settingsPanel", &SettingsMenu::settingsPanel)
      .Field("nonSettingsPanels", &SettingsMenu::nonSettingsPanels)
      .Field("buttonDefaultClosePolicy", &SettingsMenu::buttonDefaultClosePolicy)
      .Field("buttonMenuClosePolicy", &SettingsMenu::buttonMenuClosePolicy);
  t.Handler("CloseSettings", &SettingsMenu::CloseSettings);
  t.Static("IsOpen", &IsOpen);
}

DRESSUP_REGISTER(SettingsMenu)

}  // namespace ads
