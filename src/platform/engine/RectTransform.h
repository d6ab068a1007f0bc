// UI layout rectangle: anchors, pivot, anchored position and size delta, as a UI toolkit has them.
// The anchored position is the object's local position (x, y). Sizes and positions are in the
// reference canvas's units (1080 x 1920, origin at the bottom-left, y up); a root's parent is the
// screen's frame, which on a screen of another shape reaches beyond the reference canvas.
#pragma once
#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace platform {

// How a rect stands in a layout that reads right to left (Screen::RightToLeft): as designed, mirrored
// in its parent (its anchors, pivot and anchored position taken about the parent's middle, so a back
// button in the top-left corner stands in the top-right one), or mirrored and drawn mirrored as well
// (an arrow then points the other way; its children mirror with it, words stay readable). Mark a
// rect or its parent, never both: two mirrors put it back as designed.
enum class Mirror { None, Place, Flip };

class RectTransform : public Component {
 public:
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  // The fields above are the design, read left to right; `mirror` says what a right-to-left layout
  // makes of them. Everything below (and the hit test, drawing and the driver) works on the rect
  // as it stands.
  Mirror mirror = Mirror::None;

  // It stands mirrored now (marked, and the layout reads right to left).
  bool Mirrored() const;
  // It is drawn mirrored now by its own mark (a negative scale mirrors as well: WorldRect tells both).
  bool Flipped() const { return mirror == Mirror::Flip && Mirrored(); }
  // The pivot in the rect's own frame as it stands: the design's, or its mirror image (a flipped
  // rect keeps the design's, its mirrored scale turning the rect about it).
  Vector2 ShownPivot() const;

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
