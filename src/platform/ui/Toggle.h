// An on/off toggle. Setting it notifies the change listeners when the state changes. A toggle with
// allowSwitchOff false (one of a pair of radio choices) ignores a tap while it is on.
#pragma once
#include "platform/core/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace platform {

class Toggle : public Behaviour {
 public:
  bool interactable = true;
  bool allowSwitchOff = true;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  bool HandlesPointer() const override { return true; }
  bool Interactable() const override { return interactable; }
  void OnPointerClick(const PointerEventData&) override;

  static void Declare(TypeBuilder<Toggle>& t);

 private:
  bool isOn_ = false;
};

}  // namespace platform
