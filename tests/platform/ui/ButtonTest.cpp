// The button: tapped through its pictures, pressed while held, and clicked only on a release over it.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/CanvasFixture.h"

namespace platform::testing {
namespace {

class ButtonTest : public testing_support::CanvasFixture {
 protected:
  // A button without a picture of its own, drawn by a child image (a framed icon).
  void SetUp() override {
    CanvasFixture::SetUp();
    GameObject* o = Box(nullptr, "Button", {300, 300});
    button = o->AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    picture = Box(o, "Picture", {300, 300})->AddComponent<Image>();
    Go();
  }
  Button* button = nullptr;
  Image* picture = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ItIsTappedThroughItsPicturesAndNotWhenTheyAreOff) {
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  picture->SetEnabled(false);
  EXPECT_EQ(Engine::ClickBlockReason(button->Object()), "hidden");
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  picture->SetEnabled(true);
  picture->raycastTarget = false;  // a picture that lets taps through does not make it tappable
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ItLooksPressedWhileHeldAndClicksOnlyOnAReleaseOverIt) {
  Engine::QueuePointerDown(kCentre);
  Frame();
  EXPECT_TRUE(button->Pressed());
  Engine::QueuePointerUp({kCentre.x + 500, kCentre.y});  // slid off before letting go
  Frame();
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(clicks, 0);

  Engine::QueuePointerDown(kCentre);
  Frame();
  button->SetEnabled(false);  // switched off under the finger
  EXPECT_FALSE(button->Pressed());
  button->SetEnabled(true);
  button->interactable = false;
  Engine::QueuePointerDown(kCentre);
  Frame();
  EXPECT_FALSE(button->Pressed()) << "a button that cannot be used does not look pressed";
  Engine::QueuePointerUp(kCentre);
  Frame();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace platform::testing
