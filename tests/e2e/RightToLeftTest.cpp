// A language that reads right to left mirrors the layout: the controls marked for it stand at their
// mirror place (the arrows drawn pointing the way she reads), what is not marked stays, the same
// names still take the same taps, and the category strip pages towards the left.
#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;

// The rectangle of the object (reference canvas, origin top-left).
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
};
Box RectOf(const Dump& d, const std::string& path) {
  const auto o = d.Object(path);
  if (o.is_null() || !o.contains("rect")) return {};
  return {o["rect"][0].get<float>(), o["rect"][1].get<float>(), o["rect"][2].get<float>(), o["rect"][3].get<float>()};
}
bool Flipped(const Dump& d, const std::string& path) {
  const auto r = d.Component(path, "RectTransform");
  return !r.is_null() && r["flipped"].get<bool>();
}

// The age gate, the settings, the girls' screen and the dress-up screen, a dump of each.
std::string Tour() {
  return FromSplash() + "DUMP\n" + BirthdayOk(2007, 5, 10) + Tap(paths::kSettingsButton) + Wait(0.5) + "DUMP\n" +
         Tap(paths::kSettingsMain + "/Close") + Wait(0.5) + Go(paths::kPlay) + "DUMP\n" + Go(paths::kNext) + "DUMP\n";
}

enum class Stands { Mirrored, Kept };
struct Control {
  int dump;
  std::string path;
  Stands stands;
  bool flipped;  // drawn mirrored in Arabic
};

const std::string kMain = paths::kSettingsMain + "/";
const Control kControls[] = {
    // yes / no: the affirmative on the right
    {0, paths::kAgeCard + "Ok", Stands::Mirrored, false},
    {0, paths::kAgeCard + "Cancel", Stands::Mirrored, false},
    {0, paths::kAgeCard.substr(0, paths::kAgeCard.size() - 1), Stands::Kept, false},
    // each sound icon at the end its slider fills from, which is the right one in Arabic
    {1, kMain + "SoundIcon", Stands::Mirrored, true},
    {1, kMain + "MusicIcon", Stands::Mirrored, false},
    {1, kMain + "SoundSlider", Stands::Mirrored, false},
    {1, kMain + "Close", Stands::Kept, false},
    // back and next, and the girls' arrows
    {2, paths::kBack, Stands::Mirrored, true},
    {2, paths::kNext, Stands::Mirrored, false},
    {2, paths::kBg + "PrevGirl", Stands::Mirrored, true},
    {2, paths::kNextGirl, Stands::Mirrored, true},
    {2, paths::kBg + "Girl", Stands::Kept, false},
    // the category strip: its first tab at the right end, its page arrows swapped
    {3, paths::kBack, Stands::Mirrored, true},
    {3, paths::kCatPrev, Stands::Mirrored, true},
    {3, paths::kCatNext, Stands::Mirrored, true},
    {3, paths::Category(1), Stands::Mirrored, false},
    {3, paths::Category(5), Stands::Mirrored, false},
    // the hint card stays where it is, drawn mirrored: its picture at the right, the words after it
    {3, paths::kBg + "Hints/Hint1", Stands::Kept, true},
    {3, paths::Item(1), Stands::Kept, false},
};

TEST(RightToLeftTest, ArabicMirrorsTheMarkedControlsAndKeepsTheRest) {
  Game en("rtl-en"), ar("rtl-ar");
  const Session l = en.Play(Tour()), r = ar.Play(Tour(), std::string("--date ") + Game::kToday + " --lang ar");
  ASSERT_EQ(l.status, 0) << l.Describe();
  ASSERT_EQ(r.status, 0) << r.Describe();
  ASSERT_EQ(l.dumps.size(), 4u);
  ASSERT_EQ(r.dumps.size(), 4u);
  for (const Control& c : kControls) {
    SCOPED_TRACE(c.path);
    const Box a = RectOf(l.dumps[c.dump], c.path), b = RectOf(r.dumps[c.dump], c.path);
    ASSERT_GT(a.w, 0) << "no such object in the dump";
    // Mirrored about the canvas's middle: its left edge where the English right edge was.
    const float want = c.stands == Stands::Mirrored ? 1080.0f - a.x - a.w : a.x;
    EXPECT_NEAR(b.x, want, 0.5f);
    EXPECT_NEAR(b.y, a.y, 0.5f);
    EXPECT_NEAR(b.w, a.w, 0.5f);
    EXPECT_FALSE(Flipped(l.dumps[c.dump], c.path));
    EXPECT_EQ(Flipped(r.dumps[c.dump], c.path), c.flipped);
  }
  // A mirrored pair has really changed sides (not one standing in the middle).
  EXPECT_LT(RectOf(l.dumps[0], paths::kAgeCard + "Ok").x, RectOf(l.dumps[0], paths::kAgeCard + "Cancel").x);
  EXPECT_GT(RectOf(r.dumps[0], paths::kAgeCard + "Ok").x, RectOf(r.dumps[0], paths::kAgeCard + "Cancel").x);
  // The date in the order its readers give it, from where their lines start: English year, month,
  // day from the left; Arabic day, month, year from the right.
  const auto x = [](const Dump& d, const char* box) { return RectOf(d, paths::kAgeCard + box).x; };
  EXPECT_LT(x(l.dumps[0], "Year"), x(l.dumps[0], "Month"));
  EXPECT_LT(x(l.dumps[0], "Month"), x(l.dumps[0], "Day"));
  EXPECT_GT(x(r.dumps[0], "Day"), x(r.dumps[0], "Month"));
  EXPECT_GT(x(r.dumps[0], "Month"), x(r.dumps[0], "Year"));
}

TEST(RightToLeftTest, TapsLandOnTheMirroredControlsAndTheStripPagesLeftwards) {
  Game game("rtl-taps");
  const std::string lang = std::string("--date ") + Game::kToday + " --lang ar";
  const Session first = game.Play(AnswerAgeGate() + MenuToDressUp() + "DUMP\n", lang);
  ASSERT_EQ(first.status, 0) << first.Describe();
  const Box cat3 = RectOf(first.dumps[0], paths::Category(3)), cat6 = RectOf(first.dumps[0], paths::Category(6));
  const Box window = RectOf(first.dumps[0], paths::kBg + "CategoryWindow");
  ASSERT_GT(cat3.w, 0);
  EXPECT_LT(cat6.x + cat6.w, window.x) << "the second page waits beyond the strip's left end";

  // A finger on the screen where the third tab stands in Arabic picks it; the next-page arrow (now on
  // the left) brings the later tabs in from the left; the back arrow (now on the right) leaves.
  const std::string tapAt = "tapat " + std::to_string(cat3.x + cat3.w / 2) + " " + std::to_string(cat3.y + cat3.h / 2) + "\n";
  const Session s = game.Play(FromSplash() + Go(paths::kPlay) + Go(paths::kNext) + tapAt + "DUMP\n" + Tap(paths::kCatNext) + Wait(0.5) +
                                  "DUMP\n" + Go(paths::kBack) + "DUMP\n",
                              lang);
  ASSERT_EQ(s.status, 0) << s.Describe();
  EXPECT_EQ(s.out.find("tap ignored"), std::string::npos) << s.out;
  EXPECT_EQ(s.dumps[0].Static("SelectMenuScript.CurrentMenu"), 3);
  const Box paged = RectOf(s.dumps[1], paths::Category(6));
  EXPECT_GE(paged.x, window.x - 0.5f);
  EXPECT_LE(paged.x + paged.w, window.x + window.w + 0.5f) << "the sixth tab is in the window after one page";
  EXPECT_EQ(s.dumps[2].Scene(), "CharacterSelect");
}

}  // namespace
}  // namespace e2e
