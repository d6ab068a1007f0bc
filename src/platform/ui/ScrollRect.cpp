/*
 * Moves a content element behind a fixed window. Drags shift it through MoveBy and record a
 * velocity, which Update uses to glide after release, slowing down each frame. SyncScrollbar runs
 * first in Update and ties an optional bar to the content in whichever direction changed.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace platform {

void ScrollRect::MoveBy(Vector2 delta) {
  if (!content || !content->Rect() || !Object()->Rect()) return;
  RectTransform* c = content->Rect();
  const Vector2 window = Object()->Rect()->RectSize();
  const Vector2 size = c->RectSize();
  Vector2 p = c->AnchoredPosition();
  // Content 1000 high in a window of 400 may sit from 0 to 600; content smaller than the window is
  // pinned at 0. The horizontal range is the same but negative.
  if (vertical) p.y = std::clamp(p.y + delta.y, 0.0f, std::max(0.0f, size.y - window.y));
  if (horizontal) p.x = std::clamp(p.x + delta.x, -std::max(0.0f, size.x - window.x), 0.0f);
  c->SetAnchoredPosition(p);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  dragging_ = true;
  MoveBy(e.delta);
  // The floor avoids dividing by zero. A move of 8 units in 0.016 s gives 500 units per second.
  const float dt = std::max(Time::DeltaTime(), 1e-3f);
  velocity_ = {horizontal ? e.delta.x / dt : 0, vertical ? e.delta.y / dt : 0};
}

float ScrollRect::MaxOffset() const {
  if (!content || !content->Rect() || !Object()->Rect()) return 0;
  return std::max(0.0f, content->Rect()->RectSize().y - Object()->Rect()->RectSize().y);
}

// Keeps the bar and the content in step: a value changed since the last frame moves the content,
// otherwise the bar shows where the content is (it may have been moved by a drag or by code).
void ScrollRect::SyncScrollbar() {
  if (!verticalScrollbar || !content || !content->Rect()) return;
  RectTransform* c = content->Rect();
  const float max = MaxOffset();
  // A negative syncedValue_ means no sync has happened yet, so the first pass takes the content's
  // position instead of the bar's value.
  if (syncedValue_ >= 0 && verticalScrollbar->Value() != syncedValue_) {
    Vector2 p = c->AnchoredPosition();
    p.y = verticalScrollbar->Value() * max;
    c->SetAnchoredPosition(p);
    // Otherwise the glide would pull the content away from where the bar put it.
    StopMovement();
  } else {
    verticalScrollbar->SetValueWithoutNotify(max > 0 ? std::clamp(c->AnchoredPosition().y / max, 0.0f, 1.0f) : 0.0f);
  }
  // Read back after the bar's clamping, so the next comparison sees only changes made from
  // outside.
  syncedValue_ = verticalScrollbar->Value();
}

void ScrollRect::Update() {
  SyncScrollbar();
  if (dragging_ || !inertia) return;
  // The decay never quite reaches zero, so slow movement is cut off here.
  if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) {
    velocity_ = {};
    return;
  }
  const float dt = Time::DeltaTime();
  MoveBy({velocity_.x * dt, velocity_.y * dt});
  // Raising to dt makes the slowdown independent of frame rate: at 0.135, half a second keeps
  // about 0.37.
  const float keep = std::pow(decelerationRate, dt);
  velocity_ = {velocity_.x * keep, velocity_.y * keep};
}

void ScrollRect::Declare(TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content).Field("horizontal", &ScrollRect::horizontal).Field("vertical", &ScrollRect::vertical);
  t.Field("inertia", &ScrollRect::inertia).Field("decelerationRate", &ScrollRect::decelerationRate);
  t.Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
}

DRESSUP_REGISTER(ScrollRect)

}  // namespace platform
