// A behaviour that does nothing; scenes may still carry it.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace shell {

class TestCompression : public platform::Behaviour {
 public:
  void Start() override {}
  void Update() override {}

  static void Declare(platform::TypeBuilder<TestCompression>& t);
};

}  // namespace shell
