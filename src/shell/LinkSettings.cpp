/*
 * Keeps one settings object for the whole process, read through Active and replaced whole by Use,
 * and joins its parts into link addresses.
 */
#include "shell/LinkSettings.h"

#include <utility>

#include "platform/core/ProcessState.h"

namespace shell {
namespace {
LinkSettings& InForce() {
  // Built on the first call, so it is ready even for callers that run during static
  // initialisation.
  static LinkSettings settings;
  return settings;
}
const bool kRegistered = platform::ProcessState::Register("LinkSettings", [] { InForce() = LinkSettings{}; });
}  // namespace

std::string LinkSettings::RateAddress(const std::string& packageIdentifier) const {
  return storeHost + "/store/apps/details?id=" + packageIdentifier;
}

std::string LinkSettings::MoreAddress() const { return storeHost + "/store/apps/developer?id=" + developerId; }

std::string LinkSettings::PolicyAddress() const { return privacyPage; }

const LinkSettings& LinkSettings::Active() { return InForce(); }

// Assigns into the same object, so a reference obtained earlier from Active sees the new values.
void LinkSettings::Use(LinkSettings settings) { InForce() = std::move(settings); }

}  // namespace shell
