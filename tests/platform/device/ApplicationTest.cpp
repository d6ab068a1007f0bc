/*
 * Checks how web addresses are opened and how the application quits. An address of the right form
 * is recorded and handed to the opener, whose answer OpenURL returns; a refused one is neither
 * recorded nor handed over and leaves one log line. Quitting takes two steps: Quit sets a request,
 * and RunQuitHandlers later runs the handlers. This state is shared by the process, so the fixture
 * resets it and installs its own opener before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/device/Application.h"

namespace platform {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessState::ResetAll();
    // The opener captures this fixture, so it must not be called after the test ends.
    Application::SetUrlOpener([this](const std::string& url) {
      handed.push_back(url);
      return openerSucceeds;
    });
  }
  void TearDown() override { ProcessState::ResetAll(); }

  std::vector<std::string> handed;
  bool openerSucceeds = true;
};

class RefusedUrlTest : public ApplicationTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedUrlTest, IsNeitherOpenedNorRecorded) {
  EXPECT_FALSE(Application::OpenURL(GetParam()));

  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(Application::Opened().empty());
  ASSERT_EQ(Debug::Lines().size(), 1u);
  // The log entry stays one line even when the refused address itself contains a line break.
  EXPECT_EQ(Debug::Lines()[0].find('\n'), std::string::npos);
}

// The text up to the slash is 20 characters, so length 21 keeps the zero byte as the last
// character. The final case is 20 characters over kMaxUrlLength.
INSTANTIATE_TEST_SUITE_P(NotWebAddresses, RefusedUrlTest,
                         ::testing::Values("", "market://details?id=com.tarnwellstudio.dressup", "file:///etc/passwd",
                                           "javascript:alert(1)", "intent://view#Intent;end", "ftp://example.com/x", "mailto:a@example.com",
                                           "content://media/1", "httpx://example.com", "//example.com", "https:", "https://", "http:///x",
                                           " https://example.com", "https://example.com/a b", "https://example.com/\n--flag",
                                           std::string("https://example.com/\0x", 21),
                                           "https://example.com/" + std::string(Application::kMaxUrlLength, 'a')));

TEST_F(ApplicationTest, WebAddressesAreHandedOverAndRecordedInOrder) {
  // The scheme is matched without regard to case. The text before the filler is 19 characters, so
  // the last address is exactly kMaxUrlLength long.
  const std::vector<std::string> urls = {
      "https://play.google.com/store/apps/details?id=com.tarnwellstudio.dressup", "http://example.com",
      "HTTPS://EXAMPLE.COM/Privacy.html#top",
      "Http://example.com/" + std::string(Application::kMaxUrlLength - 19, 'a'),  // the longest allowed
  };
  for (const auto& url : urls) EXPECT_TRUE(Application::OpenURL(url)) << url;

  EXPECT_EQ(handed, urls);
  EXPECT_EQ(Application::Opened(), urls);
  EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(ApplicationTest, AnOpenerThatFailsIsReported) {
  openerSucceeds = false;

  EXPECT_FALSE(Application::OpenURL("https://example.com"));

  // The address is recorded even though the opener reported failure.
  EXPECT_EQ(Application::Opened(), std::vector<std::string>{"https://example.com"});
  EXPECT_EQ(Debug::Lines().size(), 1u);
}

TEST_F(ApplicationTest, WithoutAnOpenerAddressesAreOnlyRecorded) {
  Application::SetUrlOpener({});

  EXPECT_TRUE(Application::OpenURL("https://example.com"));
  EXPECT_EQ(Application::Opened(), std::vector<std::string>{"https://example.com"});
}

TEST_F(ApplicationTest, QuitOnlyAsksAndTheHandlersRunWhenTheEngineSaysSo) {
  std::vector<int> ran;
  Application::AddQuitHandler([&] {
    ran.push_back(1);
    // Added while the handlers are running, this one is not part of that run, so 3 is missing from
    // the expected order.
    Application::AddQuitHandler([&] { ran.push_back(3); });
  });
  Application::AddQuitHandler([&] { ran.push_back(2); });

  Application::Quit();
  EXPECT_TRUE(Application::QuitRequested());
  EXPECT_TRUE(ran.empty());

  Application::RunQuitHandlers();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(ApplicationTest, ResetRestoresTheStartValues) {
  Application::SetIdentifier("com.example.other");
  Application::SetPlatform(RuntimePlatform::Android);
  Application::SetInternetReachable(false);
  Application::OpenURL("https://example.com");
  Application::Quit();
  bool handlerRan = false;
  Application::AddQuitHandler([&] { handlerRan = true; });

  ProcessState::ResetAll();
  // Run after the reset to show that a handler registered before it is gone.
  Application::RunQuitHandlers();

  EXPECT_EQ(Application::Identifier(), "com.tarnwellstudio.dressup");
  EXPECT_EQ(Application::Platform(), RuntimePlatform::Desktop);
  EXPECT_TRUE(Application::InternetReachable());
  EXPECT_TRUE(Application::Opened().empty());
  EXPECT_FALSE(Application::QuitRequested());
  EXPECT_FALSE(handlerRan);
  EXPECT_EQ(Application::Version(), DRESSUP_VERSION);
}

}  // namespace
}  // namespace platform
