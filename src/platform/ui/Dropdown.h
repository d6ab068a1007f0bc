// A dropdown with text entries. Setting the value notifies the change listeners when it changes.
// Tapping it opens its list (drawn over everything, below the box, scrollable by dragging); the open
// list takes every pointer event until an entry is picked or the player taps outside it.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace platform {

class Dropdown : public Behaviour {
 public:
  std::vector<std::string> options;
  bool interactable = true;
  int visibleEntries = 6;
  Event<int> onValueChanged;

  int Value() const { return value_; }
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void AddOptions(const std::vector<std::string>& entries);
  void ClearOptions();
  // Keeps the first `count` entries.
  void TruncateOptions(std::size_t count);
  std::string ShownText() const;

  // Where a closed box's words go and how big they are, as the drawer draws them: at kCaptionSize of
  // the box's height, from a quarter of its height in, up to the arrow (a box drawn over a picture has
  // its arrow in the right two fifths of the picture; a plain box one as wide as its height).
  static constexpr float kCaptionSize = 0.45f;
  static float CaptionRoom(const Rect& box, bool onPicture);
  // The size the words of `width` (measured at kCaptionSize of the height) are drawn at: smaller
  // when they are wider than the room.
  static float CaptionSize(const Rect& box, bool onPicture, float width);

  bool Expanded() const { return expanded_; }
  void Show();
  void Hide();
  // Geometry of the open list on the canvas (origin bottom-left).
  Rect ListRect() const;
  Rect EntryRect(int index) const;  // may lie outside ListRect when scrolled away
  float EntryHeight() const;
  float ScrollOffset() const { return scroll_; }

  bool HandlesPointer() const override { return true; }
  bool Interactable() const override { return interactable; }
  void OnPointerClick(const PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnDisable() override { Hide(); }
  void OnDestroy() override { Hide(); }

  static void Declare(TypeBuilder<Dropdown>& t);

 private:
  int Clamp(int v) const;
  int value_ = 0;
  bool expanded_ = false;
  bool draggedList_ = false;
  float scroll_ = 0;
  Vector2 downAt_{};
};

}  // namespace platform
