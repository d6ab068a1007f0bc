// A horizontal slider from minValue to maxValue. Setting the value (by code or by dragging) notifies
// the change listeners when it changes, as a toolkit does; SetValueWithoutNotify does not. Letting go
// of it after a press on it notifies the release listeners with the value it was left at (the moment
// to keep a setting: once, not at every step of the drag).
#pragma once
#include "platform/core/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace platform {

class Slider : public Behaviour {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Event<float> onValueChanged;
  Event<float> onRelease;

  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The player lets go of it: the release listeners hear the value.
  void Release();
  // Where the handle sits, 0..1 along the track.
  float NormalizedValue() const;
  // True while the layout reads right to left: the slider fills from its right end, and a press further
  // left means more.
  static bool FillsFromRight();

  bool HandlesPointer() const override { return true; }
  bool HandlesDrag() const override { return interactable; }
  bool Interactable() const override { return interactable; }
  void OnPointerDown(const PointerEventData& e) override {
    held_ = interactable;
    DragTo(e.position);
  }
  void OnPointerUp(const PointerEventData&) override {
    if (held_) Release();
  }
  void OnDrag(const PointerEventData& e) override { DragTo(e.position); }

  static void Declare(TypeBuilder<Slider>& t);

 private:
  float Clamp(float v) const;
  void DragTo(Vector2 canvasPoint);
  float value_ = 0;
  bool held_ = false;
};

}  // namespace platform
