// Pointer input: which clicks reach a button, which are blocked, and keys visible for one frame.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

class InputTest : public testing_support::EngineFixture {
 protected:
  // Builds a 200 by 200 button with an image, as a root object when parent is null. The position
  // is local: a root at {0, 0} is hit by a tap at {540, 960}, so positions count from the canvas
  // centre and taps from a corner. The listener keeps the clicks pointer, so the counter must live
  // as long as the button can be clicked.
  platform::GameObject* MakeButton(platform::GameObject* parent, const std::string& name, platform::Vector2 pos, int* clicks) {
    platform::GameObject* o = parent ? parent->CreateChild(name) : Root(name);
    auto* r = o->AddComponent<platform::RectTransform>();
    r->sizeDelta = {200, 200};
    o->SetLocalPosition({pos.x, pos.y, 0});
    o->AddComponent<platform::Image>();
    o->AddComponent<platform::Button>()->onClick.AddListener([clicks] { ++*clicks; });
    return o;
  }
};

TEST_F(InputTest, OnlyActiveEnabledInteractableVisibleButtonsReact) {
  int clicks = 0;
  auto* b = MakeButton(nullptr, "B", {540, 960}, &clicks);
  Go();
  struct Case {
    std::function<void()> setUp;
    std::string reason;
  };
  auto* button = b->GetComponent<platform::Button>();
  auto* image = b->GetComponent<platform::Image>();
  // The text is the exact reason the engine gives; an empty one means the click goes through. A
  // button whose image is disabled counts as hidden.
  const Case cases[] = {
      {[] {}, ""},
      {[&] { b->SetActive(false); }, "inactive"},
      {[&] { button->SetEnabled(false); }, "disabled"},
      {[&] { button->interactable = false; }, "not interactable"},
      {[&] { image->SetEnabled(false); }, "hidden"},
  };
  for (const Case& c : cases) {
    // All four switches go back on before each case, so that only the one under test blocks the
    // click. Otherwise the object deactivated in the second case would block all later ones.
    b->SetActive(true);
    button->SetEnabled(true);
    button->interactable = true;
    image->SetEnabled(true);
    c.setUp();
    clicks = 0;
    EXPECT_EQ(platform::Engine::ClickBlockReason(b), c.reason);
    // The click is only queued here; the next frame delivers it, or drops it if the button is
    // blocked.
    platform::Engine::QueueClickOn(b);
    Frame();
    EXPECT_EQ(clicks, c.reason.empty() ? 1 : 0) << c.reason;
  }
}

TEST_F(InputTest, ATapOnTheCanvasReachesTheTopmostElementAndPanelsBlockWhatIsUnder) {
  int under = 0, over = 0;
  MakeButton(nullptr, "Under", {0, 0}, &under);
  auto* panel = Root("Panel");
  // Centred on the canvas, the panel spans 300 units above and below the middle and so covers the
  // whole button. It has no button of its own, yet it still swallows the tap.
  panel->AddComponent<platform::RectTransform>()->sizeDelta = {1080, 600};
  panel->AddComponent<platform::Image>();
  Go();
  platform::Engine::QueueClickAt({540, 960});
  Frame();
  EXPECT_EQ(under, 0);  // the panel drawn later covers the button
  panel->SetActive(false);
  platform::Engine::QueueClickAt({540, 960});
  Frame();
  EXPECT_EQ(under, 1);
  // Created after the scene has started and at the same spot as Under, it takes the tap because it
  // comes later in drawing order.
  MakeButton(nullptr, "Over", {0, 0}, &over);
  platform::Engine::QueueClickAt({540, 960});
  platform::Engine::QueueClickAt({100, 100});  // nothing there
  Frame();
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 1);
}

TEST_F(InputTest, WhatCoversAButtonIsWhatAFingerOnItsCentreWouldPress) {
  int clicks = 0;
  auto* frame = Root("Frame");
  frame->AddComponent<platform::RectTransform>()->sizeDelta = {1080, 1920};
  frame->AddComponent<platform::Image>();  // behind the button: never covers it
  auto* b = MakeButton(frame, "B", {0, 0}, &clicks);
  auto* label = b->CreateChild("Label");  // drawn over the button, but part of it
  label->AddComponent<platform::RectTransform>();
  label->AddComponent<platform::Image>();
  auto* overlay = Root("Overlay", false);  // a full-screen panel drawn after everything
  overlay->AddComponent<platform::RectTransform>()->sizeDelta = {1080, 1920};
  overlay->AddComponent<platform::Image>();
  auto* corner = Root("Corner", false);  // a panel beside the button's centre
  corner->AddComponent<platform::RectTransform>()->sizeDelta = {100, 100};
  corner->SetLocalPosition({100, 100, 0});
  corner->AddComponent<platform::Image>();
  Go();
  EXPECT_EQ(platform::Engine::CoveringObject(b), nullptr);
  // The corner panel spans 50 to 150 on both axes. It overlaps the button, which reaches 100, but
  // misses its centre at 0, and only the centre counts.
  corner->SetActive(true);
  EXPECT_EQ(platform::Engine::CoveringObject(b), nullptr);
  overlay->SetActive(true);
  EXPECT_EQ(platform::Engine::CoveringObject(b), overlay);
  EXPECT_EQ(platform::Engine::CoveringObject(label), overlay);
  // The overlay's own centre is the canvas centre, which the corner panel misses too, so nothing
  // covers it.
  EXPECT_EQ(platform::Engine::CoveringObject(overlay), nullptr);
}

TEST_F(InputTest, AKeyIsDownDuringExactlyOneFrame) {
  Go();
  // A queued key isn't visible until a frame takes it in, and the frame after that clears it.
  platform::Engine::QueueKey(platform::KeyCode::Escape);
  EXPECT_FALSE(platform::Input::GetKeyDown(platform::KeyCode::Escape));
  Frame();
  EXPECT_TRUE(platform::Input::GetKeyDown(platform::KeyCode::Escape));
  EXPECT_FALSE(platform::Input::GetKeyDown(platform::KeyCode::Menu));
  Frame();
  EXPECT_FALSE(platform::Input::GetKeyDown(platform::KeyCode::Escape));
}

}  // namespace

namespace {

// A dialog that wires its button in Start, as the exit dialog does.
class WiresInStart : public platform::Behaviour {
 public:
  // Both pointers must be set before the dialog is first activated, since Start uses them
  // unchecked.
  platform::Button* button = nullptr;
  int* clicks = nullptr;
  void Start() override {
    // Copied to a local so that the listener holds the counter's address and not this component.
    int* c = clicks;
    button->onClick.AddListener([c] { ++*c; });
  }
};

class DialogInputTest : public testing_support::EngineFixture {};

TEST_F(DialogInputTest, ADialogOpenedInOneFrameTakesATapInTheNext) {
  int clicks = 0;
  auto* dialog = Root("Dialog", false);
  auto* b = dialog->CreateChild("Yes");
  b->AddComponent<platform::RectTransform>();
  b->AddComponent<platform::Image>();
  auto* button = b->AddComponent<platform::Button>();
  auto* wiring = dialog->AddComponent<WiresInStart>();
  wiring->button = button;
  wiring->clicks = &clicks;
  Go();
  Frame();
  // The dialog was inactive during the earlier frame, so its Start has not run and the button has
  // no listener yet. The next frame must run Start before it delivers the queued click, or the
  // count stays 0.
  dialog->SetActive(true);  // opened by some handler in this frame
  platform::Engine::QueueClickOn(b);
  Frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
