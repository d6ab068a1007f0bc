/*
 * Checks ScrollButtons, which moves a scrollbar by a fixed step and switches its own button and a
 * partner button on or off. SetUp() wires a complete pair, and the step cases call the handlers
 * directly with a start value and an expected end. The last test takes one reference away at a
 * time and expects an error with nothing changed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/Registry.h"
#include "shell/ScrollButtons.h"
#include "shell/ShellFixture.h"

namespace shell {
namespace {

class ScrollButtonsTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    bar = Ui("Bar")->AddComponent<platform::Scrollbar>();
    own = MakeButton("Down");
    other = MakeButton("Up");
    // The partner starts switched off, so a successful step is seen to switch it on and a failed
    // one to leave it alone.
    other->interactable = false;
    buttons = own->Object()->AddComponent<ScrollButtons>();
    buttons->Target = bar;
    buttons->TheOtherButton = other;
    Go();
  }

  platform::Scrollbar* bar = nullptr;
  platform::Button* own = nullptr;
  platform::Button* other = nullptr;
  ScrollButtons* buttons = nullptr;
};

struct StepCase {
  const char* name;
  float from;
  bool increment;
  float to;
  bool ownUsable;
};

class ScrollButtonsStepTest : public ScrollButtonsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ScrollButtonsStepTest, MovesByTheStepWithinTheBar) {
  const StepCase& c = GetParam();
  bar->SetValue(c.from);
  c.increment ? buttons->Increment() : buttons->Decrement();
  EXPECT_NEAR(bar->Value(), c.to, 1e-6);
  EXPECT_EQ(own->interactable, c.ownUsable);
  EXPECT_TRUE(other->interactable);
}

// The step is 0.1, clamped to the bar: 0.95 goes to 1.0 and 0.05 to 0.0, and reaching an end
// disables the pressed button.
INSTANTIATE_TEST_SUITE_P(Steps, ScrollButtonsStepTest,
                         ::testing::Values(StepCase{"UpToTheEnd", 0.95f, true, 1.0f, false}, StepCase{"Up", 0.5f, true, 0.6f, true},
                                           StepCase{"DownToTheStart", 0.05f, false, 0.0f, false}, StepCase{"Down", 0.5f, false, 0.4f, true},
                                           StepCase{"DownFromTheEnd", 1.0f, false, 0.9f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollButtonsTest, WithoutItsBarOrPartnerAPressRaisesTheSetupErrorAndMovesNothing) {
  bar->SetValue(0.5f);
  for (int missing = 0; missing < 2; ++missing) {
    buttons->Target = missing == 0 ? nullptr : bar;
    buttons->TheOtherButton = missing == 1 ? nullptr : other;
    for (const char* handler : {"Increment", "Decrement"}) {
      try {
        // Called by name through the registry, so the error must also pass through that route as a
        // std::logic_error.
        platform::Registry::Get().Invoke(*buttons, handler, {});
        ADD_FAILURE() << handler << " did not raise";
      } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Setup ScrollbarIncrementer first!");
      }
    }
  }
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
  EXPECT_TRUE(own->interactable);
  EXPECT_FALSE(other->interactable);
}

}  // namespace
}  // namespace shell
