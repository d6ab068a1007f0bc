// Moves on by itself: two seconds of frame time after its object starts, it loads the scene named in
// SceneName. It neither hides the banner nor shows an ad.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace shell {

class TranzitionOutNew : public platform::Behaviour {
 public:
  static constexpr float kWaitSeconds = 2.0f;

  static std::string NameScene;
  static bool AdIsPlayng;

  // Name of the scene to load.
  std::string SceneName;

  void Start() override;

  static void Declare(platform::TypeBuilder<TranzitionOutNew>& t);

 private:
  platform::Routine LoadAfterWait();
};

}  // namespace shell
