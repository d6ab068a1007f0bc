// The way game code reaches Android's own classes (ending the process, opening the store through a view
// intent): call a static method, read a static field, construct an object, call a method on an object,
// and get the current activity. It mirrors what JNI can do, so an Android build binds it through SDL's
// activity; on the desktop the installed stand-in reports Available() == false and every call throws
// std::runtime_error with a message naming the call. Callers catch that and log it.
//
//   auto& bridge = AndroidBridge::Current();
//   bridge.CallStatic("java.lang.System", "exit", AndroidBridge::Returns::Void(), {0});
//   auto uri = bridge.CallStatic("android.net.Uri", "parse", AndroidBridge::Returns::Object("android.net.Uri"), {url});
//   auto action = bridge.GetStatic("android.content.Intent", "ACTION_VIEW", AndroidBridge::Returns::Object("java.lang.String"));
//   auto intent = bridge.New("android.content.Intent", {action, uri});
//   bridge.Call(bridge.CurrentActivity(), "startActivity", AndroidBridge::Returns::Void(), {intent});
//
// Main thread only. Do not keep the reference Current() gives across an Install.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class AndroidBridge {
 public:
  // A Java object the bridge holds on the game's behalf (a global reference on Android). Its class
  // name lets the bridge build call signatures; id 0 is Java's null.
  struct Object {
    std::string className;
    std::uint64_t id = 0;

    friend bool operator==(const Object&, const Object&) = default;
  };
  // A value crossing the bridge: nothing (a void result), a Java boolean, int, long or double, a Java
  // string made from C++ text, or an object reference.
  using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, Object>;
  // What a method or field gives back; JNI needs it to pick the call and build the signature. A Java
  // string comes back as Object("java.lang.String").
  struct Returns {
    enum class Kind { Void, Boolean, Int, Long, Double, Object };
    Kind kind = Kind::Void;
    std::string className;  // for Kind::Object

    static Returns Void() { return {Kind::Void, {}}; }
    static Returns Boolean() { return {Kind::Boolean, {}}; }
    static Returns Int() { return {Kind::Int, {}}; }
    static Returns Long() { return {Kind::Long, {}}; }
    static Returns Double() { return {Kind::Double, {}}; }
    static Returns Object(std::string className) { return {Kind::Object, std::move(className)}; }
  };

  virtual ~AndroidBridge() = default;
  AndroidBridge(const AndroidBridge&) = delete;
  AndroidBridge& operator=(const AndroidBridge&) = delete;

  // False on platforms without Android; every call then throws.
  virtual bool Available() const = 0;
  // className.method(args), e.g. ("java.lang.System", "exit", Void, {0}).
  virtual Value CallStatic(const std::string& className, const std::string& method, const Returns& returns,
                           const std::vector<Value>& args) = 0;
  // className.field, e.g. ("android.content.Intent", "ACTION_VIEW", Object("java.lang.String")).
  virtual Value GetStatic(const std::string& className, const std::string& field, const Returns& type) = 0;
  // new className(args).
  virtual Object New(const std::string& className, const std::vector<Value>& args) = 0;
  // target.method(args).
  virtual Value Call(const Object& target, const std::string& method, const Returns& returns, const std::vector<Value>& args) = 0;
  // The activity the game runs in.
  virtual Object CurrentActivity() = 0;
  // The calls made so far as text lines, for bridges that keep them (the recording one); else empty.
  virtual std::vector<std::string> Calls() const { return {}; }

  // The installed bridge; the desktop stand-in until one is installed.
  static AndroidBridge& Current();
  // Installs a bridge (nullptr: back to the stand-in). ProcessState::ResetAll also goes back.
  static void Install(std::unique_ptr<AndroidBridge> bridge);

 protected:
  AndroidBridge() = default;
};

}  // namespace platform
