/*
 * Three buttons share one cooldown component, and a tap on one must switch off the whole group for
 * about half a second of frame time while its own listener still runs. SetUp binds a counter to
 * each button and fills the component's list before the scene starts. The test then reads enabled
 * states and counts.
 */
#include <gtest/gtest.h>

#include <array>

#include "shell/ButtonsCooldown.h"
#include "shell/ShellFixture.h"

namespace shell {
namespace {

class ButtonsCooldownTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    auto* cooldown = Root("Cooldown")->AddComponent<ButtonsCooldown>();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      buttons[i] = MakeButton("Button" + std::to_string(i));
      // The index is captured by value, because the loop variable is gone by the time a press
      // arrives.
      buttons[i]->onClick.AddListener([this, i] { ++presses[i]; });
      cooldown->Butoane.push_back(buttons[i]->Object());
    }
    Go();
    Frame();
  }
  bool AllEnabled(bool enabled) const {
    for (auto* b : buttons)
      if (b->Enabled() != enabled) return false;
    return true;
  }

  std::array<platform::Button*, 3> buttons{};
  std::array<int, 3> presses{};
};

TEST_F(ButtonsCooldownTest, APressSwitchesTheWholeGroupOffForHalfASecondOfFrameTime) {
  Tap(buttons[0]->Object());
  EXPECT_EQ(presses[0], 1);  // the press that starts the cooldown still does its work
  EXPECT_TRUE(AllEnabled(false));
  EXPECT_TRUE(buttons[1]->interactable);  // switched off, not made non-interactable

  Tap(buttons[1]->Object());
  Tap(buttons[0]->Object());
  Frames(7);  // ten frames since the press: under half a second
  EXPECT_TRUE(AllEnabled(false));
  EXPECT_EQ(presses, (std::array<int, 3>{1, 0, 0}));

  RunSeconds(0.1);
  EXPECT_TRUE(AllEnabled(true));
  Tap(buttons[2]->Object());
  EXPECT_EQ(presses, (std::array<int, 3>{1, 0, 1}));
  EXPECT_TRUE(AllEnabled(false));
}

}  // namespace
}  // namespace shell
