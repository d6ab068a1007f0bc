// The slider: its value follows the finger along the track, held within its range, and listeners
// hear each change once.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Screen.h"
#include "platform/i18n/Language.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/CanvasFixture.h"

namespace platform::testing {
namespace {

class SliderTest : public testing_support::CanvasFixture {
 protected:
  // A 400-wide track over x 340..740, from 0 to 10.
  Slider* MakeSlider() {
    GameObject* o = Box(nullptr, "Slider", {400, 80});
    o->AddComponent<Image>();
    Slider* s = o->AddComponent<Slider>();
    s->maxValue = 10;
    s->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    return s;
  }
  std::vector<float> heard;
};

TEST_F(SliderTest, ThePressAndTheDragSetTheValueHeldToTheRange) {
  struct Case {
    const char* what;
    bool wholeNumbers;
    float pressX, dragX;
    std::vector<float> heard;
  };
  const Case cases[] = {
      {"along the track", false, 440, 640, {2.5f, 7.5f}}, {"past the right end", false, 700, 1000, {9, 10}},
      {"past the left end", false, 540, 0, {5, 0}},       {"a press that stays put", false, 440, 440, {2.5f}},
      {"whole numbers", true, 472, 526, {3, 5}},
  };
  for (const Case& c : cases) {
    Slider* s = MakeSlider();
    s->wholeNumbers = c.wholeNumbers;
    Go();
    heard.clear();
    Swipe({c.pressX, kCentre.y}, {{c.dragX, kCentre.y + 200}});  // off the track vertically too
    EXPECT_EQ(heard, c.heard) << c.what;
    Engine::Destroy(s->Object());
    Frame();
  }
}

TEST_F(SliderTest, InARightToLeftLanguageTheSliderFillsFromTheRight) {
  // As the game sets it up: the layout reads the way the language in force does.
  Screen::SetRightToLeftSource(&Language::RightToLeft);
  ASSERT_TRUE(Language::Set("ar"));
  Slider* s = MakeSlider();
  Go();
  Swipe({640, kCentre.y}, {{1000, kCentre.y}});
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 0})) << "a quarter from the right end, then past it: nothing";
  Language::Set("en");
  EXPECT_FALSE(Slider::FillsFromRight());
  (void)s;
}

TEST_F(SliderTest, CodeSetsClampedValuesAndOnlyChangesAreHeard) {
  Slider* s = MakeSlider();
  Go();
  s->SetValue(4);
  s->SetValue(4);
  s->SetValue(12);
  s->SetValue(-3);
  s->SetValueWithoutNotify(6);
  EXPECT_EQ(heard, (std::vector<float>{4, 10, 0}));
  EXPECT_EQ(s->Value(), 6);
  EXPECT_FLOAT_EQ(s->NormalizedValue(), 0.6f);
  // A range given the wrong way round still holds the value inside it.
  s->minValue = 10;
  s->maxValue = 0;
  s->SetValue(20);
  EXPECT_EQ(s->Value(), 10);
}

TEST_F(SliderTest, ASliderThatIsNotInteractableIgnoresTheFinger) {
  Slider* s = MakeSlider();
  s->interactable = false;
  Go();
  Swipe({440, kCentre.y}, {{640, kCentre.y}});
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Engine::ClickBlockReason(s->Object()), "not interactable");
}

}  // namespace
}  // namespace platform::testing
