// The current girl's speech bubble (her picture, and her words on it in the player's language, in the
// child label "Words"), with a reset button beside it that shows only while her look has
// at least one item chosen.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace shell {

class Message : public platform::Behaviour {
 public:
  float timer = 3;
  // The reset button next to the bubble.
  platform::GameObject* buttonReset = nullptr;

  void Start() override;

  // Updates the reset button, plays the bubble's "Text" state and shows the current girl's bubble.
  void ShowMessage();
  // Shows the reset button exactly when the live look has something chosen.
  void CheckReset();

  // The bubble picture of character index cc, or "" for an index that is no character.
  static std::string BubblePath(int cc);
  // What character index cc says, in English (the catalogue's key), or "" for no character.
  static std::string Line(int cc);
  static constexpr const char* kWords = "Words";

  static void Declare(platform::TypeBuilder<Message>& t);

 private:
  void PlayText();
};

}  // namespace shell
