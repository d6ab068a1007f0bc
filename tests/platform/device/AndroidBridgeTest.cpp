#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/RecordingAndroidBridge.h"

namespace platform {
namespace {

using Returns = AndroidBridge::Returns;

class AndroidBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { ProcessState::ResetAll(); }
  void TearDown() override { ProcessState::ResetAll(); }
};

TEST_F(AndroidBridgeTest, TheDesktopStandInRefusesEveryCallByName) {
  AndroidBridge& bridge = AndroidBridge::Current();
  ASSERT_FALSE(bridge.Available());

  const std::vector<std::pair<std::string, std::function<void()>>> calls = {
      {"java.lang.System.exit", [&] { bridge.CallStatic("java.lang.System", "exit", Returns::Void(), {0}); }},
      {"android.content.Intent.ACTION_VIEW",
       [&] { bridge.GetStatic("android.content.Intent", "ACTION_VIEW", Returns::Object("java.lang.String")); }},
      {"new android.content.Intent", [&] { bridge.New("android.content.Intent", {}); }},
      {"android.app.Activity.startActivity",
       [&] {
         // The activity is built by hand, because CurrentActivity throws here too and would hide
         // startActivity's own refusal.
         bridge.Call({"android.app.Activity", 1}, "startActivity", Returns::Void(), {});
       }},
      {"currentActivity", [&] { bridge.CurrentActivity(); }},
  };
  for (const auto& [name, call] : calls) {
    try {
      call();
      // ADD_FAILURE does not throw, so the loop goes on to the remaining calls.
      ADD_FAILURE() << name << " did not throw";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  }
  EXPECT_TRUE(bridge.Calls().empty());
}

TEST_F(AndroidBridgeTest, TheRecordingBridgeWritesEachCallAsJava) {
  AndroidBridge::Install(std::make_unique<RecordingAndroidBridge>());
  // Fetched after Install, which replaces the bridge that Current refers to.
  AndroidBridge& bridge = AndroidBridge::Current();
  ASSERT_TRUE(bridge.Available());
  const std::string link = "https://play.google.com/store/apps/details?id=com.tarnwellstudio.dressup";

  auto uri = bridge.CallStatic("android.net.Uri", "parse", Returns::Object("android.net.Uri"), {link});
  auto action = bridge.GetStatic("android.content.Intent", "ACTION_VIEW", Returns::Object("java.lang.String"));
  auto intent = bridge.New("android.content.Intent", {action, uri});
  bridge.Call(bridge.CurrentActivity(), "startActivity", Returns::Void(), {intent});
  bridge.CallStatic("java.lang.System", "exit", Returns::Void(), {0});

  const std::string parse = "android.net.Uri.parse(\"" + link + "\")";
  const std::string newIntent = "new android.content.Intent(android.content.Intent.ACTION_VIEW, " + parse + ")";
  // The activity is an argument, so currentActivity is recorded before the startActivity call that
  // uses it.
  EXPECT_EQ(bridge.Calls(), (std::vector<std::string>{parse, "android.content.Intent.ACTION_VIEW", newIntent, "currentActivity",
                                                      "currentActivity.startActivity(" + newIntent + ")", "java.lang.System.exit(0)"}));
  // CallStatic returns a variant, so the object is taken out with std::get; New returns the object
  // itself.
  EXPECT_EQ(std::get<AndroidBridge::Object>(uri).className, "android.net.Uri");
  EXPECT_EQ(intent.className, "android.content.Intent");
}

TEST_F(AndroidBridgeTest, RecordedArgumentsReadAsJavaLiterals) {
  RecordingAndroidBridge bridge;

  // A 64-bit 5 takes Java's L suffix, a default Object reads as null, and the quotes and newline
  // come out escaped.
  auto result =
      bridge.CallStatic("a.B", "m", Returns::Int(), {true, std::int64_t{5}, 0.25, std::string("say \"hi\"\n"), AndroidBridge::Object{}});

  EXPECT_EQ(bridge.Calls(), std::vector<std::string>{"a.B.m(true, 5L, 0.25, \"say \\\"hi\\\"\\n\", null)"});
  // No Java ran to give a result, so Returns::Int yields a 32-bit 0.
  EXPECT_EQ(result, AndroidBridge::Value(std::int32_t{0}));
}

TEST_F(AndroidBridgeTest, ResetGoesBackToTheStandIn) {
  AndroidBridge::Install(std::make_unique<RecordingAndroidBridge>());

  ProcessState::ResetAll();

  EXPECT_FALSE(AndroidBridge::Current().Available());
}

}  // namespace
}  // namespace platform
