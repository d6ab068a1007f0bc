#include "platform/device/AndroidBridge.h"

#include <utility>

#include "platform/core/ProcessState.h"
#include "platform/device/UnavailableAndroidBridge.h"

namespace platform {
namespace {

std::unique_ptr<AndroidBridge>& Installed() {
  static std::unique_ptr<AndroidBridge> installed;
  return installed;
}
const bool kRegistered = ProcessState::Register("AndroidBridge", [] { Installed().reset(); });

}  // namespace

AndroidBridge& AndroidBridge::Current() {
  static UnavailableAndroidBridge standIn;
  return Installed() ? *Installed() : standIn;
}

// Assigning destroys the bridge installed before, which leaves references to it dangling.
void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) { Installed() = std::move(bridge); }

}  // namespace platform
