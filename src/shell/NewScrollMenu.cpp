/*
 * Glides a list inside its window for a set time after an arrow press. Start turns the speed into
 * layout units and binds the arrows; a press only sets the state through BeginGlide, and Update
 * does the moving, one Glide step per frame. Update then sets both arrows from the room left.
 * Move, Up and Timer carry a glide from frame to frame, while the rects are looked up again each
 * time.
 */
#include "shell/NewScrollMenu.h"

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "shell/ClickBinding.h"

namespace shell {
namespace {
// Both helpers pass null through, so FindLayout can chain lookups and test the results once at the
// end.
platform::GameObject* ChildOf(platform::GameObject* o, std::size_t index) { return o ? o->ChildOrNull(index) : nullptr; }
platform::RectTransform* RectOf(platform::GameObject* o) { return o ? o->Rect() : nullptr; }
}  // namespace

std::optional<NewScrollMenu::Layout> NewScrollMenu::FindLayout() const {
  platform::GameObject* window = ChildOf(Object(), 0);
  platform::GameObject* list = ChildOf(window, 0);
  Layout layout{RectOf(window), RectOf(list), RectOf(ChildOf(window, 1)), RectOf(ChildOf(list, 0))};
  // All four rects or nothing: callers can use each of them without further null checks.
  if (!layout.window || !layout.list || !layout.extent || !layout.firstItem) return std::nullopt;
  return layout;
}

void NewScrollMenu::Start() {
  if (auto layout = FindLayout()) {
    ChenarH = layout->firstItem->DeclaredHeight();
  } else {
    platform::Debug::Log("NewScrollMenu: '" + Object()->Path() +
                         "' needs a window (child 0) holding the list and the extent, and a first item in the list");
  }
  ClickBinding::Add(ButtonNext, this, &NewScrollMenu::NextItems, "NewScrollMenu.ButtonNext");
  ClickBinding::Add(ButtonPrev, this, &NewScrollMenu::PrevItems, "NewScrollMenu.ButtonPrev");
  // Turns item heights per second into layout units per second: 2 with a 150-unit item becomes
  // 300. It overwrites the field, so running it twice would multiply by the height again.
  procMove = procMove * ChenarH;
}

void NewScrollMenu::BeginGlide(bool up, platform::Button* other) {
  // A press during a running glide is dropped, so glides neither stack up nor reverse midway.
  if (Timer > 0) return;
  Move = true;
  Up = up;
  Timer = TimerStart;
  if (other) other->interactable = true;
}

void NewScrollMenu::NextItems() { BeginGlide(false, ButtonPrev); }

void NewScrollMenu::PrevItems() { BeginGlide(true, ButtonNext); }

bool NewScrollMenu::Glide(const Layout& layout, float dt) {
  // A glide ends on the frame after its time has run out, and true lets that frame's arrow update
  // go ahead.
  if (Timer <= 0) {
    Move = false;
    return true;
  }
  const float W = layout.window->RectHeight();
  const float E = layout.extent->RectHeight();
  // Towards the end the room is checked before the step, so the list may overshoot by one step;
  // towards the top the step is checked ahead, so the offset never goes below 0.
  if (Up ? layout.ListY() - procMove * dt < 0 : E - layout.ListY() - W < 0) {
    // With no room left, clearing the timer makes the next frame end the glide and refresh the
    // arrows. For a 1000-unit list in a 400-unit window, a list at 595 with a step of 10 moves to
    // 605, and the following frame stops here.
    Timer = 0;
    return false;
  }
  layout.SetListY(Up ? layout.ListY() - procMove * dt : layout.ListY() + procMove * dt);
  Timer = Timer - dt;
  return true;
}

void NewScrollMenu::Update() {
  const auto layout = FindLayout();
  if (!layout) return;
  const float dt = platform::Time::DeltaTime();
  if (Move && !Glide(*layout, dt)) return;
  const float W = layout->window->RectHeight();
  const float E = layout->extent->RectHeight();
  // The same tests as in Glide, so an arrow goes off where a glide that way would be refused. In
  // the 1000 and 400 case the next arrow is still on at exactly 600.
  if (ButtonNext) ButtonNext->interactable = E - layout->ListY() - W >= 0;
  // Looks one step of this frame ahead: at 300 units per second and 0.02 seconds the step is 6, so
  // an offset of 4 already turns the arrow off.
  if (ButtonPrev) ButtonPrev->interactable = layout->ListY() - procMove * dt >= 0;
}

void NewScrollMenu::ResetPozition() {
  if (!Vertical) return;
  if (auto layout = FindLayout()) layout->SetListY(0);
}

void NewScrollMenu::Declare(platform::TypeBuilder<NewScrollMenu>& t) {
  t.Field("procMove", &NewScrollMenu::procMove)
      .Field("Vertical", &NewScrollMenu::Vertical)
      .State("ChenarH", &NewScrollMenu::ChenarH)
      .State("Move", &NewScrollMenu::Move)
      .State("Up", &NewScrollMenu::Up)
      .Field("TimerStart", &NewScrollMenu::TimerStart)
      .State("Timer", &NewScrollMenu::Timer)
      .Field("ButtonNext", &NewScrollMenu::ButtonNext)
      .Field("ButtonPrev", &NewScrollMenu::ButtonPrev);
  t.Handler("ResetPozition", &NewScrollMenu::ResetPozition);
}

DRESSUP_REGISTER(NewScrollMenu)

}  // namespace shell
