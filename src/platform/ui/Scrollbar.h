// A vertical scroll bar whose value runs from 0 (top) to 1 (bottom); dragging it moves the value.
#pragma once
#include "platform/core/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace platform {

class Scrollbar : public Behaviour {
 public:
  float size = 0.2f;  // handle length as a fraction of the track
  bool interactable = true;
  Event<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

  bool HandlesPointer() const override { return true; }
  bool HandlesDrag() const override { return interactable; }
  bool Interactable() const override { return interactable; }
  void OnPointerDown(const PointerEventData& e) override { DragTo(e.position); }
  void OnDrag(const PointerEventData& e) override { DragTo(e.position); }

  static void Declare(TypeBuilder<Scrollbar>& t);

 private:
  void DragTo(Vector2 p);
  float value_ = 0;
};

}  // namespace platform
