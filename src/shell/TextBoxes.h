// A timed sequence of three text panels: each of the first two stays Timer seconds, plays its
// "TextClose" state for 0.8 s and gives way to the next; the third stays on screen. The third can
// wait for the thing it speaks of (the next button): it shows only once that object is up.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace shell {

class TextBoxes : public platform::Behaviour {
 public:
  // Length of the closing animation of a panel, in seconds.
  static constexpr float kCloseSeconds = 0.8f;

  platform::GameObject* Text1 = nullptr;
  platform::GameObject* Text2 = nullptr;
  platform::GameObject* Text3 = nullptr;
  // Text3 waits until this object is active in hierarchy (none: it does not wait).
  platform::GameObject* Text3After = nullptr;
  // How long each panel stays, in seconds.
  float Timer = 3;

  // Starts the sequence (once per start of the object).
  void Start() override;

  static void Declare(platform::TypeBuilder<TextBoxes>& t);

 private:
  platform::Routine RunText();
};

}  // namespace shell
