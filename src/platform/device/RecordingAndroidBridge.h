// An Android bridge that only writes down what it is asked, one text line per call, for tests and the
// driver's dump. It reports itself available. Calls read like Java:
//   java.lang.System.exit(0)
//   android.net.Uri.parse("https://...")
//   android.content.Intent.ACTION_VIEW
//   new android.content.Intent(android.content.Intent.ACTION_VIEW, android.net.Uri.parse("https://..."))
//   currentActivity
//   currentActivity.startActivity(new android.content.Intent(...))
// An object it hands back is shown, when passed on, as the expression that made it. Results: void,
// false, 0 and 0.0 for plain types, a fresh object of the requested class for objects.
#pragma once
#include <map>

#include "platform/device/AndroidBridge.h"

namespace platform {

class RecordingAndroidBridge final : public AndroidBridge {
 public:
  RecordingAndroidBridge() = default;

  bool Available() const override { return true; }
  Value CallStatic(const std::string& className, const std::string& method, const Returns& returns,
                   const std::vector<Value>& args) override;
  Value GetStatic(const std::string& className, const std::string& field, const Returns& type) override;
  Object New(const std::string& className, const std::vector<Value>& args) override;
  Value Call(const Object& target, const std::string& method, const Returns& returns, const std::vector<Value>& args) override;
  Object CurrentActivity() override;
  std::vector<std::string> Calls() const override { return calls; }

 private:
  // Records line and gives the result a call of that kind returns.
  Value Record(std::string line, const Returns& returns);
  Object MakeObject(const std::string& className, const std::string& expression);
  std::string Describe(const Value& value) const;
  std::string DescribeArgs(const std::vector<Value>& args) const;

  std::vector<std::string> calls;
  std::map<std::uint64_t, std::string> expressions;  // object id -> the expression that made it
  std::uint64_t nextId = 1;
};

}  // namespace platform
