// A scroll view: its own rect is the window that clips, `content` is the element that moves. Dragging
// moves the content (within its bounds) and lets it glide on release; a press on the view (a button in
// it included) or StopMovement ends the glide.
// Content position convention: vertical offset is the content's anchored y (0 = top, growing as the
// content moves up to show later items); horizontal offset is minus its anchored x.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Scrollbar.h"

namespace platform {

class ScrollRect : public Behaviour {
 public:
  GameObject* content = nullptr;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  // A scroll bar that follows the content and moves it when the player (or code) changes its value.
  Scrollbar* verticalScrollbar = nullptr;

  Vector2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  bool ClipsChildren() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEventData&) override { StopMovement(); }
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData&) override { dragging_ = false; }
  void Update() override;

  static void Declare(TypeBuilder<ScrollRect>& t);

 private:
  void MoveBy(Vector2 delta);
  void SyncScrollbar();
  float MaxOffset() const;
  Vector2 velocity_{};
  float syncedValue_ = -1;
  bool dragging_ = false;
};

}  // namespace platform
