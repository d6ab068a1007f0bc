/*
 * Checks SecondaryButtonsController, which slides scroll content up or down when a button is
 * pressed. Build() places the content at a chosen height and starts the controller; a tap then
 * begins a move that advances frame by frame until its target. While canMove is set further
 * presses are ignored, so the tests run enough frames to finish a move before they press again.
 */
#include <gtest/gtest.h>

#include "shell/SecondaryButtonsController.h"
#include "shell/ShellFixture.h"

namespace shell {
namespace {

// A view 800 high over content 2000 high: the content may go down to 2000 - 800 + 58 = 1258.
class SecondaryButtonsControllerTest : public test::ShellFixture {
 protected:
  void Build(float startY) {
    platform::GameObject* view = Ui("View", nullptr, 800);
    content = Ui("Content", view, 2000);
    // The odd x and z give the move test something to compare: only y may change.
    content->SetLocalPosition({15, startY, 3});
    up = MakeButton("Up");
    down = MakeButton("Down");
    controller = Root("Controller")->AddComponent<SecondaryButtonsController>();
    controller->Up = up;
    controller->Down = down;
    controller->content = content;
    controller->Scroll = view->AddComponent<platform::ScrollRect>();
    Go();
    Frame();
  }
  float Y() const { return content->LocalPosition().y; }

  platform::GameObject* content = nullptr;
  platform::Button* up = nullptr;
  platform::Button* down = nullptr;
  SecondaryButtonsController* controller = nullptr;
};

struct MoveCase {
  const char* name;
  float from;
  bool pressDown;
  float to;
};

class SecondaryButtonsMoveTest : public SecondaryButtonsControllerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SecondaryButtonsMoveTest, AMoveStopsExactlyAtItsTarget) {
  const MoveCase& c = GetParam();
  Build(c.from);
  Tap(c.pressDown ? down->Object() : up->Object());
  EXPECT_TRUE(controller->canMove);
  // A full move of 502 units at 1000 units a second takes 13 frames at 24 fps, so 48 leave ample
  // time and would also reveal a drift past the target.
  Frames(48);

  EXPECT_FALSE(controller->canMove);
  EXPECT_FLOAT_EQ(Y(), c.to);
  EXPECT_FLOAT_EQ(content->LocalPosition().x, 15);
  EXPECT_FLOAT_EQ(content->LocalPosition().z, 3);
}

// A full move is 502 units: 700 - 502 = 198 and 300 + 502 = 802. The other two are cut short: 300
// - 502 is below 0, and 1000 + 502 is beyond 1258.
INSTANTIATE_TEST_SUITE_P(Moves, SecondaryButtonsMoveTest,
                         ::testing::Values(MoveCase{"UpStopsAtTheTop", 300, false, 0}, MoveCase{"UpByAFullMove", 700, false, 198},
                                           MoveCase{"DownByAFullMove", 300, true, 802},
                                           MoveCase{"DownStopsAtTheLowestPoint", 1000, true, 1258}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecondaryButtonsControllerTest, MovesAtAThousandUnitsASecondAndIgnoresPressesMeanwhile) {
  Build(300);
  Tap(down->Object());
  // The first step, about 41.67 units, already runs in the frame of the press.
  EXPECT_FLOAT_EQ(Y(), 300 + 1000.0f / 24);
  EXPECT_FLOAT_EQ(controller->TopMostValue, 1258);

  Tap(up->Object());
  // A second step in the same direction: the press on Up neither turned the move round nor delayed
  // it.
  EXPECT_FLOAT_EQ(Y(), 300 + 2 * (1000.0f / 24));
  EXPECT_EQ(controller->Direction, SecondaryButtonsController::Directions::Down);
  Frames(30);
  EXPECT_FLOAT_EQ(Y(), 802);

  Tap(up->Object());  // idle again: the press counts
  Frames(30);
  EXPECT_FLOAT_EQ(Y(), 300);
}

TEST_F(SecondaryButtonsControllerTest, TheLatestControllerIsTheInstanceUntilItGoes) {
  Build(0);
  EXPECT_EQ(SecondaryButtonsController::instance, controller);
  platform::Engine::Destroy(controller->Object());
  Frame();
  EXPECT_EQ(SecondaryButtonsController::instance, nullptr);
}

}  // namespace
}  // namespace shell
