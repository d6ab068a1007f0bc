// After a press on any button of a group, switches the whole group off for a short time, so quick
// repeated taps do nothing. The press that starts the cooldown still reaches its other handlers.
#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace shell {

class ButtonsCooldown : public platform::Behaviour {
 public:
  // The group: scene objects that each carry a button.
  std::vector<platform::GameObject*> Butoane;
  // Cooldown length in seconds.
  float TimeDisabled = 0.5f;

  void Start() override;
  // Counts the cooldown down in frame times and switches the group back on at its end.
  void Update() override;

  static void Declare(platform::TypeBuilder<ButtonsCooldown>& t);

 private:
  void CoolDown();
  void Restore();
  void SetGroupEnabled(bool enabled);

  float TimeCD = 0;
  bool enabledO = true;
};

}  // namespace shell
