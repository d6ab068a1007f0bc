#include "shell/TextBoxes.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"

namespace shell {
namespace {
void PlayClose(platform::GameObject* panel) {
  if (auto* animator = panel ? panel->GetComponent<platform::Animator>() : nullptr) animator->Play("TextClose");
}
}  // namespace

void TextBoxes::Start() {
  // The buttons may outlive this behaviour (they are other objects); a press then does nothing.
  const auto listen = [this](const std::vector<platform::GameObject*>& buttons, bool TextBoxes::*flag) {
    for (platform::GameObject* o : buttons)
      if (auto* button = o ? o->GetComponent<platform::Button>() : nullptr)
        button->onClick.AddListener(WhileAlive([this, flag] { this->*flag = true; }));
  };
  listen(Until1, &TextBoxes::done1_);
  listen(Until2, &TextBoxes::done2_);
  platform::SetShown(Hand, false);
  StartRoutine(RunText());
}

platform::Routine TextBoxes::RunText() {
  // Each of the first two hints shows, waits for her (or for its time), closes and gives way; one she
  // has done already before it shows (she tried an item on before the second) is passed over.
  for (int hint = 1; hint <= 2; ++hint) {
    platform::GameObject* text = hint == 1 ? Text1 : Text2;
    if (!Until(hint).empty() && Done(hint)) continue;
    platform::SetShown(text, true);
    current_ = hint;
    if (Until(hint).empty()) co_await platform::WaitForSeconds{Timer};
    while (!Done(hint)) co_await platform::NextFrame{};
    PlayClose(text);
    current_ = 0;
    co_await platform::WaitForSeconds{kCloseSeconds};
    platform::SetShown(text, false);
  }
  while (Text3After && !Text3After->ActiveInHierarchy()) co_await platform::NextFrame{};
  platform::SetShown(Text3, true);
  current_ = 3;
}

void TextBoxes::Update() {
  tapClock_ += platform::Time::DeltaTime();
  // Once the next button is up (she has chosen something), the earlier hints are past: the one
  // that shows her the way on comes at once, whatever she was shown before.
  if (current_ != 3 && Text3After && Text3After->ActiveInHierarchy() && !(Until1.empty() && Until2.empty())) {
    StopAllRoutines();
    platform::SetShown(Text1, false);
    platform::SetShown(Text2, false);
    platform::SetShown(Text3, true);
    current_ = 3;
  }
  PlaceHand();
}

void TextBoxes::PlaceHand() {
  if (!Hand || !Hand->Rect()) return;
  const std::size_t index = static_cast<std::size_t>(current_ - 1);
  platform::GameObject* target = current_ > 0 && index < Points.size() ? Points[index] : nullptr;
  const bool shown = target && target->ActiveInHierarchy() && target->Rect() && Hand->Parent() && Hand->Parent()->Rect();
  if (Hand->ActiveSelf() != shown) Hand->SetActive(shown);
  if (!shown) return;
  const platform::Rect aim = target->Rect()->WorldRect();
  const platform::Vector2 size = Hand->Rect()->RectSize();
  // A hand drawn mirrored (a right-to-left layout) has its fingertip and its side turned round.
  bool mirrored = false;
  Hand->Rect()->WorldRect(&mirrored);
  const float side = mirrored ? -1.0f : 1.0f;
  // The tap: the hand hovers a little below and to the side, comes down onto the target at the
  // middle of each beat, pressing (a touch smaller), and lifts again.
  const float phase = std::fmod(tapClock_, kTapSeconds) / kTapSeconds;
  const float lift = 0.5f + 0.5f * std::cos(phase * 6.2831853f);  // 1 up, 0 down
  const float hover = size.y * 0.25f * lift;
  const float press = 1.0f - 0.1f * (1.0f - lift);
  const float tipX = aim.x + aim.w / 2, tipY = aim.y + aim.h / 2;
  // The fingertip's offset from the hand's centre (y up on the canvas).
  const float dx = side * (0.5f - kFingerX) * size.x * press, dy = (kFingerY - 0.5f) * size.y * press;
  // The hand's pivot is its middle: that is where it goes, as the screen shows it.
  Hand->SetWorldPosition({tipX + dx + side * hover * 0.4f, tipY + dy - hover, 0});
  Hand->SetLocalScale({press, press, 1});
}

void TextBoxes::Declare(platform::TypeBuilder<TextBoxes>& t) {
  t.Field("Text1", &TextBoxes::Text1)
      .Field("Text2", &TextBoxes::Text2)
      .Field("Text3", &TextBoxes::Text3)
      .Field("Text3After", &TextBoxes::Text3After)
      .Field("Timer", &TextBoxes::Timer);
  t.Field("Until1", &TextBoxes::Until1)
      .Field("Until2", &TextBoxes::Until2)
      .Field("Hand", &TextBoxes::Hand)
      .Field("Points", &TextBoxes::Points);
  t.Custom("hint", nullptr, [](const TextBoxes& x) { return nlohmann::json(x.Current()); });
}

DRESSUP_REGISTER(TextBoxes)

}  // namespace shell
