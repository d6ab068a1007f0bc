#include "platform/engine/RectTransform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace platform {

Vector2 RectTransform::AnchoredPosition() const {
  auto p = Object()->LocalPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  auto lp = Object()->LocalPosition();
  Object()->SetLocalPosition({p.x, p.y, lp.z});
}

bool RectTransform::Mirrored() const { return mirror != Mirror::None && Screen::RightToLeft(); }

// A flipped rect keeps its pivot: its mirrored scale turns it (and its children's places) about it.
Vector2 RectTransform::ShownPivot() const { return mirror == Mirror::Place && Mirrored() ? Vector2{1 - pivot.x, pivot.y} : pivot; }

Rect RectTransform::ParentLocalRect(const GameObject* object) {
  const GameObject* parent = object->Parent();
  // A root stands on the screen's frame: the reference canvas grown to the safe area's edges.
  if (!parent) return Screen::Layout().frame;
  const RectTransform* pr = parent->Rect();
  if (!pr) return {0, 0, 0, 0};
  const Vector2 size = pr->RectSize();
  const Vector2 pivotShown = pr->ShownPivot();
  return {-size.x * pivotShown.x, -size.y * pivotShown.y, size.x, size.y};
}

Vector2 RectTransform::RectSize() const {
  const Rect parent = ParentLocalRect(Object());
  // On the 1080-wide canvas, anchors 0 to 1 with sizeDelta.x = -80 give a width of 1000.
  return {parent.w * (anchorMax.x - anchorMin.x) + sizeDelta.x, parent.h * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vector2 RectTransform::LocalPivotPosition() const {
  const Rect parent = ParentLocalRect(Object());
  const float ay = parent.y + parent.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
  const Vector2 anchored = AnchoredPosition();
  // Mirrored, the design's point at a fraction f of the parent's width stands at 1 - f of it, and
  // its horizontal offset turns round: the whole placement is the design's mirror image.
  const float fx = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  if (Mirrored()) return {parent.x + parent.w * (1 - fx) - anchored.x, ay + anchored.y};
  return {parent.x + parent.w * fx + anchored.x, ay + anchored.y};
}

Rect RectTransform::WorldRect(bool* mirroredX, bool* mirroredY) const {
  const Vector3 origin = Object()->WorldPosition();
  const Vector2 scale = Object()->WorldScale();
  const Vector2 size = RectSize();
  const Vector2 pivotShown = ShownPivot();
  const float x0 = origin.x + scale.x * (-size.x * pivotShown.x);
  const float x1 = origin.x + scale.x * (size.x * (1 - pivotShown.x));
  const float y0 = origin.y + scale.y * (-size.y * pivot.y);
  const float y1 = origin.y + scale.y * (size.y * (1 - pivot.y));
  if (mirroredX) *mirroredX = scale.x < 0;
  if (mirroredY) *mirroredY = scale.y < 0;
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

DRESSUP_REGISTER(RectTransform)

}  // namespace platform
