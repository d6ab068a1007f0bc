#include "shell/CloseApp.h"

#include <exception>
#include <string>

#include "ads/AdBanner.h"
#include "ads/BannerAddControl.h"
#include "platform/core/Debug.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/Application.h"
#include "platform/storage/Prefs.h"
#include "shell/ClickBinding.h"
#include "shell/SoundManager.h"

namespace shell {
namespace {
// Null at each stage (no holder, no such child, no slider on it) gives null, so callers need a
// single check. The index counts from zero.
platform::Slider* SliderOf(platform::GameObject* holder, std::size_t index) {
  platform::GameObject* child = holder ? holder->ChildOrNull(index) : nullptr;
  return child ? child->GetComponent<platform::Slider>() : nullptr;
}
}  // namespace

void CloseApp::Start() {
  // RateApp and CloseAppA are tested separately: with both set, the yes-button gets both handlers,
  // YesRate registered first.
  if (RateApp) ClickBinding::Add(Yes, this, &CloseApp::YesRate, "CloseApp.Yes");
  // The name decides this variant, so renaming the object in the scene leaves the sliders without
  // their starting values.
  if (Object()->Name() == kSettingsName) TakeSettingsSliders();
  if (CloseAppA) ClickBinding::Add(Yes, this, &CloseApp::YesF, "CloseApp.Yes");
  ClickBinding::Add(No, this, &CloseApp::NoF, "CloseApp.No");
}

void CloseApp::OnEnable() {
  if (RateApp) ads::AdBanner::SetBannerHidden(true);
}

// The banner's own rules decide whether it really shows: not during a scene change, nor under
// another overlay (the banner control looks for this prompt too, so a gate closing over it keeps it
// away).
void CloseApp::OnDisable() {
  if (RateApp) ads::BannerAddControl::ShowBanner2();
}

void CloseApp::TakeSettingsSliders() {
  platform::GameObject* panel = Object()->ChildOrNull(0);
  SliderSound = SliderOf(panel, 1);
  SliderMusic = SliderOf(panel, 2);
  // Showing the volumes in force is not a change of them, so the sliders are set without notifying.
  if (SliderSound) SliderSound->SetValueWithoutNotify(SoundManager::SoundVolume);
  if (SliderMusic) SliderMusic->SetValueWithoutNotify(SoundManager::MusicVolume);
  // A volume is kept when its slider is let go, so a closed tab or a killed game keeps it too.
  for (platform::Slider* slider : {SliderSound, SliderMusic})
    if (slider) slider->onRelease.AddListener(WhileAlive([](float) { platform::Prefs::Save(); }));
  if (!SliderSound || !SliderMusic)
    platform::Debug::Log("CloseApp: the settings dialog '" + Object()->Path() +
                         "' needs sliders on the second and third children of its first child");
}

void CloseApp::ChangeMusicVolume() {
  if (!SliderMusic) {
    platform::Debug::Log("CloseApp: no music slider on '" + Object()->Path() + "'");
    return;
  }
  SoundManager::MusicVolume = SliderMusic->Value();
  // The static is set first, since this call takes no argument and has to find the new volume
  // there.
  SoundManager::ChangeMusicVolume();
  platform::Prefs::SetFloat(SoundManager::kMusicVolumeKey, SoundManager::MusicVolume);
}

void CloseApp::ChangeSoundVolume() {
  if (!SliderSound) {
    platform::Debug::Log("CloseApp: no sound slider on '" + Object()->Path() + "'");
    return;
  }
  // No apply step follows as for music: a click sound reads SoundVolume when it is played.
  SoundManager::SoundVolume = SliderSound->Value();
  platform::Prefs::SetFloat(SoundManager::kSoundVolumeKey, SoundManager::SoundVolume);
}

void CloseApp::NoF() {
  Object()->SetActive(false);
  // Closing the dialog comes first, then the request to bring back the banner that was hidden when
  // the dialog opened.
  ads::BannerAddControl::ShowBanner2();
}

void CloseApp::YesRate() {
  platform::Prefs::SetInt(kRateKey, 1);
  Object()->SetActive(false);
}

void CloseApp::YesF() {
  if (platform::Application::Platform() != platform::RuntimePlatform::Android) {
    platform::Application::Quit();
    return;
  }
  // Ending the process through Android skips the engine's quit handlers, so what the player set in
  // this session (volumes, the rate agreement) is written out first.
  platform::Prefs::Save();
  try {
    platform::AndroidBridge::Current().CallStatic("java.lang.System", "exit", platform::AndroidBridge::Returns::Void(), {std::int32_t{0}});
  } catch (const std::exception& e) {
    platform::Debug::Log(std::string("CloseApp: ending the app failed: ") + e.what());
  }
}

void CloseApp::Declare(platform::TypeBuilder<CloseApp>& t) {
  t.Field("Yes", &CloseApp::Yes)
      .Field("No", &CloseApp::No)
      .Field("CloseAppA", &CloseApp::CloseAppA)
      .Field("RateApp", &CloseApp::RateApp)
      .Field("SliderMusic", &CloseApp::SliderMusic)
      .Field("SliderSound", &CloseApp::SliderSound);
  t.Handler("ChangeMusicVolume", &CloseApp::ChangeMusicVolume).Handler("ChangeSoundVolume", &CloseApp::ChangeSoundVolume);
}

DRESSUP_REGISTER(CloseApp)

}  // namespace shell
