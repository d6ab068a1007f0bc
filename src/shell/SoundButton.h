// Gives a button its click sound and counts the click towards the interstitial cadence. Expects a
// button and a sound player (with its click clip) on its own object.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace shell {

class SoundButton : public platform::Behaviour {
 public:
  // Registers the click sound on the button and sets the player to the sound volume.
  void Start() override;

  static void Declare(platform::TypeBuilder<SoundButton>& t);

 private:
  // Plays the click at the current sound volume and counts it.
  void PlaySound();
};

}  // namespace shell
