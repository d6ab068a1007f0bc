/*
 * Holds a number within a range and sets it from the pointer's place along the track. DragTo turns
 * the position into a fraction and passes it to SetValue, which clamps, rounds if asked and
 * notifies on a change. Release reports the final value separately.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"

namespace platform {

float Slider::Clamp(float v) const {
  // The ends may be given in reverse, but std::clamp needs them in order.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  v = Clamp(v);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clamp(v); }

void Slider::Release() {
  // Cleared first, so release listeners no longer find the slider held.
  held_ = false;
  onRelease.Invoke(value_);
}

// Equal ends would divide by zero. A reversed range works too: from 10 to 0, value 4 gives 0.6.
float Slider::NormalizedValue() const { return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue); }

bool Slider::FillsFromRight() { return Screen::RightToLeft(); }

void Slider::DragTo(Vector2 p) {
  if (!interactable || !Object()->Rect()) return;
  const Rect r = Object()->Rect()->WorldRect();
  if (r.w <= 0) return;
  float t = std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f);
  // On a track at x 100 with width 200, a point at 150 gives 0.25, or 0.75 when mirrored; over 0
  // to 10 that is 7.5, rounded to 8 for whole numbers.
  if (FillsFromRight()) t = 1 - t;
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::Declare(TypeBuilder<Slider>& t) {
  t.Field("minValue", &Slider::minValue).Field("maxValue", &Slider::maxValue).Field("wholeNumbers", &Slider::wholeNumbers);
  t.Field("interactable", &Slider::interactable).Field("onValueChanged", &Slider::onValueChanged).Field("onRelease", &Slider::onRelease);
  t.Custom(
      "value",
      [](Slider& s, const nlohmann::json& j, FieldContext& ctx) {
        float v = 0;
        codec::Codec<float>::Set(v, j, ctx);
        s.SetValueWithoutNotify(v);
      },
      [](const Slider& s) { return nlohmann::json(s.Value()); });
}

DRESSUP_REGISTER(Slider)

}  // namespace platform
