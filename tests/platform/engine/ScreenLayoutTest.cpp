// The whole-screen layout rule: the reference canvas fitted into the safe area, the root canvas grown
// to the safe area's edges (a portrait box on a wide screen), and rects anchored to a corner keeping
// their distance to the real corner.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "support/EngineFixture.h"

namespace {

using platform::Rect;
using platform::Screen;

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.w, want.w, 0.01f);
  EXPECT_NEAR(got.h, want.h, 0.01f);
}

struct Shape {
  const char* name;
  float w, h;
  Rect safe;  // origin bottom-left
  float scale;
  Rect frame;  // canvas units, origin bottom-left
  Rect backdrop;
  bool boxed;
};

// One table of the screen shapes the game meets, from a 4:3 tablet to a 21:9 phone, with insets,
// and on its side.
const Shape kShapes[] = {
    {"9:16", 1080, 1920, {0, 0, 1080, 1920}, 1, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}, false},
    {"20:9", 1080, 2400, {0, 0, 1080, 2400}, 1, {0, -240, 1080, 2400}, {0, -240, 1080, 2400}, false},
    {"21:9", 1080, 2520, {0, 0, 1080, 2520}, 1, {0, -300, 1080, 2520}, {0, -300, 1080, 2520}, false},
    {"20:9 small", 720, 1600, {0, 0, 720, 1600}, 2.0f / 3, {0, -240, 1080, 2400}, {0, -240, 1080, 2400}, false},
    // a 100 px notch and a 60 px bottom inset: the frame is what is left, the backdrop the whole screen
    {"19.5:9 notched", 1080, 2340, {0, 60, 1080, 2180}, 1, {0, -130, 1080, 2180}, {0, -190, 1080, 2340}, false},
    {"4:3", 1536, 2048, {0, 0, 1536, 2048}, 2048.0f / 1920, {-180, 0, 1440, 1920}, {-180, 0, 1440, 1920}, false},
    // taller than 21:9: the frame stops at 21:9, centred, and the backdrop still covers everything
    {"2:5", 1080, 2700, {0, 0, 1080, 2700}, 1, {0, -300, 1080, 2520}, {0, -390, 1080, 2700}, false},
    // on its side: a 3:4 box at full height less the 150 px banner strip, centred
    {"9:20 landscape", 2400, 1080, {0, 0, 2400, 1080}, 930.0f / 1920, {-180, 0, 1440, 1920}, {-180, 0, 1440, 1920}, true},
};

class ScreenLayoutTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<Shape> {};

TEST_P(ScreenLayoutTest, FrameReachesTheSafeAreaAndTheReferenceCanvasStaysCentred) {
  const Shape& s = GetParam();
  Screen::Set(static_cast<int>(s.w), static_cast<int>(s.h));
  Screen::SetSafeArea(s.safe);
  Screen::SetBannerReserveDp(50);
  const platform::ScreenLayout layout = Screen::Layout();
  EXPECT_NEAR(layout.placement.scale, s.scale, 1e-4);
  ExpectRect(layout.frame, s.frame);
  ExpectRect(layout.backdrop, s.backdrop);
  EXPECT_EQ(layout.boxed, s.boxed);
  // The reference canvas's centre is the frame's centre.
  EXPECT_NEAR(layout.frame.x + layout.frame.w / 2, 540, 0.01f);
  EXPECT_NEAR(layout.frame.y + layout.frame.h / 2, 960, 0.01f);
  // Screen pixels and canvas units map onto each other both ways.
  const Rect back = Screen::ToCanvas(Screen::ToScreen({100, 200, 300, 400}));
  ExpectRect(back, {100, 200, 300, 400});

  // A button anchored to the top-right corner, 40 units in, stays 40 units from the frame's corner;
  // one anchored to the centre stays on the reference canvas's centre.
  platform::GameObject* canvas = Root("Canvas");
  auto* cr = canvas->AddComponent<platform::RectTransform>();
  cr->anchorMin = {0, 0};
  cr->anchorMax = {1, 1};
  cr->sizeDelta = {0, 0};
  platform::GameObject* corner = canvas->CreateChild("Corner");
  auto* r = corner->AddComponent<platform::RectTransform>();
  r->anchorMin = r->anchorMax = {1, 1};
  r->sizeDelta = {200, 200};
  corner->SetLocalPosition({-140, -140, 0});
  platform::GameObject* middle = canvas->CreateChild("Middle");
  middle->AddComponent<platform::RectTransform>()->sizeDelta = {400, 400};
  Go();
  const Rect c = r->WorldRect();
  EXPECT_NEAR(layout.frame.x + layout.frame.w - (c.x + c.w), 40, 0.01f);
  EXPECT_NEAR(layout.frame.y + layout.frame.h - (c.y + c.h), 40, 0.01f);
  ExpectRect(middle->Rect()->WorldRect(), {340, 760, 400, 400});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest, ::testing::ValuesIn(kShapes), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

TEST(ScreenResizeTest, ASafeAreaKeepsItsInsetsInProportion) {
  platform::ProcessState::ResetAll();
  Screen::Set(1080, 2340);
  Screen::SetSafeArea({0, 60, 1080, 2180});
  Screen::Resize(540, 1170);
  ExpectRect(Screen::SafeArea(), {0, 30, 540, 1090});
  platform::ProcessState::ResetAll();
  Screen::Resize(540, 960);
  ExpectRect(Screen::SafeArea(), {0, 0, 540, 960});  // none set: the whole screen
  platform::ProcessState::ResetAll();
}

}  // namespace
