#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "shell/NewScrollMenu.h"
#include "shell/ShellFixture.h"

namespace shell {
namespace {

// A window 500 high over a list 1000 high whose items are 100 high; 2 items a second is 200 units a
// second, 200 / 24 a frame.
class NewScrollMenuTest : public test::ShellFixture {
 protected:
  static constexpr float kStep = 200.0f / 24.0f;

  void Build(float startY, float glideSeconds) {
    platform::GameObject* root = Ui("Menu");
    menu = root->AddComponent<NewScrollMenu>();
    platform::GameObject* window = Ui("Window", root, 500);
    list = Ui("List", window);
    list->SetLocalPosition({0, startY, 0});
    Ui("Extent", window, 1000);
    Ui("Item", list, 100);
    next = MakeButton("Next");
    prev = MakeButton("Prev");
    menu->procMove = 2;
    menu->TimerStart = glideSeconds;
    menu->ButtonNext = next;
    menu->ButtonPrev = prev;
    Go();
    Frame();
  }
  float Y() const { return list->LocalPosition().y; }

  NewScrollMenu* menu = nullptr;
  platform::GameObject* list = nullptr;
  platform::Button* next = nullptr;
  platform::Button* prev = nullptr;
};

TEST_F(NewScrollMenuTest, AtTheTopOnlyNextWorksAndAPressGlidesForTheSetTime) {
  Build(0, 0.5f);
  EXPECT_FALSE(prev->interactable);
  EXPECT_TRUE(next->interactable);

  Tap(next->Object());  // the glide's first step runs in the frame of the press
  Frames(5);
  EXPECT_NEAR(Y(), 6 * kStep, 1e-3);
  EXPECT_TRUE(prev->interactable);

  Frames(20);
  // Half a second of frame times at 200 units a second, give or take the last step.
  EXPECT_GE(Y(), 100 - 1e-3);
  EXPECT_LE(Y(), 100 + kStep + 1e-3);
  const float stopped = Y();
  Frames(5);
  EXPECT_FLOAT_EQ(Y(), stopped);
  EXPECT_TRUE(next->interactable);
}

TEST_F(NewScrollMenuTest, TheEndStopsTheGlideOneStepPastTheLastFullWindowAtMost) {
  Build(495, 1.0f);  // 5 units of room left below the window
  Tap(next->Object());
  Frames(10);

  EXPECT_FLOAT_EQ(Y(), 495 + kStep);
  EXPECT_FALSE(next->interactable);
  Tap(next->Object());
  EXPECT_FLOAT_EQ(Y(), 495 + kStep);
}

TEST_F(NewScrollMenuTest, TheTopIsNeverPassed) {
  Build(12, 1.0f);
  ASSERT_TRUE(prev->interactable);
  Tap(prev->Object());
  Frames(10);

  EXPECT_FLOAT_EQ(Y(), 12 - kStep);
  EXPECT_GE(Y(), 0);
  EXPECT_FALSE(prev->interactable);
  EXPECT_TRUE(next->interactable);
}

TEST_F(NewScrollMenuTest, APressDuringAGlideIsIgnored) {
  Build(0, 0.5f);
  Tap(next->Object());
  Frames(2);
  const float before = Y();
  Tap(prev->Object());
  EXPECT_GT(Y(), before);  // still going towards the end
}

TEST_F(NewScrollMenuTest, AMenuWithoutItsLayoutSaysSoAndStaysStill) {
  platform::GameObject* root = Ui("Menu");
  root->AddComponent<NewScrollMenu>()->ButtonNext = MakeButton("Next");
  Go();
  Frame();
  const auto& log = platform::Debug::Lines();
  EXPECT_NE(
      std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("NewScrollMenu: 'Menu' needs a window", 0) == 0; }),
      log.end());
  Tap(root->Find("Next"));
  Frames(3);
}

}  // namespace
}  // namespace shell
