// An arrow button that moves a scroll bar by a fixed fraction. Its own button goes non-interactable at
// the end it moves towards; the partner button (moving the other way) is made interactable again.
// Increment and Decrement are bound in the scene to the click of the button on the same object.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"

namespace shell {

class ScrollButtons : public platform::Behaviour {
 public:
  static constexpr const char* kSetupError = "Setup ScrollbarIncrementer first!";

  platform::Scrollbar* Target = nullptr;
  platform::Button* TheOtherButton = nullptr;
  float Step = 0.1f;

  // Both throw std::logic_error(kSetupError) when the scroll bar or the partner is not set.
  void Increment();
  void Decrement();

  static void Declare(platform::TypeBuilder<ScrollButtons>& t);

 private:
  // Moves the bar by delta (clamped to 0..1); the own button stays usable unless the bar reached `end`.
  void MoveBy(float delta, float end);
};

}  // namespace shell
