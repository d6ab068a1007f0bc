/*
 * Checks the text that VersionUpdate writes into a label, and that the label is disabled while the
 * panel in shownBy is active and enabled again afterwards.
 */
#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/ui/Text.h"
#include "shell/ShellFixture.h"
#include "shell/VersionUpdate.h"

namespace shell {
namespace {

using VersionUpdateTest = test::ShellFixture;

TEST_F(VersionUpdateTest, TheLabelReadsVColonAndTheVersionWithNoSpace) {
  auto* label = Ui("Version")->AddComponent<platform::Text>();
  label->text = "placeholder";
  label->Object()->AddComponent<VersionUpdate>();
  Go();
  Frame();
  // With an empty version the next check would pass on a bare "V:", so this is ruled out first.
  ASSERT_FALSE(platform::Application::Version().empty());
  EXPECT_EQ(label->text, "V:" + platform::Application::Version());
  EXPECT_EQ(label->text.find(' '), std::string::npos);
}

// The menu's label steps aside while the settings panel, which shows the version itself, is up.
TEST_F(VersionUpdateTest, TheLabelHidesWhileThePanelThatShowsTheVersionIsUp) {
  platform::GameObject* panel = Ui("Settings");
  panel->SetActive(false);
  auto* label = Ui("Version")->AddComponent<platform::Text>();
  // Set before Go(), so the component already has its panel when it wakes.
  label->Object()->AddComponent<VersionUpdate>()->shownBy = panel;
  Go();
  Frame();
  EXPECT_TRUE(label->Enabled());
  panel->SetActive(true);
  Frame();
  EXPECT_FALSE(label->Enabled());
  panel->SetActive(false);
  Frame();
  EXPECT_TRUE(label->Enabled());
}

}  // namespace
}  // namespace shell
