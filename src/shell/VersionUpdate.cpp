/*
 * Fills the version label once at start, then decides on every tick whether it is visible.
 */
#include "shell/VersionUpdate.h"

#include "platform/device/Application.h"
#include "platform/ui/Text.h"

namespace shell {

void VersionUpdate::Start() {
  if (auto* label = Object()->GetComponent<platform::Text>()) label->text = "V:" + platform::Application::Version();
  // Settles visibility at once, so the label need not wait for its first tick.
  Update();
}

void VersionUpdate::Update() {
  if (!shownBy) return;
  if (auto* label = Object()->GetComponent<platform::Text>()) label->SetEnabled(!shownBy->ActiveInHierarchy());
}

void VersionUpdate::Declare(platform::TypeBuilder<VersionUpdate>& t) { t.Field("shownBy", &VersionUpdate::shownBy); }

DRESSUP_REGISTER(VersionUpdate)

}  // namespace shell
