// Holds the frame rate at 60 frames per second while its scene runs. The setting is process-wide, so
// it stays at 60 after the scene has gone.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace shell {

class GameSettings : public platform::Behaviour {
 public:
  static constexpr int kFrameRate = 60;

  void Update() override;

  static void Declare(platform::TypeBuilder<GameSettings>& t);
};

}  // namespace shell
