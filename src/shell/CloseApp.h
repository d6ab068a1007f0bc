// A yes/no dialog. As the exit dialog (opened by the back key) its yes-button ends the app and its
// no-button closes it and lets the banner come back. With other switches set in the scene it is a rate
// prompt (yes remembers that the player agreed to rate) or, on an object named "Settings", a small
// settings dialog with a sound slider and a music slider. The dialog starts inactive; its handlers are
// registered the first time it is shown and stay while the scene lives. The rate prompt keeps the
// banner away while it is up, as every overlay does, however it closes (yes, no, the back key).
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Slider.h"

namespace shell {

class CloseApp : public platform::Behaviour {
 public:
  static constexpr const char* kRateKey = "RateApp";
  static constexpr const char* kSettingsName = "Settings";

  platform::GameObject* Yes = nullptr;
  platform::GameObject* No = nullptr;
  // The yes-button ends the app.
  bool CloseAppA = true;
  // The yes-button records that the player agreed to rate the app.
  bool RateApp = false;
  platform::Slider* SliderMusic = nullptr;
  platform::Slider* SliderSound = nullptr;

  void Start() override;
  // The rate prompt hides the banner when it shows and lets it come back when it goes.
  void OnEnable() override;
  void OnDisable() override;

  // Bound in the scene to the sliders' value changes: apply and store the new volume.
  void ChangeMusicVolume();
  void ChangeSoundVolume();

  static void Declare(platform::TypeBuilder<CloseApp>& t);

 private:
  // The "Settings" variant: its sliders are the second and third children of its first child.
  void TakeSettingsSliders();
  void YesF();
  void YesRate();
  void NoF();
};

}  // namespace shell
