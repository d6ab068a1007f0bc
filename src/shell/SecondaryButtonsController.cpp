/*
 * Moves a scroll view's content up or down by a set distance per button press. A press stops the
 * view's own motion, fixes the direction and a clamped target in FinalPos, and raises canMove;
 * Update then advances the content each frame and lowers canMove on arrival. While canMove is set,
 * further presses are ignored, so a running move keeps its target.
 */
#include "shell/SecondaryButtonsController.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/engine/RectTransform.h"
#include "shell/ClickBinding.h"

namespace shell {

SecondaryButtonsController* SecondaryButtonsController::instance = nullptr;

namespace {
// A missing object or rect counts as height 0, which lets DownPressed work without a scroll view.
float DeclaredHeightOf(const platform::GameObject* o) { return o && o->Rect() ? o->Rect()->DeclaredHeight() : 0.0f; }
}  // namespace

void SecondaryButtonsController::Awake() {
  instance = this;
  ClickBinding::Add(Up, this, &SecondaryButtonsController::UpPressed, "SecondaryButtonsController.Up");
  ClickBinding::Add(Down, this, &SecondaryButtonsController::DownPressed, "SecondaryButtonsController.Down");
}

void SecondaryButtonsController::OnDestroy() {
  // An older controller destroyed after a newer one has awoken must not clear the newer one's
  // pointer.
  if (instance == this) instance = nullptr;
}

void SecondaryButtonsController::StopInertia() {
  // Motion left over from a drag would otherwise go on shifting the content while Update moves it.
  if (Scroll) Scroll->StopMovement();
}

void SecondaryButtonsController::UpPressed() {
  if (canMove || !content) return;
  StopInertia();
  Direction = Directions::Up;
  canMove = true;
  // From y 900 the target is 398; from 300 it would be -202, so it is held at the top, 0.
  FinalPos = std::max(content->LocalPosition().y - AmountToMove, 0.0f);
}

void SecondaryButtonsController::DownPressed() {
  if (canMove || !content) return;
  // Worked out at each press, so a change in the content's height is taken into account. Content
  // of 1600 in a view of 1000 gives 658, and a press at y 400 then ends at 658 instead of 902.
  TopMostValue = DeclaredHeightOf(content) - DeclaredHeightOf(Scroll ? Scroll->Object() : nullptr) + kBottomMargin;
  StopInertia();
  Direction = Directions::Down;
  FinalPos = std::min(content->LocalPosition().y + AmountToMove, TopMostValue);
  canMove = true;
}

void SecondaryButtonsController::Update() {
  if (!canMove) return;
  // Ends the move if the content reference has been cleared since the press; otherwise canMove
  // would stay set and block later presses.
  if (!content) {
    canMove = false;
    return;
  }
  const float dt = platform::Time::DeltaTime();
  platform::Vector3 p = content->LocalPosition();
  const bool down = Direction == Directions::Down;
  Step = down ? kSpeed * dt : -kSpeed * dt;
  // A step that would pass the target lands on it instead: at y 490 with target 502, a 16-unit
  // step would reach 506, so y becomes 502. A step that lands exactly on the target leaves canMove
  // set, and the next frame ends the move.
  if (down ? p.y + Step > FinalPos : p.y + Step < FinalPos) {
    p.y = FinalPos;
    canMove = false;
  } else {
    p.y = p.y + Step;
  }
  content->SetLocalPosition(p);
}

void SecondaryButtonsController::Declare(platform::TypeBuilder<SecondaryButtonsController>& t) {
  t.Field("Direction", &SecondaryButtonsController::Direction)
      .Field("Up", &SecondaryButtonsController::Up)
      .Field("Down", &SecondaryButtonsController::Down)
      .Field("content", &SecondaryButtonsController::content)
      .Field("canMove", &SecondaryButtonsController::canMove)
      .State("AmountToMove", &SecondaryButtonsController::AmountToMove)
      .State("MaxValue", &SecondaryButtonsController::MaxValue)
      .Field("Step", &SecondaryButtonsController::Step)
      .Field("FinalPos", &SecondaryButtonsController::FinalPos)
      .Field("TopMostValue", &SecondaryButtonsController::TopMostValue)
      .Field("Scroll", &SecondaryButtonsController::Scroll);
  t.Static("instance", &instance);
}

DRESSUP_REGISTER(SecondaryButtonsController)

}  // namespace shell
