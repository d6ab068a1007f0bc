/*
 * Fills the label on its own object once at start, replacing the text it had; an object without a
 * label is left alone.
 */
#include "shell/VersionUpdate.h"

#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace shell {

void VersionUpdate::Start() {
  if (auto* label = Object()->GetComponent<platform::Text>()) label->text = "V:" + platform::Application::Version();
}

void VersionUpdate::Declare(platform::TypeBuilder<VersionUpdate>&) {}

DRESSUP_REGISTER(VersionUpdate)

}  // namespace shell
