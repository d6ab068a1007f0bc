// Up and down buttons that move a scroll view's content by a fixed distance at a fixed speed,
// stopping exactly at the target and never past the top (0) or the lowest point (TopMostValue).
// Presses while a move runs are ignored.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace shell {

class SecondaryButtonsController : public platform::Behaviour {
 public:
  enum class Directions { Up = 0, Down = 1 };

  // Layout units per second of a move.
  static constexpr float kSpeed = 1000.0f;
  // Added to the content's reach below the view, so the last row clears the bottom edge.
  static constexpr float kBottomMargin = 58.0f;

  // The most recently created controller.
  static SecondaryButtonsController* instance;

  Directions Direction = Directions::Up;
  platform::Button* Up = nullptr;
  platform::Button* Down = nullptr;
  // The scroll view's content element.
  platform::GameObject* content = nullptr;
  // A move is running.
  bool canMove = false;
  // This frame's movement.
  float Step = 0;
  // The local y at which the running move ends.
  float FinalPos = 0;
  // The largest local y the content may reach, computed at each down-press.
  float TopMostValue = 0;
  platform::ScrollRect* Scroll = nullptr;

  // Registers the two press handlers.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Declare(platform::TypeBuilder<SecondaryButtonsController>& t);

 private:
  void UpPressed();
  void DownPressed();
  void StopInertia();

  float AmountToMove = 502;
  float MaxValue = 0;
};

}  // namespace shell
