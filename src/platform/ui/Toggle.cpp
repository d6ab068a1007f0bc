/*
 * A tap goes through SetIsOn, which notifies listeners only on a real change, while loading the
 * field sets the state silently.
 */
#include "platform/ui/Toggle.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Stored before the listeners run, so one that calls SetIsOn with the same value returns early
  // instead of looping.
  isOn_ = on;
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!interactable || !IsActiveAndEnabled()) return;
  if (isOn_ && !allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::Declare(TypeBuilder<Toggle>& t) {
  t.Field("interactable", &Toggle::interactable).Field("allowSwitchOff", &Toggle::allowSwitchOff);
  t.Field("onValueChanged", &Toggle::onValueChanged);
  t.Custom(
      "isOn",
      [](Toggle& g, const nlohmann::json& j, FieldContext& ctx) {
        bool v = false;
        codec::Codec<bool>::Set(v, j, ctx);
        g.SetIsOnWithoutNotify(v);
      },
      [](const Toggle& g) { return nlohmann::json(g.IsOn()); });
}

DRESSUP_REGISTER(Toggle)

}  // namespace platform
