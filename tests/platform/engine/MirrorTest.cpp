// Right-to-left layouts: a rect marked "place" stands at its mirror place in its parent, one marked
// "flip" is drawn mirrored as well (and its children with it), unmarked rects stay, and moving a
// mirrored rect on screen moves it the way the finger goes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Screen.h"
#include "support/EngineFixture.h"

namespace {

using nlohmann::json;
using platform::Rect;

bool gRightToLeft = false;

// A top-left back arrow, a yes/no pair on a centred card, a strip anchored to the left end of a
// window with its first tab at that end, a card drawn mirrored with a picture on its left part, and
// a picture that stays.
const char* kScene = R"({"name": "T", "objects": [{"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "children": [
    {"name": "Back", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pos": [110, -110], "size": [180, 180], "mirror": "flip"}},
    {"name": "Card", "rect": {"pos": [0, -400], "size": [800, 400]}, "children": [
      {"name": "Yes", "rect": {"pos": [-170, 0], "size": [200, 200], "mirror": "place"}},
      {"name": "No", "rect": {"pos": [170, 0], "size": [200, 200], "mirror": "place"}}]},
    {"name": "Window", "rect": {"pos": [0, 600], "size": [300, 100]}, "children": [
      {"name": "Strip", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "pos": [0, 0], "size": [500, 100], "mirror": "place"},
       "children": [{"name": "First", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "pos": [4, 0], "size": [100, 100], "mirror": "place"}}]}]},
    {"name": "Hint", "rect": {"pos": [0, 0], "size": [400, 100], "mirror": "flip"}, "children": [
      {"name": "Picture", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pos": [50, 0], "size": [100, 100]}}]},
    {"name": "Girl", "rect": {"pos": [-200, 0], "size": [300, 600]}}]}]})";

struct Case {
  const char* path;
  Rect leftToRight, rightToLeft;  // on the canvas, origin bottom-left
  bool flipped;
};

// The canvas's middle is x = 540: each mirrored rect's left edge is where its right edge was.
const Case kCases[] = {
    {"Canvas/Back", {20, 1720, 180, 180}, {880, 1720, 180, 180}, true},
    {"Canvas/Card/Yes", {270, 460, 200, 200}, {610, 460, 200, 200}, false},
    {"Canvas/Card/No", {610, 460, 200, 200}, {270, 460, 200, 200}, false},
    // the strip keeps to the window's right end, its first tab 4 in from that end
    {"Canvas/Window/Strip", {390, 1510, 500, 100}, {190, 1510, 500, 100}, false},
    {"Canvas/Window/Strip/First", {394, 1510, 100, 100}, {586, 1510, 100, 100}, false},
    // under a flipped card the picture goes to the right part with it, unmarked
    {"Canvas/Hint", {340, 910, 400, 100}, {340, 910, 400, 100}, true},
    {"Canvas/Hint/Picture", {340, 910, 100, 100}, {640, 910, 100, 100}, true},
    {"Canvas/Girl", {190, 660, 300, 600}, {190, 660, 300, 600}, false},
};

class MirrorTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    gRightToLeft = false;
    platform::Screen::SetRightToLeftSource([] { return gRightToLeft; });
    loaded = platform::Engine::LoadSceneNow(platform::SceneLoader::LoadJson(json::parse(kScene), "T.json", 0, {}));
  }
  platform::GameObject* At(const std::string& path) const { return loaded->Roots()[0]->Find(path.substr(std::string("Canvas/").size())); }
  platform::Scene* loaded = nullptr;
};

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.w, want.w, 0.01f);
  EXPECT_NEAR(got.h, want.h, 0.01f);
}

TEST_F(MirrorTest, MarkedRectsStandMirroredOnlyWhileTheLayoutReadsRightToLeft) {
  for (bool rtl : {false, true, false}) {
    gRightToLeft = rtl;
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.path) + (rtl ? " rtl" : " ltr"));
      platform::GameObject* o = At(c.path);
      ASSERT_NE(o, nullptr);
      bool mirroredX = false;
      ExpectRect(o->Rect()->WorldRect(&mirroredX), rtl ? c.rightToLeft : c.leftToRight);
      EXPECT_EQ(mirroredX, rtl && c.flipped);
      // The hit test follows: a press in the middle of where it stands finds it.
      const Rect r = o->Rect()->WorldRect();
      EXPECT_TRUE(r.Contains(r.x + r.w / 2, r.y + r.h / 2));
    }
  }
  // Without a source (a program that never said) the layout reads left to right.
  platform::Screen::SetRightToLeftSource(nullptr);
  ExpectRect(At("Canvas/Back")->Rect()->WorldRect(), kCases[0].leftToRight);
}

TEST_F(MirrorTest, MovingAMirroredRectOnScreenGoesWhereTheFingerGoes) {
  gRightToLeft = true;
  platform::GameObject* strip = At("Canvas/Window/Strip");
  const platform::Vector3 at = strip->WorldPosition();
  strip->SetWorldPosition({at.x + 156, at.y, 0});
  EXPECT_NEAR(strip->Rect()->WorldRect().x, 190 + 156, 0.01f);
  // In the design's terms it went the other way: back in a left-to-right layout it is 156 further left.
  EXPECT_NEAR(strip->Rect()->AnchoredPosition().x, -156, 0.01f);
  gRightToLeft = false;
  EXPECT_NEAR(strip->Rect()->WorldRect().x, 390 - 156, 0.01f);
}

TEST_F(MirrorTest, AnUnknownMarkIsRefusedWithItsPlace) {
  json scene = json::parse(kScene);
  scene["objects"][0]["children"][0]["rect"]["mirror"] = "sideways";
  try {
    platform::SceneLoader::LoadJson(scene, "T.json", 0, {});
    FAIL() << "loaded";
  } catch (const platform::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("T.json: Canvas/Back: rect.mirror"), std::string::npos) << e.what();
  }
}

}  // namespace
