/*
 * Holds a scroll position from 0 to 1 and turns presses and drags on the track into it. Listeners
 * hear only of real changes made through SetValue; loading from data stays silent.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace platform {

void Scrollbar::SetValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

void Scrollbar::DragTo(Vector2 p) {
  if (!interactable || !Object()->Rect()) return;
  const Rect r = Object()->Rect()->WorldRect();
  if (r.h <= 0) return;
  // Flipped because y grows upwards: on a track at y 100 with height 400, a point at 400 gives
  // 0.25.
  SetValue(1.0f - (p.y - r.y) / r.h);
}

void Scrollbar::Declare(TypeBuilder<Scrollbar>& t) {
  t.Field("size", &Scrollbar::size).Field("interactable", &Scrollbar::interactable).Field("onValueChanged", &Scrollbar::onValueChanged);
  t.Custom(
      "value",
      [](Scrollbar& s, const nlohmann::json& j, FieldContext& ctx) {
        float v = 0;
        codec::Codec<float>::Set(v, j, ctx);
        s.SetValueWithoutNotify(v);
      },
      [](const Scrollbar& s) { return nlohmann::json(s.Value()); });
}

DRESSUP_REGISTER(Scrollbar)

}  // namespace platform
