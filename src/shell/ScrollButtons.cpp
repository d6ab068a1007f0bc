/*
 * Moves a scroll bar by one step per click and switches the pair of arrow buttons to match.
 */
#include "shell/ScrollButtons.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/GameObject.h"

namespace shell {

void ScrollButtons::MoveBy(float delta, float end) {
  // Checked before anything changes, so a throw leaves the bar and both buttons as they were.
  if (!Target || !TheOtherButton) throw std::logic_error(kSetupError);
  const float value = std::clamp(Target->Value() + delta, 0.0f, 1.0f);
  Target->SetValue(value);
  // Exact comparison works because clamping returns the bound itself: 0.95 + 0.1 becomes exactly
  // 1.
  if (auto* own = Object()->GetComponent<platform::Button>()) own->interactable = value != end;
  TheOtherButton->interactable = true;
}

void ScrollButtons::Increment() { MoveBy(Step, 1.0f); }

void ScrollButtons::Decrement() { MoveBy(-Step, 0.0f); }

void ScrollButtons::Declare(platform::TypeBuilder<ScrollButtons>& t) {
  t.Field("Target", &ScrollButtons::Target).Field("TheOtherButton", &ScrollButtons::TheOtherButton).Field("Step", &ScrollButtons::Step);
  t.Handler("Increment", &ScrollButtons::Increment).Handler("Decrement", &ScrollButtons::Decrement);
}

DRESSUP_REGISTER(ScrollButtons)

}  // namespace shell
