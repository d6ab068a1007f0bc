/*
 * Turns each bridge call into a line of Java-like text. The public calls build their line and
 * share Record, which stores it and makes a default result of the requested kind. For an object
 * result, MakeObject keeps the line under a new id; Describe looks that id up when the object is
 * later a target or an argument, so nested expressions grow out of earlier lines.
 */
#include "platform/device/RecordingAndroidBridge.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/FloatText.h"

namespace platform {

AndroidBridge::Value RecordingAndroidBridge::CallStatic(const std::string& className, const std::string& method, const Returns& returns,
                                                        const std::vector<Value>& args) {
  return Record(className + "." + method + "(" + DescribeArgs(args) + ")", returns);
}

AndroidBridge::Value RecordingAndroidBridge::GetStatic(const std::string& className, const std::string& field, const Returns& type) {
  return Record(className + "." + field, type);
}

AndroidBridge::Object RecordingAndroidBridge::New(const std::string& className, const std::vector<Value>& args) {
  // Asking for Returns::Object makes Record take its Object case, so std::get finds the
  // alternative it expects.
  return std::get<Object>(Record("new " + className + "(" + DescribeArgs(args) + ")", Returns::Object(className)));
}

AndroidBridge::Value RecordingAndroidBridge::Call(const Object& target, const std::string& method, const Returns& returns,
                                                  const std::vector<Value>& args) {
  return Record(Describe(target) + "." + method + "(" + DescribeArgs(args) + ")", returns);
}

AndroidBridge::Object RecordingAndroidBridge::CurrentActivity() {
  return std::get<Object>(Record("currentActivity", Returns::Object("android.app.Activity")));
}

AndroidBridge::Value RecordingAndroidBridge::Record(std::string line, const Returns& returns) {
  calls.push_back(line);
  switch (returns.kind) {
    case Returns::Kind::Void: return std::monostate{};
    case Returns::Kind::Boolean: return false;
    case Returns::Kind::Int: return std::int32_t{0};
    case Returns::Kind::Long: return std::int64_t{0};
    case Returns::Kind::Double: return 0.0;
    case Returns::Kind::Object: return MakeObject(returns.className, line);
  }
  // Reached only when kind holds a value outside the enumerators.
  return std::monostate{};
}

AndroidBridge::Object RecordingAndroidBridge::MakeObject(const std::string& className, const std::string& expression) {
  // Ids count up from 1 because 0 stands for Java's null. The same call made twice gives two ids
  // with the same text, so the two objects compare unequal.
  Object object{className, nextId++};
  expressions[object.id] = expression;
  return object;
}

std::string RecordingAndroidBridge::Describe(const Value& value) const {
  struct Visitor {
    const RecordingAndroidBridge& bridge;
    std::string operator()(std::monostate) const { return "void"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    // The suffix keeps a Java long apart from an int: 5 as an int64 prints "5L", as an int32 "5".
    std::string operator()(std::int64_t l) const { return std::to_string(l) + "L"; }
    std::string operator()(double d) const { return FloatText(d); }
    // Quoted and escaped as Java would write the literal (JSON's escapes are the same for these).
    std::string operator()(const std::string& s) const {
      // The replace handler writes U+FFFD for invalid UTF-8, where the default strict one would
      // throw.
      return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::string operator()(const Object& o) const {
      if (o.id == 0) return "null";
      auto it = bridge.expressions.find(o.id);
      // If GetStatic gave ACTION_VIEW id 1, passing that object to New prints "new
      // android.content.Intent(android.content.Intent.ACTION_VIEW)". An id not in the map prints
      // as class and number, such as "android.net.Uri#7".
      return it != bridge.expressions.end() ? it->second : o.className + "#" + std::to_string(o.id);
    }
  };
  return std::visit(Visitor{*this}, value);
}

std::string RecordingAndroidBridge::DescribeArgs(const std::vector<Value>& args) const {
  std::string text;
  for (const auto& arg : args) {
    // Empty text means no argument has been written yet; even an empty string argument adds its
    // two quotes.
    if (!text.empty()) text += ", ";
    text += Describe(arg);
  }
  return text;
}

}  // namespace platform
