/*
 * Passes a click on to the listeners if the button can take it, and binds its settings to data,
 * with the enabled switch going through its accessors.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData&) {
  // Cleared first, so listeners already find the button released.
  pressed_ = false;
  if (interactable && IsActiveAndEnabled()) onClick.Invoke();
}

void Button::Declare(TypeBuilder<Button>& t) {
  t.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick);
  t.Custom(
      "enabled",
      [](Button& b, const nlohmann::json& j, FieldContext& ctx) {
        bool on = true;
        codec::Codec<bool>::Set(on, j, ctx);
        b.SetEnabled(on);
      },
      [](const Button& b) { return nlohmann::json(b.Enabled()); });
}

DRESSUP_REGISTER(Button)

}  // namespace platform
