/*
 * Binds a button's press to its click sound and adds the press to a counter shared by all buttons.
 * The volume is read again at each press, so a changed setting needs no notification here.
 */
#include "shell/SoundButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "shell/ClickBinding.h"
#include "shell/SoundManager.h"

namespace shell {

void SoundButton::Start() {
  ClickBinding::Add(Object(), this, &SoundButton::PlaySound, "SoundButton");
  if (auto* source = Object()->GetComponent<platform::AudioSource>()) source->SetVolume(SoundManager::SoundVolume);
}

void SoundButton::PlaySound() {
  if (auto* source = Object()->GetComponent<platform::AudioSource>()) {
    source->SetVolume(SoundManager::SoundVolume);
    source->Play();
  }
  // Outside the check above, so a press counts even when the object has no sound player.
  SoundManager::NrClickuri = SoundManager::NrClickuri + 1;
}

void SoundButton::Declare(platform::TypeBuilder<SoundButton>&) {}

DRESSUP_REGISTER(SoundButton)

}  // namespace shell
