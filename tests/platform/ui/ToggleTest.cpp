// The toggle: a tap flips it and is heard, unless it may not switch off or cannot be used.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "support/CanvasFixture.h"

namespace platform::testing {
namespace {

// Drives a toggle in two ways: by a tap at the canvas centre on a box built afresh for each case,
// and by calls from code with no tap. A listener added before the action records what is heard, so
// a missing or repeated notification shows up even when the final state is right.
class ToggleTest : public testing_support::CanvasFixture {};

TEST_F(ToggleTest, ATapFlipsItUnlessItMayNotSwitchOffOrIsNotInteractable) {
  struct Case {
    const char* what;
    bool startOn, allowSwitchOff, interactable;
    // The state and the notifications expected after one tap; an empty list means the tap must
    // stay silent.
    bool on;
    std::vector<bool> heard;
  };
  const Case cases[] = {
      {"off to on", false, true, true, true, {true}},
      {"on to off", true, true, true, false, {false}},
      {"a radio choice that is on stays on", true, false, true, true, {}},
      {"a radio choice that is off turns on", false, false, true, true, {true}},
      {"not interactable", false, true, false, false, {}},
  };
  for (const Case& c : cases) {
    GameObject* o = Box(nullptr, c.what, {200, 200});
    o->AddComponent<Image>();
    Toggle* t = o->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(c.startOn);
    t->allowSwitchOff = c.allowSwitchOff;
    t->interactable = c.interactable;
    std::vector<bool> heard;
    t->onValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });
    Go();
    Tap(kCentre);
    EXPECT_EQ(t->IsOn(), c.on) << c.what;
    EXPECT_EQ(heard, c.heard) << c.what;
    // The next case puts its toggle on the same spot, so this one must be gone before that tap.
    Engine::Destroy(o);
    Frame();
  }
}

TEST_F(ToggleTest, CodeIsHeardOnlyWhenTheStateChanges) {
  Toggle* t = Root("Toggle")->AddComponent<Toggle>();
  int heard = 0;
  t->onValueChanged.AddListener([&heard](bool) { ++heard; });
  t->SetIsOn(true);
  t->SetIsOn(true);
  // Switches it off silently, so the SetIsOn(false) after it finds nothing to change and the count
  // stays at 1, from the first SetIsOn(true).
  t->SetIsOnWithoutNotify(false);
  t->SetIsOn(false);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace platform::testing
