// The shared text layout with the engine's own measuring rule (each character 0.52 of the font size,
// 0.56 in bold), so the expected widths can be worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/ProcessState.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

class TextLayoutTest : public testing_support::EngineFixture {
 protected:
  Text* Label(const std::string& s, Vector2 size, int fontSize = 50, int alignment = 0) {
    GameObject* o = Root("Label");
    o->AddComponent<RectTransform>()->sizeDelta = size;
    auto* t = o->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->bold = false;
    return t;
  }
  static std::vector<std::string> Lines(const std::vector<TextRun>& runs) {
    std::vector<std::string> lines;
    float y = -1;
    for (const TextRun& r : runs) {
      if (lines.empty() || r.y != y) lines.emplace_back();
      else lines.back() += "|";
      lines.back() += r.text;
      y = r.y;
    }
    return lines;
  }
};

TEST_F(TextLayoutTest, WordsWrapWholeAndAWordTooLongForALineBreaksWhereUnicodeAllows) {
  // 26 units a character at 50: 12 characters to a 320-wide line.
  Text* t = Label("Tap the non-stop star", {320, 400}, 50);
  EXPECT_EQ(Lines(t->Layout()), (std::vector<std::string>{"Tap|the", "non-stop", "star"}))
      << "a word that fits a line of its own is not cut";
  t->text = "policies.google.com/technologies/ads";  // 36 characters; 21 to a 560-wide line
  t->Object()->Rect()->sizeDelta = {560, 400};
  EXPECT_EQ(Lines(t->Layout()), (std::vector<std::string>{"policies.google.com/", "technologies/ads"}));
  EXPECT_EQ(t->Layout()[0].fontSize, 50);
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
  Text* t = Label("ゲームをやめる？はい、やめます。", {5 * 26 + 1, 400}, 50);
  const auto lines = Lines(t->Layout());
  std::string joined;
  for (const auto& l : lines) {
    joined += l;
    EXPECT_NE(l.rfind("？", 0), 0u) << "a line never starts with a closing mark: " << l;
    EXPECT_NE(l.rfind("、", 0), 0u) << l;
    EXPECT_NE(l.rfind("。", 0), 0u) << l;
  }
  EXPECT_EQ(joined, t->text) << "one run per line, nothing lost";
  EXPECT_GE(lines.size(), 4u);
  for (const TextRun& r : t->Layout()) EXPECT_LE(r.w, 131.5f) << r.text;
}

TEST_F(TextLayoutTest, JapaneseLinesEndBetweenPhrasesAndInsideOneOnlyWhenItIsWiderThanTheLine) {
  struct Case {
    std::string text;
    int chars;  // the line's width in characters
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"保護者の方へ：零、三と八の順にタップしてください", 12, {"保護者の方へ：零、三と", "八の順に", "タップしてください"}},
      {"うまれた日はいつ？", 5, {"うまれた", "日はいつ？"}},
      {"ぬりえをしてあそぼうね", 4, {"ぬりえを", "してあそ", "ぼうね"}},  // one phrase wider than a line
  };
  for (const Case& c : cases) {
    Text* t = Label(c.text, {static_cast<float>(c.chars * 26 + 1), 400}, 50);
    EXPECT_EQ(Lines(t->Layout()), c.lines) << c.text;
  }
}

TEST_F(TextLayoutTest, RightToLeftTextRunsFromTheRightWithLatinStretchesInTheirOwnOrder) {
  // Aligned left in the scene: mirrored, it sits on the right.
  Text* t = Label("اختر Dress Up اليوم", {2000, 100}, 50, 0);
  const auto runs = t->Layout();
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_NEAR(runs[0].x + runs[0].w, 2000, 0.01) << "the first word is at the right edge";
  EXPECT_LT(runs[1].x, runs[2].x) << "Dress before Up, as written";
  EXPECT_LT(runs[2].x, runs[0].x);
  EXPECT_LT(runs[3].x, runs[1].x) << "the last word is leftmost";
  t->text = "V:1.0 اليوم";
  EXPECT_NEAR(t->Layout()[0].x, 0, 0.01) << "text that starts left to right stays so";
}

// Mixed lines in Unicode's bidirectional order: each case lists its pieces from left to right as
// they are shown (a piece is a word, or the part of a word at one level).
TEST_F(TextLayoutTest, MixedDirectionLinesAreShownInTheBidirectionalOrder) {
  const struct {
    const char* text;
    std::vector<std::string> shown;
  } cases[] = {
      // a number inside Arabic, and the full stop of the sentence at its left end, with its word
      {"اختر 10 قطع.", {"قطع.", "10", "اختر"}},
      // a Latin name ending an Arabic sentence: its full stop leaves it for the sentence's end
      {"شكرًا لك AdMob.", {".", "AdMob", "لك", "شكرًا"}},
      // brackets round a Latin name inside Arabic take the Arabic direction, mirrored
      {"اقرأ (AdMob) الآن", {"الآن", "(", "AdMob", ")", "اقرأ"}},
      // Arabic words inside an English line turn round among themselves only
      {"Hello مرحبا بك world", {"Hello", "بك", "مرحبا", "world"}},
      {"Plain English, untouched.", {"Plain", "English,", "untouched."}},
  };
  for (const auto& c : cases) {
    Text* t = Label(c.text, {3000, 100}, 50);
    std::vector<TextRun> runs = t->Layout();
    std::sort(runs.begin(), runs.end(), [](const TextRun& a, const TextRun& b) { return a.x < b.x; });
    std::vector<std::string> shown;
    for (const TextRun& r : runs) shown.push_back(r.text);
    EXPECT_EQ(shown, c.shown) << c.text;
    for (std::size_t k = 1; k < runs.size(); ++k)
      EXPECT_GE(runs[k].x, runs[k - 1].x + runs[k - 1].w - 0.01) << c.text << ": pieces overlap";
  }
}

TEST_F(TextLayoutTest, TextTooBigForItsBoxIsDrawnSmallerAndFitsWhileThatIsAtLeastFourFifths) {
  // 10 characters at 50: 260 wide. A 240-wide box needs 0.9 of the size.
  Text* t = Label("Abcdefghij", {240, 100}, 50);
  auto runs = t->Layout();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].fontSize, 45);
  EXPECT_TRUE(t->Fits());
  t->text = "Abcdefghijklmn";  // 364 wide at 50: would need 0.66
  runs = t->Layout();
  EXPECT_FALSE(t->Fits());
  EXPECT_LT(runs[0].fontSize, 40);
  t->text = "Tap";
  EXPECT_EQ(t->Layout()[0].fontSize, 50) << "what fits keeps its size";
  EXPECT_TRUE(t->Fits());
  // Too many lines for the height.
  t->text = "a b c d e f";
  t->Object()->Rect()->sizeDelta = {30, 100};
  EXPECT_FALSE(t->Fits());
  t->autoHeight = true;
  EXPECT_TRUE(t->Fits()) << "a rect that grows with its text never runs out of height";
}

// A measuring function a test (or a backend) installed does not outlive the reset between tests: the
// next one lays out with the engine's own rule again.
TEST_F(TextLayoutTest, TheResetBetweenTestsRemovesAnInstalledMeasure) {
  Text::SetMeasure([](const std::string& s, int fontSize, bool) { return static_cast<float>(s.size() * fontSize); });
  ASSERT_EQ(Label("Tap", {400, 100})->Layout().at(0).w, 150);
  ProcessState::ResetAll();
  EXPECT_FLOAT_EQ(Text::Measure("star", 50, false), Text::Estimate("star", 50, false));
  EXPECT_FLOAT_EQ(Label("Tap", {400, 100})->Layout().at(0).w, Text::Estimate("Tap", 50, false));
}

// A label on a 600 x 160 button picture: words that run into a picture beside them (the flag at the
// left), or into the part of the button's picture they must keep clear of (its arrow, the right two
// fifths), do not fit; a picture wholly behind the label (the button's own) is no obstacle.
TEST_F(TextLayoutTest, WordsRunningIntoAPictureBesideThemDoNotFit) {
  GameObject* button = Root("Button");
  button->AddComponent<RectTransform>()->sizeDelta = {600, 160};
  auto* face = button->AddComponent<Image>();
  GameObject* flag = button->CreateChild("Flag");
  auto* fr = flag->AddComponent<RectTransform>();
  fr->sizeDelta = {100, 100};
  flag->SetLocalPosition({-240, 0, 0});  // x 10..110 of the button
  flag->AddComponent<Image>();
  GameObject* name = button->CreateChild("Name");
  auto* nr = name->AddComponent<RectTransform>();
  nr->sizeDelta = {440, 140};
  name->SetLocalPosition({40, 0, 0});  // x 120..560 of the button
  auto* t = name->AddComponent<Text>();
  t->fontSize = 50;
  t->bold = false;
  struct Case {
    const char* text;
    int alignment;
    bool clearPart;
    bool fits;
  };
  const Case cases[] = {
      {"Español", 0, false, true},              // 182 wide from the left: clear of the flag
      {"Español", 0, true, true},               // and ends before the arrow (x 360)
      {"Português do Brasil", 0, true, false},  // 494 at 50, drawn at 0.89: runs under the arrow
      {"Deutsch", 2, true, false},              // at the right edge of the label, under the arrow
      {"Deutsch", 2, false, true},              // with no arrow in the picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.clearPart ? " with the arrow" : ""));
    t->text = c.text;
    t->alignment = c.alignment;
    face->clearMin = c.clearPart ? Vector2{0.6f, 0} : Vector2{};
    face->clearMax = c.clearPart ? Vector2{1, 1} : Vector2{};
    EXPECT_EQ(t->Fits(), c.fits);
  }
  // The label moved left over the flag: its words run into it.
  t->text = "Español";
  t->alignment = 0;
  name->SetLocalPosition({-20, 0, 0});  // x 60..500
  EXPECT_FALSE(t->Fits());
}

}  // namespace
}  // namespace platform
