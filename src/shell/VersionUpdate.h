// Writes the app's version into the text label on its object, as "V:" and the version (V:1.0.3).
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace shell {

class VersionUpdate : public platform::Behaviour {
 public:
  void Start() override;

  static void Declare(platform::TypeBuilder<VersionUpdate>& t);
};

}  // namespace shell
