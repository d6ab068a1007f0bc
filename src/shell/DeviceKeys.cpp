/*
 * Handles a key press as a chain of early returns: the first overlay found open takes the press,
 * so the order of the tests decides what closes first. No state is kept here; the flags read
 * belong to the sound manager, the age data, the gate and the settings menu. Focus changes take a
 * separate path that touches only the banner.
 */
#include "shell/DeviceKeys.h"

#include <exception>
#include <string>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "ads/AgeData.h"
#include "ads/BannerAddControl.h"
#include "ads/SettingsMenu.h"
#include "platform/core/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "shell/GrownUpGate.h"
#include "shell/SoundManager.h"

namespace shell {

bool DeviceKeys::AnyKeyDown() {
  using platform::Input;
  using platform::KeyCode;
  return Input::GetKeyDown(KeyCode::Home) || Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Menu);
}

void DeviceKeys::HideBanner() {
  if (ads::AdBanner* banner = ads::AdMob::Banner()) banner->SetHidden(true);
}

void DeviceKeys::OnFrame() {
  if (!SoundManager::ActiveAds || !AnyKeyDown()) return;
  if (ads::AgeData::IsActive) return;
  if (GrownUpGate::IsOpen) {  // the grown-ups' gate is the topmost overlay
    GrownUpGate::Close();
    return;
  }
  // The return stands outside the lookup, so the press is used up even when no menu object is
  // found.
  if (ads::SettingsMenu::IsOpen) {
    if (auto* settings = platform::SceneManager::FindObjectOfType<ads::SettingsMenu>()) settings->CloseSettings();
    return;
  }
  if (platform::GameObject* rate = platform::SceneManager::Find(kRatePrompt)) {
    rate->SetActive(false);
    return;
  }
  platform::GameObject* holder = platform::SceneManager::Find(kExitDialogHolder);
  platform::GameObject* dialog = holder ? holder->ChildOrNull(0) : nullptr;
  if (!dialog) return;  // a screen without the exit dialog ignores the key
  // A further press while the dialog is up activates it again and does not close it.
  dialog->SetActive(true);
  HideBanner();
}

void DeviceKeys::OnFocus(bool hasFocus) {
  if (!hasFocus) {
    HideBanner();
    return;
  }
  // A lookup that throws is logged and then counts as "no settings screen", so the banner is still
  // asked for.
  try {
    if (platform::SceneManager::Find(kSettingsScreen)) return;  // the banner stays behind the settings
  } catch (const std::exception& e) {
    platform::Debug::Log(std::string("Looking for the settings screen failed: ") + e.what());
  }
  ads::BannerAddControl::ShowBanner2();
}

}  // namespace shell
