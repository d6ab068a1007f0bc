// Pointer input at engine level: which rects clip hits, how a press turns into a drag, and what a
// pointer capture takes and gives back.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "support/CanvasFixture.h"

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

class PointerTest : public testing_support::CanvasFixture {
 protected:
  // A box hit through its image.
  platform::GameObject* Pictured(platform::GameObject* parent, const std::string& name, Vector2 size, Vector2 offset = {}) {
    platform::GameObject* o = Box(parent, name, size, offset);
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

  std::string log;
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
      // Switched off, a window clips nothing, as it draws nothing cut.
      {"switched-off Mask", [](platform::GameObject* o) { o->AddComponent<platform::Mask>()->SetEnabled(false); }, true},
      {"switched-off ScrollRect", [](platform::GameObject* o) { o->AddComponent<platform::ScrollRect>()->SetEnabled(false); }, true},
  };
  // Side by side: a 160 x 400 window per case, each with a tall child reaching 600 units above and
  // below the window's centre and a grandchild near the child's bottom.
  struct Built {
    platform::GameObject* child;
    platform::GameObject* grandchild;
    float x;
  };
  std::vector<Built> built;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const float offset = (static_cast<float>(i) - 2.5f) * 180;
    platform::GameObject* window = Box(nullptr, cases[i].what, {160, 400}, {offset, 0});
    cases[i].clip(window);
    platform::GameObject* child = Pictured(window, "Child", {100, 1200});
    built.push_back({child, Pictured(child, "Grandchild", {100, 100}, {0, -500}), kCentre.x + offset});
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
  // A list that drags (as a scroll view does) holding a button that only takes taps; the list hears
  // the press and the release as well (a gliding list stops under the finger).
  platform::GameObject* list = Pictured(nullptr, "List", {800, 800});
  Record(list, false, true);
  Record(Pictured(list, "Item", {200, 200}), true, false);
  Go();
  struct Case {
    const char* what;
    Vector2 moveTo;
    const char* expected;
  };
  const Case cases[] = {
      {"still", kCentre, "Item:down List:down Item:up List:up Item:click "},
      {"a wobble within the threshold", {kCentre.x + 10, kCentre.y + 10}, "Item:down List:down Item:up List:up Item:click "},
      {"a drag", {kCentre.x, kCentre.y + 60}, "Item:down List:down List:drag(0,60) Item:up List:up "},
  };
  for (const Case& c : cases) {
    log.clear();
    Swipe(kCentre, {c.moveTo});
    EXPECT_EQ(log, c.expected) << c.what;
  }
  // Once dragging, every later move reaches the list with its own delta.
  log.clear();
  Swipe(kCentre, {{kCentre.x, kCentre.y + 30}, {kCentre.x - 5, kCentre.y + 40}});
  EXPECT_EQ(log, "Item:down List:down List:drag(0,30) List:drag(-5,10) Item:up List:up ");
}

TEST_F(PointerTest, AControlThatTakesBothPressAndDragFollowsFromTheFirstMove) {
  // A slider handle: the drag begins at once, and a release over it still counts as its tap.
  Record(Pictured(nullptr, "Handle", {200, 200}), true, true);
  Go();
  Swipe(kCentre, {{kCentre.x + 5, kCentre.y}});
  EXPECT_EQ(log, "Handle:down Handle:drag(5,0) Handle:up Handle:click ");
}

TEST_F(PointerTest, ACaptureTakesEveryEventUntilReleasedOrItsHolderGoes) {
  Record(Pictured(nullptr, "Under", {400, 400}), true, false);
  platform::GameObject* holder = Root("Holder");
  Recorder* capture = Record(holder, true, false);
  platform::GameObject* parked = Root("Parked");
  Recorder* parkedCapture = Record(parked, true, false);
  Go();
  const auto tap = [&](Vector2 p) {
    log.clear();
    Swipe(p, {{p.x, p.y + 50}});
    return log;
  };
  platform::Engine::SetPointerCapture(capture);
  // Anywhere on the canvas, on the box or off it, and dragged or not.
  EXPECT_EQ(tap(kCentre), "Holder:down Holder:drag(0,50) Holder:up Holder:click ");
  EXPECT_EQ(tap({10, 10}), "Holder:down Holder:drag(0,50) Holder:up Holder:click ");
  platform::Engine::SetPointerCapture(nullptr);
  EXPECT_EQ(tap(kCentre), "Under:down Under:up Under:click ");

  // A holder switched off, its object deactivated, or destroyed gives the pointer back; switched on
  // again it does not take it back unasked.
  struct Case {
    const char* what;
    void (*end)(Recorder*);
    void (*restore)(Recorder*);
  };
  const Case cases[] = {
      {"switched off", [](Recorder* r) { r->SetEnabled(false); }, [](Recorder* r) { r->SetEnabled(true); }},
      {"deactivated", [](Recorder* r) { r->Object()->SetActive(false); }, [](Recorder* r) { r->Object()->SetActive(true); }},
      {"destroyed", [](Recorder* r) { platform::Engine::Destroy(r->Object()); }, nullptr},
  };
  for (const Case& c : cases) {
    Recorder* holding = c.restore ? parkedCapture : capture;
    platform::Engine::SetPointerCapture(holding);
    c.end(holding);
    Frame();
    EXPECT_EQ(platform::Engine::PointerCapture(), nullptr) << c.what;
    EXPECT_EQ(tap(kCentre), "Under:down Under:up Under:click ") << c.what;
    if (!c.restore) continue;
    c.restore(holding);
    EXPECT_EQ(tap(kCentre), "Under:down Under:up Under:click ") << c.what << ", then back on";
  }
}

}  // namespace
