// A holder of the sound on/off pictures that a screen may carry; nothing acts on it.
#pragma once
#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace shell {

class SoundControl : public platform::Behaviour {
 public:
  bool effects = false;
  platform::SpriteRef SoundOn;
  platform::SpriteRef SoundOff;

  static void Declare(platform::TypeBuilder<SoundControl>& t);
};

}  // namespace shell
