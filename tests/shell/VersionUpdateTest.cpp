/*
 * Puts a text and the component on one object, runs a single frame and checks that the placeholder
 * has become "V:" followed directly by the application's version.
 */
#include "shell/VersionUpdate.h"

#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/ui/Text.h"
#include "shell/ShellFixture.h"

namespace shell {
namespace {

using VersionUpdateTest = test::ShellFixture;

TEST_F(VersionUpdateTest, TheLabelReadsVColonAndTheVersionWithNoSpace) {
  auto* label = Ui("Version")->AddComponent<platform::Text>();
  label->text = "placeholder";
  label->Object()->AddComponent<VersionUpdate>();
  Go();
  Frame();
  // With an empty version, a bare "V:" would satisfy the comparison below.
  ASSERT_FALSE(platform::Application::Version().empty());
  EXPECT_EQ(label->text, "V:" + platform::Application::Version());
  EXPECT_EQ(label->text.find(' '), std::string::npos);
}

}  // namespace
}  // namespace shell
