// Rich text: tags come out of the words, and the link under a point is the one drawn there, on the
// line the words wrapped to.
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CanvasFixture.h"

namespace platform::testing {
namespace {

class RichTextTest : public testing_support::CanvasFixture {
 protected:
  // Every character 20 units wide at font size 40 (a space too), lines 50 high.
  void SetUp() override {
    CanvasFixture::SetUp();
    Text::SetMeasure([](const std::string& s, int fontSize, bool) { return static_cast<float>(s.size() * fontSize) / 2; });
  }
  void TearDown() override {
    Text::SetMeasure(nullptr);
    CanvasFixture::TearDown();
  }
  // Left-aligned from the top of a box `width` wide and 200 high at the canvas centre.
  RichText* Label(float width, const std::string& text) {
    auto* label = Box(nullptr, "Label", {width, 200})->AddComponent<RichText>();
    label->fontSize = 40;
    label->alignment = 0;
    label->verticalAlign = 0;
    label->text = text;
    return label;
  }
};

TEST_F(RichTextTest, TagsAreTakenOutOfTheText) {
  RichText* label = Label(1000, "Read <b>our</b> <link=\"policy\">privacy <color=#ff0000>policy</color></link> or "
                                "<link='terms'>the terms</link> <i>today</i>!\nThanks");
  EXPECT_EQ(label->PlainText(), "Read our privacy policy or the terms today!\nThanks");
  EXPECT_EQ(label->LinkIds(), (std::vector<std::string>{"policy", "terms"}));
}

TEST_F(RichTextTest, TheLinkUnderAPointIsTheOneDrawnThere) {
  // "Go to site now": Go 0..40, to 60..100, site 120..200, now 220..280 from the box's left edge.
  const std::string text = "Go to <link=\"a\">site</link> now";
  struct Case {
    const char* what;
    float width;
    float x, line;  // from the box's left edge, and the line (0 the first)
    int link;
  };
  const Case cases[] = {
      {"on the link", 1000, 160, 0, 0},
      {"on a word before it", 1000, 80, 0, -1},
      {"in the space after it", 1000, 210, 0, -1},
      {"below the text", 1000, 160, 1, -1},
      {"wrapped to the second line", 190, 40, 1, 0},
      {"where it would be unwrapped", 190, 160, 0, -1},
  };
  for (const Case& c : cases) {
    RichText* label = Label(c.width, text);
    const float left = kCentre.x - c.width / 2, top = kCentre.y + 100;
    EXPECT_EQ(label->FindIntersectingLink({left + c.x, top - 25 - 50 * c.line}), c.link) << c.what;
    Engine::Destroy(label->Object());
    Frame();
  }
}

}  // namespace
}  // namespace platform::testing
