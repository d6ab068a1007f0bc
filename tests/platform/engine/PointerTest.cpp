// Pointer input at engine level: which rects clip hits, how a press turns into a drag, and what a
// pointer capture takes and gives back.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "support/EngineFixture.h"

namespace {

using platform::Vector2;

// Writes every pointer hook it gets into a shared log ("Name:down", "Name:drag(dx,dy)", ...).
class Recorder : public platform::Behaviour {
 public:
  std::string* log = nullptr;
  bool pointer = true;
  bool drag = false;

  bool HandlesPointer() const override { return pointer; }
  bool HandlesDrag() const override { return drag; }
  void OnPointerDown(const platform::PointerEventData&) override { Write("down"); }
  void OnDrag(const platform::PointerEventData& e) override {
    Write("drag(" + std::to_string(static_cast<int>(e.delta.x)) + "," + std::to_string(static_cast<int>(e.delta.y)) + ")");
  }
  void OnPointerUp(const platform::PointerEventData&) override { Write("up"); }
  void OnPointerClick(const platform::PointerEventData&) override { Write("click"); }

 private:
  void Write(const std::string& what) { *log += Object()->Name() + ":" + what + " "; }
};

// Clips without being any control the engine could know by name.
class Window : public platform::Component {
 public:
  bool ClipsChildren() const override { return true; }
};

class PointerTest : public testing_support::EngineFixture {
 protected:
  // A box on the canvas centred at canvas centre + offset, hit through its image.
  platform::GameObject* Box(platform::GameObject* parent, const std::string& name, Vector2 offset, Vector2 size) {
    platform::GameObject* o = parent ? parent->CreateChild(name) : Root(name);
    o->AddComponent<platform::RectTransform>()->sizeDelta = size;
    o->SetLocalPosition({offset.x, offset.y, 0});
    o->AddComponent<platform::Image>();
    return o;
  }
  Recorder* Record(platform::GameObject* o, bool pointer, bool drag) {
    auto* r = o->AddComponent<Recorder>();
    r->log = &log;
    r->pointer = pointer;
    r->drag = drag;
    return r;
  }
  void Press(Vector2 p) { platform::Engine::QueuePointerDown(p); }
  void Move(Vector2 p) { platform::Engine::QueuePointerMove(p); }
  void Release(Vector2 p) { platform::Engine::QueuePointerUp(p); }

  std::string log;
  static constexpr Vector2 kCentre{540, 960};
};

TEST_F(PointerTest, WindowsClipTheirChildrenForHitsWhateverTheirKind) {
  struct Case {
    const char* what;
    void (*clip)(platform::GameObject*);
    bool hitOutside;
  };
  const Case cases[] = {
      {"plain parent", [](platform::GameObject*) {}, true},
      {"Mask", [](platform::GameObject* o) { o->AddComponent<platform::Mask>(); }, false},
      {"ScrollRect", [](platform::GameObject* o) { o->AddComponent<platform::ScrollRect>(); }, false},
      {"any clipping component", [](platform::GameObject* o) { o->AddComponent<Window>(); }, false},
  };
  // Side by side: a 240 x 400 window per case, each with a tall child reaching 600 units above and
  // below the window's centre and a grandchild near the child's bottom.
  struct Built {
    platform::GameObject* child;
    platform::GameObject* grandchild;
    float x;
  };
  std::vector<Built> built;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const float offset = (static_cast<float>(i) - 1.5f) * 260;
    platform::GameObject* window = Root(cases[i].what);
    window->AddComponent<platform::RectTransform>()->sizeDelta = {240, 400};
    window->SetLocalPosition({offset, 0, 0});
    cases[i].clip(window);
    platform::GameObject* child = Box(window, "Child", {0, 0}, {100, 1200});
    built.push_back({child, Box(child, "Grandchild", {0, -500}, {100, 100}), kCentre.x + offset});
  }
  Go();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const Built& b = built[i];
    EXPECT_EQ(platform::Engine::HitTest({b.x, kCentre.y}), b.child) << c.what;
    EXPECT_EQ(platform::Engine::HitTest({b.x, kCentre.y + 500}), c.hitOutside ? b.child : nullptr) << c.what;
    // The clip holds for everything below the window.
    EXPECT_EQ(platform::Engine::HitTest({b.x, kCentre.y - 500}), c.hitOutside ? b.grandchild : nullptr) << c.what;
  }
}

TEST_F(PointerTest, APressBecomesADragOnlyPastTheThresholdAndThenIsNoClick) {
  // A list that drags (as a scroll view does) holding a button that only takes taps.
  platform::GameObject* list = Box(nullptr, "List", {0, 0}, {800, 800});
  Record(list, false, true);
  Record(Box(list, "Item", {0, 0}, {200, 200}), true, false);
  Go();
  struct Case {
    const char* what;
    Vector2 moveTo;
    const char* expected;
  };
  const Case cases[] = {
      {"still", kCentre, "Item:down Item:up List:up Item:click "},
      {"a wobble within the threshold", {kCentre.x + 10, kCentre.y + 10}, "Item:down Item:up List:up Item:click "},
      {"a drag", {kCentre.x, kCentre.y + 60}, "Item:down List:drag(0,60) Item:up List:up "},
  };
  for (const Case& c : cases) {
    log.clear();
    Press(kCentre);
    Move(c.moveTo);
    Release(c.moveTo);
    Frame();
    EXPECT_EQ(log, c.expected) << c.what;
  }
  // Once dragging, every later move reaches the list with its own delta.
  log.clear();
  Press(kCentre);
  Move({kCentre.x, kCentre.y + 30});
  Move({kCentre.x - 5, kCentre.y + 40});
  Release({kCentre.x - 5, kCentre.y + 40});
  Frame();
  EXPECT_EQ(log, "Item:down List:drag(0,30) List:drag(-5,10) Item:up List:up ");
}

TEST_F(PointerTest, AControlThatTakesBothPressAndDragFollowsFromTheFirstMove) {
  // A slider handle: the drag begins at once, and a release over it still counts as its tap.
  Record(Box(nullptr, "Handle", {0, 0}, {200, 200}), true, true);
  Go();
  Press(kCentre);
  Move({kCentre.x + 5, kCentre.y});
  Release({kCentre.x + 5, kCentre.y});
  Frame();
  EXPECT_EQ(log, "Handle:down Handle:drag(5,0) Handle:up Handle:click ");
}

TEST_F(PointerTest, ACaptureTakesEveryEventUntilReleasedOrDestroyed) {
  Record(Box(nullptr, "Under", {0, 0}, {400, 400}), true, false);
  platform::GameObject* holder = Root("Holder");
  Recorder* capture = Record(holder, true, false);
  Go();
  const auto tap = [&](Vector2 p) {
    log.clear();
    Press(p);
    Move({p.x, p.y + 50});
    Release({p.x, p.y + 50});
    Frame();
    return log;
  };
  platform::Engine::SetPointerCapture(capture);
  // Anywhere on the canvas, on the box or off it, and dragged or not.
  EXPECT_EQ(tap(kCentre), "Holder:down Holder:drag(0,50) Holder:up Holder:click ");
  EXPECT_EQ(tap({10, 10}), "Holder:down Holder:drag(0,50) Holder:up Holder:click ");
  platform::Engine::SetPointerCapture(nullptr);
  EXPECT_EQ(tap(kCentre), "Under:down Under:up Under:click ");

  platform::Engine::SetPointerCapture(capture);
  platform::Engine::Destroy(holder);
  Frame();
  EXPECT_EQ(platform::Engine::PointerCapture(), nullptr);
  log.clear();
  platform::Engine::QueueClickAt(kCentre);
  Frame();
  EXPECT_EQ(log, "Under:down Under:up Under:click ");
}

}  // namespace
