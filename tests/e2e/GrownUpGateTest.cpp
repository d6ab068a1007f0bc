// The grown-ups' gate in the real menu, in front of every control that leads out of the game or to
// the privacy choices: a tap asks and nothing else happens, a wrong key closes the dialog and does
// nothing, the right answer runs the control's own action once, the task is a new one at every
// opening, and the back key closes the dialog first, and only the dialog. The game is played live:
// the test reads each task from the dump and answers it.
#include <set>

#include "e2e/E2eHarness.h"
#include "e2e/GateQuestion.h"
#include "platform/calendar/Calendar.h"
#include "platform/i18n/NumberWords.h"

namespace e2e {
namespace {

using namespace scripts;

// The dialog is up on `control`'s behalf and asks, in words, for a two-digit number times a one-digit
// one, with a product of three digits, on ten keys that show every digit once.
void ExpectAsking(const Dump& d, const std::string& control) {
  ASSERT_TRUE(d.Active(paths::kGate)) << "the gate did not ask";
  EXPECT_EQ(d.Static("GrownUpGate.IsOpen"), true);
  const Question q = Question::Of(d, control);
  ASSERT_EQ(q.factors.size(), 2u);
  ASSERT_EQ(q.keys.size(), 10u);
  EXPECT_EQ(std::set<int>(q.keys.begin(), q.keys.end()).size(), 10u) << "every digit on one key";
  const int first = q.factors[0], second = q.factors[1];
  EXPECT_TRUE(first >= 12 && first <= 99 && second >= 2 && second <= 9) << first << " x " << second;
  std::vector<int> product;
  for (char c : std::to_string(first * second)) product.push_back(c - '0');
  EXPECT_EQ(q.task, product) << "the answer is the product's digits";
  EXPECT_EQ(q.task.size(), 3u);
  EXPECT_EQ(d.Component(paths::kGateTask, "Text")["text"], "For grown-ups: what is " + platform::NumberWords::Spell(first, "en") +
                                                               " times " + platform::NumberWords::Spell(second, "en") + "?");
  for (std::size_t k = 0; k < q.keys.size(); ++k)
    EXPECT_EQ(d.Sprite(paths::GateKey(static_cast<int>(k))), "Sprites/ui/digit-" + std::to_string(q.keys[k])) << "key " << k;
}

struct Guarded {
  const char* name;
  std::string ready;    // from the menu to where the control shows
  std::string control;  // the object the gate sits on
  // The address the control opens: the static that holds it, or the address itself. "" for a
  // settings page, which is shown instead.
  std::string link;
  std::string under;                       // the overlay the control sits on, which the gate leaves open ("" on the menu)
  std::string back;                        // once the action has run, back to where the control shows
  std::string page = paths::kConsentPage;  // the page shown when there is no link
};

void PrintTo(const Guarded& row, std::ostream* os) { *os << row.name; }

const std::string kPageDown = Tap(paths::kPolicyPageDown) + Wait(0.5);

class GrownUpGateTest : public testing::TestWithParam<Guarded> {
 protected:
  // The gate is closed and the screen is as it was: the overlay under it still open, no exit dialog.
  void ExpectClosed(const Dump& d) const {
    EXPECT_FALSE(d.Active(paths::kGate));
    EXPECT_EQ(d.Static("GrownUpGate.IsOpen"), false);
    if (!GetParam().under.empty()) {
      EXPECT_TRUE(d.Active(GetParam().under)) << GetParam().under;
    }
    EXPECT_FALSE(d.Active(paths::kExitDialog));
  }
  static void ExpectNothingRan(const Dump& d) {
    EXPECT_EQ(d.Opened(), std::vector<std::string>{}) << "a link was opened";
    for (const std::string& page : {paths::kConsentPage, paths::kLicencesPage}) EXPECT_FALSE(d.Active(page)) << page << " was shown";
  }

  // The policy text asks only for taps on a link: going down the text's window, every tap beside a
  // link opens nothing, and the first spot that asks is on a link. The dialog is closed again.
  static std::string FindLink(LiveSession& live) {
    constexpr int kX = 300, kTop = 350, kBottom = 1370;  // the text's window on the canvas
    for (int y = kTop; y <= kBottom; y += 20) {
      const std::string tap = "tapat " + std::to_string(kX) + " " + std::to_string(y) + "\n";
      live.Send(tap);
      const Dump d = live.DumpNow();
      if (!d.Valid()) break;
      if (d.Active(paths::kGate)) {
        live.Send(Tap(paths::kGateClose));
        return tap;
      }
      EXPECT_EQ(d.Opened(), std::vector<std::string>{}) << "a tap beside the links opened one, at y " << y;
    }
    ADD_FAILURE() << "no spot of the policy text on show asks the gate: the text moved, or its links do not ask";
    return "";
  }
};

TEST_P(GrownUpGateTest, AsksFirstAndOnlyTheRightAnswerRunsTheAction) {
  const Guarded& row = GetParam();
  Game game(std::string("gate-") + row.name);
  LiveSession live(game);
  live.Send(AnswerAgeGate() + row.ready);
  const std::string open = row.control == paths::kPolicyText ? FindLink(live) : Cooldown() + Tap(row.control);
  ASSERT_FALSE(open.empty());
  const Dump ready = live.DumpNow();
  ASSERT_TRUE(ready.Valid()) << live.Describe();
  ExpectNothingRan(ready);
  const nlohmann::json held = ready.Static(row.link);
  const std::string link = held.is_string() ? held.get<std::string>() : row.link;

  // A tap asks, and nothing else happens.
  live.Send(open);
  const Dump asked = live.DumpNow();
  ExpectAsking(asked, row.control);
  ExpectNothingRan(asked);
  if (!row.under.empty()) {
    EXPECT_TRUE(asked.Active(row.under));
  }
  const Question first = Question::Of(asked, row.control);

  // A wrong key closes the dialog and does nothing else.
  live.Send(first.WrongKey());
  const Dump wrong = live.DumpNow();
  ExpectClosed(wrong);
  ExpectNothingRan(wrong);

  // The next opening asks something else; the right answer runs the action, once.
  live.Send(open);
  const Dump again = live.DumpNow();
  ExpectAsking(again, row.control);
  const Question second = Question::Of(again, row.control);
  EXPECT_NE(second.factors, first.factors) << "new numbers at every opening";
  EXPECT_NE(second.task, first.task) << "and a new answer";
  live.Send(second.Answer());
  const Dump approved = live.DumpNow();
  EXPECT_FALSE(approved.Active(paths::kGate));
  EXPECT_EQ(approved.Static("GrownUpGate.IsOpen"), false);
  if (link.empty()) {
    EXPECT_EQ(approved.Opened(), std::vector<std::string>{});
    EXPECT_TRUE(approved.Active(row.page)) << row.page << " shows";
    EXPECT_FALSE(approved.Active(paths::kSettingsMain));
  } else {
    EXPECT_EQ(approved.Opened(), std::vector<std::string>{link});
  }

  // Once more, with yet another task: the back key closes the dialog, and only the dialog.
  live.Send(row.back + open);
  const Dump third = live.DumpNow();
  ExpectAsking(third, row.control);
  EXPECT_NE(Question::Of(third, row.control).task, second.task);
  EXPECT_NE(Question::Of(third, row.control).factors, second.factors);
  live.Send("key Escape\n");
  const Dump escaped = live.DumpNow();
  ExpectClosed(escaped);
  EXPECT_EQ(escaped.Opened(), approved.Opened()) << "nothing more was opened";
  EXPECT_FALSE(escaped.Active(row.page));

  EXPECT_EQ(live.End(), 0) << live.Describe();
  EXPECT_EQ(live.Printed(), "") << "a tap did not take";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, GrownUpGateTest,
    testing::Values(Guarded{"MoreApps", "", paths::kMore, "SoundManager.LinkMore", "", ""},
                    Guarded{"PrivacyPolicyLink", "", paths::kPrivacy, "SoundManager.LinkPolicy", "", ""},
                    Guarded{"Rating", Tap(paths::kRateButton) + Moment(), paths::kRateYes, "SoundManager.LinkRate", paths::kRate,
                            Cooldown() + Tap(paths::kRateButton) + Moment()},
                    Guarded{"ConsentPage", Tap(paths::kSettingsButton) + Moment(), paths::kPrivacySettings, "", paths::kSettingsMain,
                            Tap(paths::kConsentBack)},
                    Guarded{"LicencesPage", Tap(paths::kSettingsButton) + Moment(), paths::kLicencesButton, "", paths::kSettingsMain,
                            Tap(paths::kLicencesBack), paths::kLicencesPage},
                    // The first link of the grown-ups' policy is three pages down (each page glides into place).
                    Guarded{"LinkInThePolicy", Tap(paths::kSettingsButton) + Tap(paths::kPolicyButton) + kPageDown + kPageDown + kPageDown,
                            paths::kPolicyText, "https://policies.google.com/technologies/ads", paths::kSettingsPolicy, ""}),
    [](const testing::TestParamInfo<Guarded>& info) { return std::string(info.param.name); });

// Wrong answers on the real menu: each closes the dialog, three in a row make every gate rest for a
// minute of game time behind a clock (taps on guarded controls do nothing then), a right answer starts
// the count again. The banner is away while the dialog is up and back when it closes.
TEST(GrownUpGateRestTest, ThreeWrongAnswersInARowRestEveryGateForAMinute) {
  Game game("gate-rest");
  LiveSession live(game);
  live.Send(AnswerAgeGate());
  ASSERT_TRUE(live.DumpNow().BannerVisible());
  const std::string open = Cooldown() + Tap(paths::kMore);
  const auto wrongAnswer = [&](const std::string& control) {
    live.Send(Cooldown() + Tap(control));
    const Dump asked = live.DumpNow();
    EXPECT_TRUE(asked.Active(paths::kGate)) << control;
    EXPECT_FALSE(asked.BannerVisible()) << "the banner shows under the gate";
    live.Send(Question::Of(asked, control).WrongKey());
    return live.DumpNow();
  };

  // Two wrong, then a right answer: the count starts again.
  for (int k = 0; k < 2; ++k) {
    const Dump wrong = wrongAnswer(k ? paths::kPrivacy : paths::kMore);
    EXPECT_FALSE(wrong.Active(paths::kGate));
    EXPECT_TRUE(wrong.BannerVisible()) << "the banner is back once the dialog has closed";
  }
  live.Send(open);
  live.Send(Question::Of(live.DumpNow(), paths::kMore).Answer());
  const Dump approved = live.DumpNow();
  ASSERT_EQ(approved.Opened().size(), 1u);
  EXPECT_EQ(approved.Static("GrownUpGate.WrongInARow"), 0);

  // Three wrong in a row: the clock instead of the task and keys, the banner still away.
  wrongAnswer(paths::kMore);
  wrongAnswer(paths::kPrivacy);
  const Dump resting = wrongAnswer(paths::kMore);
  EXPECT_TRUE(resting.Active(paths::kGate));
  EXPECT_TRUE(resting.Active(paths::kGateRest));
  EXPECT_FALSE(resting.Active(paths::kGateTask));
  for (int k = 0; k < 10; ++k) EXPECT_FALSE(resting.Active(paths::GateKey(k))) << "key " << k;
  EXPECT_FALSE(resting.BannerVisible());

  // Closed, every guarded control does nothing for the rest of the minute.
  live.Send(Tap(paths::kGateClose) + Wait(30));
  EXPECT_TRUE(live.DumpNow().BannerVisible());
  for (const std::string& control : {paths::kMore, paths::kPrivacy}) {
    live.Send(Cooldown() + Tap(control));
    const Dump tapped = live.DumpNow();
    EXPECT_FALSE(tapped.Active(paths::kGate)) << control;
    EXPECT_EQ(tapped.Opened(), approved.Opened()) << control;
  }

  // A minute after the third wrong answer the gate asks again.
  live.Send(Wait(30) + open);
  const Dump again = live.DumpNow();
  ExpectAsking(again, paths::kMore);
  EXPECT_FALSE(again.Active(paths::kGateRest));
  live.Send(Question::Of(again, paths::kMore).Answer());
  EXPECT_EQ(live.DumpNow().Opened().size(), 2u);
  EXPECT_EQ(live.End(), 0) << live.Describe();
  EXPECT_EQ(live.Printed(), "") << "a tap did not take";
}

// A key shows that it was pressed (smaller and darker) for a moment, then looks as before.
TEST(GrownUpGateKeysTest, APressedKeyLooksPressedForAMoment) {
  Game game("gate-keys");
  LiveSession live(game);
  live.Send(AnswerAgeGate() + Cooldown() + Tap(paths::kMore));
  const Question q = Question::Of(live.DumpNow(), paths::kMore);
  ASSERT_EQ(q.task.size(), 3u);
  const std::string tap = q.TapDigit(q.task[0]);
  const std::string key = tap.substr(4, tap.size() - 5);
  live.Send(tap);
  const Dump pressed = live.DumpNow();
  EXPECT_LT(pressed.ScaleX(key), 1.0f);
  EXPECT_LT(pressed.Component(key, "Image")["color"][0].get<float>(), 1.0f);
  live.Send(Wait(0.5));
  const Dump later = live.DumpNow();
  EXPECT_TRUE(later.Active(paths::kGate)) << "one right key keeps the dialog open";
  EXPECT_EQ(later.ScaleX(key), 1.0f);
  EXPECT_EQ(later.Component(key, "Image")["color"], nlohmann::json({1.0, 1.0, 1.0, 1.0}));
}

// Listeners that behaviours add when they start (the store and web links, the rate prompt's own
// closing) must be behind the gate from the first frame the control can be tapped. A tap that comes
// in that frame is what a child hammering the screen while the menu loads, or a slow device's long
// first frame, delivers.
// Disabled: the gate takes those listeners only in its own first update, after the tap of that frame
// has run them.
TEST(GrownUpGateFirstFrameTest, TheRatePromptsYesAsksEvenInItsFirstFrame) {
  Game game("gate-first-frame-rate");
  const Session s = game.Play(AnswerAgeGate() + Tap(paths::kRateButton) + Tap(paths::kRateYes) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  EXPECT_EQ(s.dumps[0].Opened(), std::vector<std::string>{}) << "the store page opened without asking";
  EXPECT_TRUE(s.dumps[0].Active(paths::kGate));
}

TEST(GrownUpGateFirstFrameTest, TapsOnMoreAppsWhileTheMenuLoadsAsk) {
  Game game("gate-first-frame-more");
  ASSERT_EQ(game.Play(AnswerAgeGate()).status, 0);
  // A later start: the splash, then the menu, with the corner of the more-apps button tapped every frame.
  std::string taps;
  for (int k = 0; k < 60; ++k) taps += "tapat 140 140\n";
  const Session s = game.Play(Wait(1.8) + taps + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps[0].Scene(), "Menu");
  EXPECT_EQ(s.dumps[0].Opened(), std::vector<std::string>{}) << "the store opened without asking";
}

// The task in the player's language: both numbers in that language's words, inside its own
// sentence, with no digit and no place left unfilled.
TEST(GrownUpGateLanguageTest, TheTaskReadsInThePlayersLanguage) {
  for (const char* language : {"es", "pt", "fr", "de", "it", "ro", "ru", "tr", "ar", "hi", "ja"}) {
    SCOPED_TRACE(language);
    Game game(std::string("gate-language-") + language);
    const Session s = game.Play(AnswerAgeGate() + Cooldown() + Tap(paths::kMore) + "DUMP\n",
                                std::string("--date ") + Game::kToday + " --lang " + language);
    ASSERT_EQ(s.status, 0) << s.Describe();
    const Dump& d = s.dumps.at(0);
    ASSERT_TRUE(d.Active(paths::kGate));
    const Question q = Question::Of(d, paths::kMore);
    ASSERT_EQ(q.factors.size(), 2u);
    const std::string text = d.Component(paths::kGateTask, "Text")["text"].get<std::string>();
    EXPECT_NE(text.find(platform::NumberWords::Spell(q.factors[0], language)), std::string::npos) << text;
    EXPECT_NE(text.find(platform::NumberWords::Spell(q.factors[1], language)), std::string::npos) << text;
    EXPECT_EQ(text.find_first_of("0123456789%"), std::string::npos) << text;
    EXPECT_EQ(text.find("grown-ups"), std::string::npos) << "the sentence is translated: " << text;
  }
}

// Three wrong answers, then the game is ended: the rest is in the preference store with the local
// time it ends, and the next start finds every gate resting for what is left of the minute.
TEST(GrownUpGateRestTest, TheRestHoldsAcrossARestart) {
  Game game("gate-rest-restart");
  platform::DateTime thirdWrongAt;
  {
    LiveSession live(game);
    live.Send(AnswerAgeGate());
    for (const std::string& control : {paths::kMore, paths::kPrivacy, paths::kMore}) {
      live.Send(Cooldown() + Tap(control));
      live.Send(Question::Of(live.DumpNow(), control).WrongKey());
    }
    const Dump resting = live.DumpNow();
    ASSERT_TRUE(resting.Active(paths::kGateRest));
    const std::string ends = resting.Json()["prefs"]["GrownUpGateRestEnds"].get<std::string>();
    const auto start = platform::Calendar::Parse(Game::kToday);
    ASSERT_TRUE(start);
    thirdWrongAt = platform::Calendar::AddSeconds(*start, static_cast<long long>(resting.Json()["time"].get<double>()));
    const auto parsed = platform::Calendar::Parse(ends);
    ASSERT_TRUE(parsed) << ends;
    EXPECT_NEAR(static_cast<double>(platform::Calendar::SecondsBetween(thirdWrongAt, *parsed)), 60.0, 1.0) << ends;
    live.Send("quit\n");
    EXPECT_EQ(live.End(), 0) << live.Describe();
  }
  // Started again 20 s after the third wrong answer: about 40 s of rest are left.
  const std::string later = platform::Calendar::Format(platform::Calendar::AddSeconds(thirdWrongAt, 20));
  const Session s = game.Play(FromSplash() + Cooldown() + Tap(paths::kMore) + "DUMP\n" + Wait(30) + Cooldown() + Tap(paths::kMore) +
                                  "DUMP\n" + Tap(paths::kGateClose) + Wait(10) + Cooldown() + Tap(paths::kMore) + "DUMP\n",
                              "--date " + later);
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps[0].Scene(), "Menu");
  for (int k : {0, 1}) {
    EXPECT_FALSE(s.dumps[k].Active(paths::kGate)) << "dump " << k << ": the gate asked during the rest";
    EXPECT_GE(s.dumps[k].LogCount("GrownUpGate: resting after wrong answers; '" + paths::kMore + "' stays closed"), k + 1);
  }
  ExpectAsking(s.dumps[2], paths::kMore);
  EXPECT_EQ(s.dumps[2].Opened(), std::vector<std::string>{});
}

// What a start finds kept: a rest that ends far ahead (the clock was set back since) lasts one
// minute from the start and no more, and the kept end is brought back to that minute; a kept end
// that is not a time is dropped, and the gate asks at once.
struct KeptRest {
  const char* name;
  std::string ends;
  bool rests;
};

void PrintTo(const KeptRest& row, std::ostream* os) { *os << row.name; }

class GrownUpGateKeptRestTest : public testing::TestWithParam<KeptRest> {};

TEST_P(GrownUpGateKeptRestTest, AStartNeverRestsLongerThanAMinute) {
  const KeptRest& row = GetParam();
  Game game(std::string("gate-kept-rest-") + row.name);
  game.WriteDataFile("prefs.json", R"({"ints":{"Age":19,"GrownUpGateWrongAnswers":0},"floats":{},"strings":{"GrownUpGateRestEnds":")" +
                                       row.ends + R"("}})");
  const std::string tapMore = Cooldown() + Tap(paths::kMore) + "DUMP\n" + Tap(paths::kGateClose);
  const Session s = game.Play(FromSplash() + tapMore + Wait(50) + tapMore + Wait(10) + tapMore);
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps[0].Scene(), "Menu");
  for (int k : {0, 1}) EXPECT_EQ(s.dumps[k].Active(paths::kGate), !row.rests) << "dump " << k;
  if (row.rests) {
    const auto kept = platform::Calendar::Parse(s.dumps[0].Json()["prefs"]["GrownUpGateRestEnds"].get<std::string>());
    ASSERT_TRUE(kept);
    // A minute from the menu's start, a few seconds into the run.
    const long long fromStart = platform::Calendar::SecondsBetween(*platform::Calendar::Parse(Game::kToday), *kept);
    EXPECT_GE(fromStart, 60);
    EXPECT_LE(fromStart, 65);
  } else {
    EXPECT_FALSE(s.dumps[0].Json()["prefs"].contains("GrownUpGateRestEnds"));
  }
  ExpectAsking(s.dumps[2], paths::kMore);
}

INSTANTIATE_TEST_SUITE_P(Kept, GrownUpGateKeptRestTest,
                         testing::Values(KeptRest{"ADayAhead", "2026-06-16T10:00:00", true}, KeptRest{"NotATime", "soon", false},
                                         KeptRest{"Over", "2026-06-15T09:59:00", false}),
                         [](const testing::TestParamInfo<KeptRest>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
