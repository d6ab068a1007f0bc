/*
 * Binds one click handler in Start and fetches the address from SoundManager only at the click, so
 * an address changed in between is the one opened. The choice of handler is fixed at Start, while
 * OpenLink reads Select again to pick its page. The string members are just the latest copies.
 */
#include "shell/GoToLink.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/Application.h"
#include "shell/ClickBinding.h"
#include "shell/SoundManager.h"

namespace shell {

void GoToLink::Start() {
  ClickBinding::Add(Object(), this, Select == Links::Rating ? &GoToLink::OpenRateLink : &GoToLink::OpenLink, "GoToLink");
}

void GoToLink::OpenLink() {
  LinkMore = SoundManager::LinkMore;
  LinkPolicy = SoundManager::LinkPolicy;
  // Rating matches neither branch, so nothing opens if Select became Rating after Start.
  if (Select == Links::More) platform::Application::OpenURL(LinkMore);
  else if (Select == Links::Policy) platform::Application::OpenURL(LinkPolicy);
}

void GoToLink::OpenRateLink() {
  LinkRate = SoundManager::LinkRate;
  if (platform::Application::Platform() != platform::RuntimePlatform::Android) {
    // No Android to hand a view intent to: the player still expects the store page.
    platform::Application::OpenURL(LinkRate);
    return;
  }
  using Returns = platform::AndroidBridge::Returns;
  // Builds the equivalent of new Intent(ACTION_VIEW, Uri.parse(LinkRate)) and starts it from the
  // current activity. An exception in any of these steps ends in the log, with no second attempt
  // through OpenURL.
  try {
    platform::AndroidBridge& bridge = platform::AndroidBridge::Current();
    auto uri = bridge.CallStatic("android.net.Uri", "parse", Returns::Object("android.net.Uri"), {LinkRate});
    auto action = bridge.GetStatic("android.content.Intent", "ACTION_VIEW", Returns::Object("java.lang.String"));
    auto intent = bridge.New("android.content.Intent", {action, uri});
    bridge.Call(bridge.CurrentActivity(), "startActivity", Returns::Void(), {intent});
  } catch (const std::exception& e) {
    platform::Debug::Log(std::string("GoToLink: opening the store page failed: ") + e.what());
  }
}

void GoToLink::Declare(platform::TypeBuilder<GoToLink>& t) {
  t.Field("Select", &GoToLink::Select)
      .State("LinkRate", &GoToLink::LinkRate)
      .State("LinkMore", &GoToLink::LinkMore)
      .State("LinkPolicy", &GoToLink::LinkPolicy);
}

DRESSUP_REGISTER(GoToLink)

}  // namespace shell
