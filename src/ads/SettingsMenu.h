// The settings panel: music and sound volumes, the privacy policy, and consent to personalised ads.
// It opens when its object is activated and closes when it is deactivated (CloseSettings), always
// reopening on its main page; while it is open the banner is hidden and IsOpen is true. What the age
// gate recorded shapes it: underage players read the underage policy and find the privacy-settings and
// withdraw-consent buttons disabled. Consent itself is the ad manager's; this panel only sets it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace ads {

class SettingsMenu : public platform::Behaviour {
 public:
  static constexpr const char* kPolicyFolder = "Privacy Policy/";
  static constexpr const char* kUnderagePolicy = "Underage";
  static constexpr const char* kOveragePolicy = "Overage";
  // The privacy policy for the age group in the language in force (Privacy Policy/<code>/<name>),
  // the English one where that language has none, with the maker's contact address in its place
  // "%1$s" and the privacy page's address in "%2$s" (LinkSettings).
  static std::optional<std::string> PolicyText(bool underage);

  platform::Slider* MusicSlider = nullptr;
  platform::Slider* SoundSlider = nullptr;
  platform::RichText* privacyPolicy = nullptr;
  // Enabled only for players who are not underage.
  platform::Button* PrivacySettings = nullptr;
  // The small lock on the consent button, shown while a child's account keeps it disabled.
  platform::GameObject* privacyLock = nullptr;
  // Enabled only while consent is given and the player is not underage.
  platform::Button* WithdrawConsent = nullptr;
  platform::Toggle* YesConsent = nullptr;
  platform::Toggle* NoConsent = nullptr;
  platform::Button* YesWithdrawConsent = nullptr;
  std::vector<platform::Button*> soundButtons;
  // The main page, and the other pages, hidden on closing.
  platform::GameObject* settingsPanel = nullptr;
  std::vector<platform::GameObject*> nonSettingsPanels;
  // The two buttons that close the privacy policy; the default one is shown again on closing.
  platform::Button* buttonDefaultClosePolicy = nullptr;
  platform::Button* buttonMenuClosePolicy = nullptr;

  // A settings panel is active.
  static bool IsOpen;

  // Deactivates the panel's object, which closes it.
  void CloseSettings();

  // Opening: consent controls, the policy text for the player's age, banner hidden.
  void OnEnable() override;
  // First opening: the sliders show the volumes in force, then the listeners are attached.
  void Start() override;
  // Closing: back to the main page, banner allowed again.
  void OnDisable() override;

  static void Declare(platform::TypeBuilder<SettingsMenu>& t);

 private:
  void UpdateWithdrawUI();
  void SetConsent(bool v);
  void OnMusicChanged(float value);
  void OnSoundChanged(float value);
};

}  // namespace ads
