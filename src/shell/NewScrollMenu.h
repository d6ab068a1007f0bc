// A vertical list in a window that glides for a set time at a set speed per arrow press. The arrows
// are interactable only while there is room to move that way.
// Layout under its object: child 0 is the window (its rect height is the visible height); the window's
// child 0 is the list, whose anchored y is the scroll offset (0 at the top, growing as later items come
// into view), and its child 1 the extent element, whose rect height is the list's full height; the
// list's child 0 is the first item, whose declared height is the unit of the speed.
#pragma once
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"

namespace shell {

class NewScrollMenu : public platform::Behaviour {
 public:
  // Set in the scene in item heights per second; from the start on, in layout units per second.
  float procMove = 1;
  bool Vertical = true;
  // Length of one glide in seconds.
  float TimerStart = 0;
  platform::Button* ButtonNext = nullptr;
  platform::Button* ButtonPrev = nullptr;

  void Start() override;
  void Update() override;

  static void Declare(platform::TypeBuilder<NewScrollMenu>& t);

 private:
  // The rects the menu works on, looked up afresh each time.
  struct Layout {
    platform::RectTransform* window;
    platform::RectTransform* list;
    platform::RectTransform* extent;
    platform::RectTransform* firstItem;
    float ListY() const { return list->AnchoredPosition().y; }
    void SetListY(float y) const { list->SetAnchoredPosition({list->AnchoredPosition().x, y}); }
  };

  void NextItems();
  void PrevItems();
  // Back to the top of the list (vertical menus only).
  void ResetPozition();
  // Nothing when the layout is not as described above.
  std::optional<Layout> FindLayout() const;
  // Begins a glide unless one is running.
  void BeginGlide(bool up, platform::Button* other);
  // One frame of the running glide; false when this frame's button update must be skipped.
  bool Glide(const Layout& layout, float dt);

  float ChenarH = 0;
  bool Move = false;
  bool Up = false;
  float Timer = 0;
};

}  // namespace shell
