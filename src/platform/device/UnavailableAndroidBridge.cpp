/*
 * Answers the bridge calls by throwing: each method here builds a short name for the call and
 * passes it to Refuse, which puts it into a std::runtime_error. The arguments are ignored and do
 * not appear in the message.
 */
#include "platform/device/UnavailableAndroidBridge.h"

#include <stdexcept>

namespace platform {
namespace {

// The noreturn attribute tells the compiler that callers with a result type need no return
// statement after this call.
[[noreturn]] void Refuse(const std::string& call) {
  throw std::runtime_error("The Android bridge is not available on this platform (cannot run " + call + ")");
}

}  // namespace

AndroidBridge::Value UnavailableAndroidBridge::CallStatic(const std::string& className, const std::string& method, const Returns&,
                                                          const std::vector<Value>&) {
  Refuse(className + "." + method);
}

AndroidBridge::Value UnavailableAndroidBridge::GetStatic(const std::string& className, const std::string& field, const Returns&) {
  Refuse(className + "." + field);
}

AndroidBridge::Object UnavailableAndroidBridge::New(const std::string& className, const std::vector<Value>&) { Refuse("new " + className); }

AndroidBridge::Value UnavailableAndroidBridge::Call(const Object& target, const std::string& method, const Returns&,
                                                    const std::vector<Value>&) {
  // Names the target by its class, for example "android.app.Activity.startActivity".
  Refuse(target.className + "." + method);
}

AndroidBridge::Object UnavailableAndroidBridge::CurrentActivity() { Refuse("currentActivity"); }

}  // namespace platform
