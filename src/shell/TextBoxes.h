// The dress-up screen's three hints, made to be followed by a child who cannot read yet: each hint
// card has its words, and a hand that taps, again and again, on the very thing to tap (the category
// bar, an item, then Next). A hint gives way when she has done what it asks: the first when she
// presses one of `Until1` (or of `Until2`: she found the items on her own), the second when she
// presses one of `Until2`; without such a list a hint stays Timer seconds, as a plain timed hint.
// Each of the first two plays its "TextClose" state for 0.8 s as it goes. The third shows only once
// `Text3After` (the next button) is up, and then stays; the button coming up while an earlier hint
// is still waiting brings the third at once.
#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace shell {

class TextBoxes : public platform::Behaviour {
 public:
  // Length of the closing animation of a panel, in seconds.
  static constexpr float kCloseSeconds = 0.8f;
  // One tap of the hand: down onto the target and back up, in seconds.
  static constexpr float kTapSeconds = 1.2f;
  // Where the fingertip is in the hand's picture, as fractions from its top-left corner.
  static constexpr float kFingerX = 0.42f, kFingerY = 0.06f;

  platform::GameObject* Text1 = nullptr;
  platform::GameObject* Text2 = nullptr;
  platform::GameObject* Text3 = nullptr;
  // Text3 waits until this object is active in hierarchy (none: it does not wait).
  platform::GameObject* Text3After = nullptr;
  // How long a hint without a list of buttons stays, in seconds.
  float Timer = 3;
  // Buttons whose press means the hint was followed.
  std::vector<platform::GameObject*> Until1;
  std::vector<platform::GameObject*> Until2;
  // The hand, and the three things it taps on (one per hint). The hand's parent must be unscaled
  // and its rect anchored at the parent's centre.
  platform::GameObject* Hand = nullptr;
  std::vector<platform::GameObject*> Points;

  // Listens to the buttons and starts the sequence (once per start of the object).
  void Start() override;
  // Moves the hand over the current hint's target, tapping.
  void Update() override;

  // Which hint is up: 1 to 3, 0 before the third one shows or once no hint is left.
  int Current() const { return current_; }

  static void Declare(platform::TypeBuilder<TextBoxes>& t);

 private:
  platform::Routine RunText();
  void PlaceHand();
  // The buttons hint 1 or 2 waits for.
  const std::vector<platform::GameObject*>& Until(int hint) const { return hint == 1 ? Until1 : Until2; }
  // A hint without buttons to wait for is done once its time is up; the first is also done when she
  // went on to the items.
  bool Done(int hint) const { return Until(hint).empty() || done2_ || (hint == 1 && done1_); }

  int current_ = 0;
  bool done1_ = false, done2_ = false;
  float tapClock_ = 0;
};

}  // namespace shell
