// The dropdown: a tap opens its list, which takes every pointer event until an entry is picked or the
// player taps outside; a drag scrolls the list rather than picking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "support/CanvasFixture.h"

namespace platform::testing {
namespace {

class DropdownTest : public testing_support::CanvasFixture {
 protected:
  // A 400 x 120 box over y 900..1020 with ten entries; the open list shows six of them, each 120
  // high, hanging below the box (entry 0 over y 780..900, entry 1 over 660..780, ...).
  void SetUp() override {
    CanvasFixture::SetUp();
    GameObject* o = Box(nullptr, "Dropdown", {400, 120});
    o->AddComponent<Image>();
    dropdown = o->AddComponent<Dropdown>();
    for (int i = 0; i < 10; ++i) dropdown->options.push_back("Entry " + std::to_string(i));
    dropdown->onValueChanged.AddListener([this](int v) { heard.push_back(v); });
    // A button under the list, which must not take taps while the list is open.
    GameObject* under = Box(nullptr, "Under", {200, 100}, {0, -260});
    under->AddComponent<Image>();
    under->AddComponent<Button>()->onClick.AddListener([this] { ++underClicks; });
    Go();
  }
  static Vector2 EntryAt(float y) { return {kCentre.x, y}; }

  Dropdown* dropdown = nullptr;
  std::vector<int> heard;
  int underClicks = 0;
};

TEST_F(DropdownTest, ATapOpensTheListAndATapOnAnEntryPicksItAndLetsGo) {
  Tap(kCentre);
  ASSERT_TRUE(dropdown->Expanded());
  EXPECT_EQ(Engine::PointerCapture(), dropdown);
  Tap(EntryAt(700));  // entry 1, over the button
  EXPECT_FALSE(dropdown->Expanded());
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(dropdown->ShownText(), "Entry 1");
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_EQ(underClicks, 0);
  EXPECT_EQ(Engine::PointerCapture(), nullptr);
  Tap(EntryAt(700));
  EXPECT_EQ(underClicks, 1) << "closed, the list no longer takes taps";
}

TEST_F(DropdownTest, ATapOutsideTheListClosesItAndPicksNothing) {
  for (Vector2 outside : {Vector2{100, 700}, Vector2{kCentre.x, 1500}, kCentre}) {
    Tap(kCentre);
    ASSERT_TRUE(dropdown->Expanded());
    Tap(outside);
    EXPECT_FALSE(dropdown->Expanded()) << outside.x << "," << outside.y;
    EXPECT_EQ(Engine::PointerCapture(), nullptr);
  }
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(underClicks, 0);
}

TEST_F(DropdownTest, ADragScrollsTheListAndIsNoPick) {
  Tap(kCentre);
  Swipe(EntryAt(600), {{kCentre.x, 700}});  // 100 units up
  EXPECT_TRUE(dropdown->Expanded());
  EXPECT_FLOAT_EQ(dropdown->ScrollOffset(), 100);
  EXPECT_TRUE(heard.empty());
  Swipe(EntryAt(300), {{kCentre.x, 2000}});
  EXPECT_FLOAT_EQ(dropdown->ScrollOffset(), 480) << "held at the last entry";
  Swipe(EntryAt(600), {{kCentre.x, -2000}});
  EXPECT_FLOAT_EQ(dropdown->ScrollOffset(), 0) << "held at the first entry";
  Swipe(EntryAt(600), {{kCentre.x, 700}});
  Tap(EntryAt(720));  // entry 1's place before the scroll, entry 2's now
  EXPECT_EQ(dropdown->Value(), 2);
}

TEST_F(DropdownTest, ItDoesNotOpenWhenNotInteractableAndLetsGoWhenSwitchedOff) {
  dropdown->interactable = false;
  Tap(kCentre);
  EXPECT_FALSE(dropdown->Expanded());
  EXPECT_EQ(Engine::PointerCapture(), nullptr);

  dropdown->interactable = true;
  Tap(kCentre);
  ASSERT_TRUE(dropdown->Expanded());
  dropdown->Object()->SetActive(false);
  EXPECT_FALSE(dropdown->Expanded());
  EXPECT_EQ(Engine::PointerCapture(), nullptr);
  Tap(EntryAt(700));
  EXPECT_EQ(underClicks, 1);
}

}  // namespace
}  // namespace platform::testing
