// A button: click listeners, an interactable flag, and a pressed look while the pointer holds it.
// A click reaches the listeners only while the button is active in hierarchy, enabled and interactable.
#pragma once
#include "platform/core/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace platform {

class Button : public Behaviour {
 public:
  Event<> onClick;
  bool interactable = true;

  bool Pressed() const { return pressed_; }
  bool HandlesPointer() const override { return true; }
  bool Interactable() const override { return interactable; }
  // A button is hit through its pictures (any image under it that catches pointer input), never by
  // itself: a button whose pictures are all switched off cannot be tapped.
  bool IsRaycastTarget() const override { return false; }
  void OnPointerDown(const PointerEventData&) override { pressed_ = interactable; }
  void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
  void OnPointerClick(const PointerEventData&) override;
  void OnDisable() override { pressed_ = false; }

  static void Declare(TypeBuilder<Button>& t);

 private:
  bool pressed_ = false;
};

}  // namespace platform
