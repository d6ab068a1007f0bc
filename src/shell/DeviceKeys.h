// What the live sound manager does with the phone's keys and the app's focus. A press of back
// (Escape), home or menu closes the topmost overlay, one per frame: the settings panel, else an active
// "Rate" prompt, else it opens the exit dialog (the first child of "Canvas/Background/MenuClose") and
// hides the banner. Keys are ignored while the age gate shows. Losing focus hides the banner; regaining
// it lets the banner come back unless the "Settings" screen is up.
#pragma once
#include "ads/BannerAddControl.h"

namespace shell {

class DeviceKeys {
 public:
  static constexpr const char* kRatePrompt = ads::BannerAddControl::kRatePrompt;
  static constexpr const char* kExitDialogHolder = "Canvas/Background/MenuClose";
  static constexpr const char* kSettingsScreen = "Settings";

  DeviceKeys() = delete;

  // Once per frame, from the live sound manager's tick.
  static void OnFrame();
  // From the live sound manager's focus notification.
  static void OnFocus(bool hasFocus);

 private:
  static bool AnyKeyDown();
  static void HideBanner();
};

}  // namespace shell
