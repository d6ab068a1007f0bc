// The scroll view and its bar: a drag moves the content within its bounds and lets it glide, the bar
// shows where the content is, and moving the bar moves the content.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "support/CanvasFixture.h"

namespace platform::testing {
namespace {

class ScrollRectTest : public testing_support::CanvasFixture {
 protected:
  // A 400 x 400 window onto a 400 x 1200 list (800 units to scroll), with a bar beside it.
  void SetUp() override {
    CanvasFixture::SetUp();
    GameObject* window = Box(nullptr, "Window", {400, 400});
    window->AddComponent<Image>();
    scroll = window->AddComponent<ScrollRect>();
    content = Box(window, "Content", {400, 1200});
    scroll->content = content;
    GameObject* barObject = Box(nullptr, "Bar", {40, 400}, {300, 0});
    barObject->AddComponent<Image>();
    bar = barObject->AddComponent<Scrollbar>();
    scroll->verticalScrollbar = bar;
    Go();
    Frame();
  }
  float Offset() const { return content->Rect()->AnchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
  Scrollbar* bar = nullptr;
};

TEST_F(ScrollRectTest, ADragMovesTheContentWithinItsBoundsAndTheBarFollows) {
  struct Case {
    const char* what;
    float by;
    float offset;
  };
  // Each drag starts where the last one left the content.
  const Case cases[] = {
      {"up", 300, 300},
      {"up past the end", 700, 800},
      {"down", -200, 600},
      {"down past the top", -900, 0},
  };
  scroll->inertia = false;
  for (const Case& c : cases) {
    Swipe(kCentre, {{kCentre.x, kCentre.y + c.by}});
    Frame();
    EXPECT_FLOAT_EQ(Offset(), c.offset) << c.what;
    EXPECT_FLOAT_EQ(bar->Value(), c.offset / 800) << c.what;
  }
}

TEST_F(ScrollRectTest, ReleasedItGlidesSlowerAndSlowerToRestOrUntilStopped) {
  Swipe(kCentre, {{kCentre.x, kCentre.y + 30}, {kCentre.x, kCentre.y + 60}});
  const float released = Offset();
  Frame();
  const float first = Offset() - released;
  Frame();
  const float second = Offset() - released - first;
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
  EXPECT_LT(second, first);
  RunSeconds(5);
  EXPECT_EQ(scroll->Velocity().y, 0);
  const float rest = Offset();
  EXPECT_LT(rest, 800) << "this glide ends before the end of the list";
  Frame();
  EXPECT_EQ(Offset(), rest);

  Swipe(kCentre, {{kCentre.x, kCentre.y - 30}, {kCentre.x, kCentre.y - 60}});
  scroll->StopMovement();
  const float stopped = Offset();
  Frame();
  EXPECT_EQ(Offset(), stopped);
}

// As on a phone, a finger put down on a gliding list holds it where it is, whether it lands on the
// list's background or on a button in it (the button still takes the tap).
TEST_F(ScrollRectTest, APressStopsTheGlideAtOnce) {
  for (const bool onAButton : {false, true}) {
    SCOPED_TRACE(onAButton ? "on a button" : "on the background");
    GameObject* row = Box(content, "Row", {400, 1200});
    row->AddComponent<Image>();
    auto* button = row->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    row->SetActive(onAButton);
    Swipe(kCentre, {{kCentre.x, kCentre.y + 30}, {kCentre.x, kCentre.y + 60}});
    Frame();
    ASSERT_GT(scroll->Velocity().y, 0) << "gliding";
    Engine::QueuePointerDown(kCentre);
    Frame();
    const float held = Offset();
    Frames(3);
    EXPECT_EQ(Offset(), held);
    EXPECT_EQ(scroll->Velocity().y, 0);
    Engine::QueuePointerUp(kCentre);
    Frames(3);
    EXPECT_EQ(Offset(), held) << "and it does not glide on when the finger lifts";
    EXPECT_EQ(clicks, onAButton ? 1 : 0);
    Engine::Destroy(row);
    Frame();
  }
}

TEST_F(ScrollRectTest, MovingTheBarMovesTheContent) {
  bar->SetValue(0.5f);
  Frame();
  EXPECT_FLOAT_EQ(Offset(), 400);
  // Dragging the bar: its top end is value 0, its bottom end 1, and beyond them it holds.
  const float top = kCentre.y + 200, barX = kCentre.x + 300;
  struct Case {
    float y;
    float value;
  };
  for (const Case c : {Case{top - 100, 0.25f}, Case{top - 400, 1}, Case{top + 300, 0}}) {
    Swipe({barX, top - 200}, {{barX, c.y}});
    Frame();
    EXPECT_FLOAT_EQ(bar->Value(), c.value) << c.y;
    EXPECT_FLOAT_EQ(Offset(), c.value * 800) << c.y;
  }
}

}  // namespace
}  // namespace platform::testing
