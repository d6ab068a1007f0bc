// Rich text: tags come out of the words, and the link under a point is the one drawn there, on the
// line the words wrapped to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.h"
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
  RichText* label = Label(1000,
                          "Read <b>our</b> <link=\"policy\">privacy <color=#ff0000>policy</color></link> or "
                          "<link='terms'>the terms</link> <i>today</i>!\nThanks");
  EXPECT_EQ(label->PlainText(), "Read our privacy policy or the terms today!\nThanks");
  EXPECT_EQ(label->LinkIds(), (std::vector<std::string>{"policy", "terms"}));
}

// Punctuation written right after a link (or any tag) stays on it: no space comes between them, in
// the plain text or where they are drawn, and they wrap to the next line together.
TEST_F(RichTextTest, TextWrittenOntoATagStaysOnItWithoutASpace) {
  const std::string text = "See the <link=\"t\">terms</link>! Or <b>not</b>.";
  EXPECT_EQ(Label(1000, text)->PlainText(), "See the terms! Or not.");
  struct Case {
    const char* what;
    float width;
    std::vector<std::string> lines;  // the runs of each line, "|" between runs with a space between
  };
  // "See the terms! Or not.": See 0..60, the 80..140, terms 160..260, ! 260..280, Or 300..340,
  // not 360..420, . 420..440.
  const Case cases[] = {
      {"on one line", 1000, {"See|the|terms!|Or|not."}},
      {"wrapped before the link, the mark going with it", 270, {"See|the", "terms!|Or", "not."}},
      {"wrapped before the last word, the full stop going with it", 430, {"See|the|terms!|Or", "not."}},
  };
  for (const Case& c : cases) {
    RichText* label = Label(c.width, text);
    std::vector<std::string> lines;
    float y = -1, end = 0;
    for (const TextRun& r : label->Layout()) {
      if (lines.empty() || r.y != y) lines.emplace_back();
      else if (r.x > end + 0.01f) lines.back() += "|";
      lines.back() += r.text;
      y = r.y;
      end = r.x + r.w;
    }
    EXPECT_EQ(lines, c.lines) << c.what;
    Engine::Destroy(label->Object());
    Frame();
  }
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
      {"on the link", 1000, 160, 0, 0},     {"on a word before it", 1000, 80, 0, -1},      {"in the space after it", 1000, 210, 0, -1},
      {"below the text", 1000, 160, 1, -1}, {"wrapped to the second line", 190, 40, 1, 0}, {"where it would be unwrapped", 190, 160, 0, -1},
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
