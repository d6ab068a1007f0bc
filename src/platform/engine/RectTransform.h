// UI layout rectangle: anchors, pivot, anchored position and size delta, as a UI toolkit has them.
// The anchored position is the object's local position (x, y). Sizes and positions are in the
// reference canvas's units (1080 x 1920, origin at the bottom-left, y up); a root's parent is the
// screen's frame, which on a screen of another shape reaches beyond the reference canvas.
#pragma once
#include "platform/engine/Component.h"
#include "platform/core/Math.h"
#include "platform/engine/Registry.h"

namespace platform {

class RectTransform : public Component {
 public:
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);
  // The size the layout gives the rectangle (anchors stretched over the parent, plus sizeDelta).
  Vector2 RectSize() const;
  float RectHeight() const { return RectSize().y; }
  // The height set on the element itself.
  float DeclaredHeight() const { return sizeDelta.y; }
  // Where the pivot sits in the parent's local coordinates (origin at the parent's pivot).
  Vector2 LocalPivotPosition() const;
  // The rectangle on the canvas (bottom-left origin), scales applied; `mirrored` tells a negative
  // horizontal scale.
  Rect WorldRect(bool* mirroredX = nullptr, bool* mirroredY = nullptr) const;

  // The parent's rectangle in its own local coordinates (origin at its pivot); for roots the screen's
  // frame on the reference canvas (Screen::Layout), so edge anchors follow the real screen edges.
  static Rect ParentLocalRect(const class GameObject* object);

  // Scenes set the rect through an object's "rect" key, not as a component.
  static void Declare(TypeBuilder<RectTransform>&) {}
};

}  // namespace platform
