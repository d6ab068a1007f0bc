/*
 * Taps a link button and checks where the address goes: to the URL opener by default, or through a
 * chain of bridge calls when the platform is Android. The addresses live in static fields of
 * SoundManager and are read at the click, so a test may change them after the scene has started.
 * Failures and refused addresses open nothing and leave a line in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/device/RecordingAndroidBridge.h"
#include "shell/GoToLink.h"
#include "shell/ShellFixture.h"
#include "shell/SoundManager.h"

namespace shell {
namespace {

constexpr const char* kRate = "https://play.google.com/store/apps/details?id=com.example.dressup";
constexpr const char* kMore = "https://play.google.com/store/apps/developer?id=Tarnwell+Studio";
constexpr const char* kPolicy = "https://www.tarnwellstudio.com/privacy.html";

class GoToLinkTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // Set again before each test, because some tests overwrite these static addresses and the
    // change would otherwise carry over.
    SoundManager::LinkRate = kRate;
    SoundManager::LinkMore = kMore;
    SoundManager::LinkPolicy = kPolicy;
  }
  // A link button, live and started, then tapped once.
  void TapLink(GoToLink::Links select) {
    // The tap happens inside this helper, so the platform, the bridge and the addresses a test
    // needs must be in place before it is called.
    platform::Button* button = MakeButton("Link");
    button->Object()->AddComponent<GoToLink>()->Select = select;
    Go();
    Frame();
    Tap(button->Object());
  }
};

struct LinkCase {
  const char* name;
  GoToLink::Links select;
  const char* opens;
};

class GoToLinkPageTest : public GoToLinkTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(GoToLinkPageTest, OffAndroidEachPageGoesToTheUrlOpener) {
  TapLink(GetParam().select);
  EXPECT_EQ(platform::Application::Opened(), std::vector<std::string>{GetParam().opens});
  // The current bridge can be asked even though the test installed none, and an empty list shows
  // that the Android path was not taken.
  EXPECT_TRUE(platform::AndroidBridge::Current().Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, GoToLinkPageTest,
                         ::testing::Values(LinkCase{"More", GoToLink::Links::More, kMore},
                                           LinkCase{"Rating", GoToLink::Links::Rating, kRate},
                                           LinkCase{"Policy", GoToLink::Links::Policy, kPolicy}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoToLinkTest, TheAddressesAreTakenAtTheClick) {
  platform::Button* button = MakeButton("Link");
  button->Object()->AddComponent<GoToLink>()->Select = GoToLink::Links::Policy;
  Go();
  Frame();
  // Changed after the button has started, so a copy of the address taken at start would open the
  // old page and fail here.
  SoundManager::LinkPolicy = "https://www.tarnwellstudio.com/privacy-2.html";
  Tap(button->Object());
  EXPECT_EQ(platform::Application::Opened(), std::vector<std::string>{"https://www.tarnwellstudio.com/privacy-2.html"});
}

TEST_F(GoToLinkTest, AnUnknownPageOpensNothing) {
  // A value that matches none of the pages must fall through without opening an address.
  TapLink(static_cast<GoToLink::Links>(7));
  EXPECT_TRUE(platform::Application::Opened().empty());
}

TEST_F(GoToLinkTest, OnAndroidTheStorePageOfThisAppOpensThroughAViewIntent) {
  platform::Application::SetPlatform(platform::RuntimePlatform::Android);
  platform::AndroidBridge::Install(std::make_unique<platform::RecordingAndroidBridge>());
  TapLink(GoToLink::Links::Rating);

  // The recorded text of one call is the argument of a later one: the parsed address goes into the
  // intent, and the intent into startActivity. The strings are therefore built from the inside
  // out, and the list below also fixes the order of the calls.
  const std::string uri = std::string("android.net.Uri.parse(\"") + kRate + "\")";
  const std::string intent = "new android.content.Intent(android.content.Intent.ACTION_VIEW, " + uri + ")";
  EXPECT_EQ(platform::AndroidBridge::Current().Calls(),
            (std::vector<std::string>{uri, "android.content.Intent.ACTION_VIEW", intent, "currentActivity",
                                      "currentActivity.startActivity(" + intent + ")"}));
  EXPECT_TRUE(platform::Application::Opened().empty());
}

TEST_F(GoToLinkTest, OnAndroidABridgeFailureIsLoggedAndNothingElseHappens) {
  platform::Application::SetPlatform(platform::RuntimePlatform::Android);
  // Without an installed bridge the intent cannot be sent. The test pins down that there is no
  // fallback to the URL opener.
  TapLink(GoToLink::Links::Rating);

  EXPECT_TRUE(platform::Application::Opened().empty());
  ASSERT_FALSE(platform::Debug::Lines().empty());
  EXPECT_EQ(platform::Debug::Lines().back().rfind("GoToLink: opening the store page failed: ", 0), 0u);
}

TEST_F(GoToLinkTest, AnAddressThatIsNoWebAddressIsRefused) {
  // The link has a scheme of its own in place of http or https, which is enough for it to be
  // refused and logged.
  SoundManager::LinkMore = "market://dev?id=Tarnwell+Studio";
  TapLink(GoToLink::Links::More);
  EXPECT_TRUE(platform::Application::Opened().empty());
  EXPECT_FALSE(platform::Debug::Lines().empty());
}

}  // namespace
}  // namespace shell
