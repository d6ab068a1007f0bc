// The Android bridge of platforms without Android (the desktop, headless runs): it is never available
// and every call throws std::runtime_error naming the call, so a caller's error path is what runs.
#pragma once
#include "platform/device/AndroidBridge.h"

namespace platform {

class UnavailableAndroidBridge final : public AndroidBridge {
 public:
  UnavailableAndroidBridge() = default;

  bool Available() const override { return false; }
  Value CallStatic(const std::string& className, const std::string& method, const Returns& returns,
                   const std::vector<Value>& args) override;
  Value GetStatic(const std::string& className, const std::string& field, const Returns& type) override;
  Object New(const std::string& className, const std::vector<Value>& args) override;
  Value Call(const Object& target, const std::string& method, const Returns& returns, const std::vector<Value>& args) override;
  Object CurrentActivity() override;
};

}  // namespace platform
