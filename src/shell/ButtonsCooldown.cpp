/*
 * The click handler bound in Start fills the timer and disables the group; Update drains the timer
 * and enables the buttons again, with enabledO telling the two phases apart.
 */
#include "shell/ButtonsCooldown.h"

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "shell/ClickBinding.h"

namespace shell {

void ButtonsCooldown::Start() {
  for (platform::GameObject* o : Butoane) ClickBinding::Add(o, this, &ButtonsCooldown::CoolDown, "ButtonsCooldown.Butoane");
}

void ButtonsCooldown::SetGroupEnabled(bool enabled) {
  // Null entries and objects without a button are skipped.
  for (platform::GameObject* o : Butoane)
    if (auto* button = o ? o->GetComponent<platform::Button>() : nullptr) button->SetEnabled(enabled);
  enabledO = enabled;
}

void ButtonsCooldown::CoolDown() {
  TimeCD = TimeDisabled;
  SetGroupEnabled(false);
}

void ButtonsCooldown::Update() {
  // With TimeDisabled 0.5 and frames of 0.2 s the timer goes 0.3, 0.1, -0.1, so the third update
  // restores the group.
  if (!enabledO && TimeCD > 0) TimeCD = TimeCD - platform::Time::DeltaTime();
  if (TimeCD <= 0 && !enabledO) Restore();
}

void ButtonsCooldown::Restore() { SetGroupEnabled(true); }

void ButtonsCooldown::Declare(platform::TypeBuilder<ButtonsCooldown>& t) {
  t.Field("Butoane", &ButtonsCooldown::Butoane)
      .Field("TimeDisabled", &ButtonsCooldown::TimeDisabled)
      .State("TimeCD", &ButtonsCooldown::TimeCD)
      .State("enabledO", &ButtonsCooldown::enabledO);
}

DRESSUP_REGISTER(ButtonsCooldown)

}  // namespace shell
