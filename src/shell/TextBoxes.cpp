/*
 * Runs one routine that takes three panels through their turns by waiting between steps. Missing
 * panels are skipped, but their waits still run, so the timing holds. With Timer at 3, Text2
 * appears after 3 + 0.8 = 3.8 s and goes at 7.6 s.
 */
#include "shell/TextBoxes.h"

#include "platform/ui/Animator.h"

namespace shell {
namespace {
void PlayClose(platform::GameObject* panel) {
  if (auto* animator = panel ? panel->GetComponent<platform::Animator>() : nullptr) animator->Play("TextClose");
}
void SetActive(platform::GameObject* panel, bool active) {
  if (panel) panel->SetActive(active);
}
}  // namespace

void TextBoxes::Start() { StartRoutine(RunText()); }

platform::Routine TextBoxes::RunText() {
  // Text1 is not switched on here, so it has to be active already to be seen.
  co_await platform::WaitForSeconds{Timer};
  PlayClose(Text1);
  co_await platform::WaitForSeconds{kCloseSeconds};
  SetActive(Text1, false);
  SetActive(Text2, true);
  co_await platform::WaitForSeconds{Timer};
  PlayClose(Text2);
  co_await platform::WaitForSeconds{kCloseSeconds};
  SetActive(Text2, false);
  while (Text3After && !Text3After->ActiveInHierarchy()) co_await platform::NextFrame{};
  SetActive(Text3, true);
  co_await platform::WaitForSeconds{Timer};
}

void TextBoxes::Declare(platform::TypeBuilder<TextBoxes>& t) {
  t.Field("Text1", &TextBoxes::Text1).Field("Text2", &TextBoxes::Text2).Field("Text3", &TextBoxes::Text3).Field("Text3After", &TextBoxes::Text3After).Field("Timer", &TextBoxes::Timer);
}

DRESSUP_REGISTER(TextBoxes)

}  // namespace shell
