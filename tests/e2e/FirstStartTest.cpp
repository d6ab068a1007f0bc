// The first start of the game: the age gate over the menu, the age it stores, and the ads that start
// once it has gone, child-directed and non-personalised whatever the answer.
#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;
using nlohmann::json;

struct Answer {
  const char* name;
  std::string script;  // on the gate, to the menu with the ads started
  int age;
  bool underage;
};

void PrintTo(const Answer& row, std::ostream* os) { *os << row.name; }

class FirstStartTest : public testing::TestWithParam<Answer> {};

// The ads as every start must leave them: one initialisation with the child-directed configuration,
// a banner and an interstitial requested, every request asking for non-personalised ads.
void ExpectChildDirectedAds(const Dump& d) {
  const json& ads = d.Json()["ads"];
  const json childDirected = {{"childDirected", true}, {"maxRating", "G"}, {"underAgeOfConsent", true}};
  EXPECT_EQ(ads["configuration"], childDirected);
  EXPECT_EQ(ads["initializeCalls"], 1);
  EXPECT_EQ(ads["initialized"], true);
  EXPECT_EQ(d.Requests("banner").size(), 1u);
  EXPECT_EQ(d.Requests("interstitial").size(), 1u);
  for (const json& r : ads["requests"]) {
    EXPECT_EQ(r["extras"], json({{"npa", "1"}})) << r.dump();
    EXPECT_EQ(r["configuration"], childDirected) << r.dump();
  }
  EXPECT_TRUE(d.BannerVisible());
}

TEST_P(FirstStartTest, TheGateStoresTheAgeGoesAndStartsChildDirectedAds) {
  const Answer& a = GetParam();
  Game game(std::string("first-start-") + a.name);
  const Session first = game.Play(FromSplash() + "DUMP\nkey Escape\nDUMP\n" + a.script);
  ASSERT_EQ(first.status, 0) << first.Describe();

  const Dump& gate = first.dumps[0];
  EXPECT_EQ(gate.Scene(), "Menu");
  EXPECT_TRUE(gate.Active(paths::kAgePanel));
  EXPECT_EQ(gate.Static("AgeData.IsActive"), true);
  EXPECT_FALSE(gate.Json()["prefs"].contains("Age"));
  EXPECT_EQ(gate.Json()["ads"]["initializeCalls"], 0) << "no ads before the gate is answered";
  EXPECT_FALSE(gate.BannerVisible());
  // The back key does nothing while the gate is up.
  const Dump& keyed = first.dumps[1];
  EXPECT_TRUE(keyed.Active(paths::kAgePanel));
  EXPECT_FALSE(keyed.Active(paths::kExitDialog));

  const Dump& menu = first.last;
  EXPECT_EQ(menu.Json()["prefs"]["Age"], a.age);
  EXPECT_EQ(menu.Static("AgeData.Age"), a.age);
  EXPECT_EQ(menu.Static("AgeData.IsUnderage"), a.underage);
  EXPECT_EQ(menu.Static("AgeData.IsActive"), false);
  EXPECT_FALSE(menu.Exists(paths::kAgeGate)) << "the gate is gone";
  EXPECT_EQ(menu.LogCount(a.age ? "Age: " + std::to_string(a.age) : "Age: not set"), 1);
  ExpectChildDirectedAds(menu);

  // Every later start finds the stored age and never shows the gate.
  const Session later = game.Play(FromSplash() + "frames 1\nDUMP\n" + AdsReady());
  ASSERT_EQ(later.status, 0) << later.Describe();
  EXPECT_FALSE(later.dumps[0].Exists(paths::kAgeGate));
  EXPECT_EQ(later.last.Json()["prefs"]["Age"], a.age);
  EXPECT_EQ(later.last.Static("AgeData.IsUnderage"), a.underage);
  ExpectChildDirectedAds(later.last);
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstStartTest,
                         testing::Values(Answer{"GrownUp", BirthdayOk(2007, 5, 10), 19, false},
                                         Answer{"ThirteenToday", BirthdayOk(2013, 6, 15), 13, false},
                                         Answer{"ThirteenTomorrow", BirthdayOk(2013, 6, 16), 12, true},
                                         Answer{"YoungChild", BirthdayOk(2019, 1, 1), 7, true},
                                         Answer{"Cancelled", BirthdayCancel(), 0, true}),
                         [](const testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

TEST(FirstStartIncompleteTest, AnIncompleteDateAsksAgainAndStoresNothing) {
  Game game("first-start-incomplete");
  const std::string year = "select " + paths::kAgeCard + "Year " + std::to_string(YearEntry(2007)) + "\n";
  const Session s = game.Play(FromSplash() + year + Tap(paths::kAgeCard + "Ok") + "DUMP\n" + Tap(paths::kAgeIncorrectBack) + "DUMP\n" +
                              BirthdayOk(2007, 5, 10));
  ASSERT_EQ(s.status, 0) << s.Describe();

  const Dump& asked = s.dumps[0];
  EXPECT_FALSE(asked.Active(paths::kAgePanel));
  EXPECT_TRUE(asked.Active(paths::kAgeIncorrect));
  EXPECT_EQ(asked.Component(paths::kAgeIncorrectText, "RichText")["text"], "Select a month and day");
  EXPECT_FALSE(asked.Json()["prefs"].contains("Age"));
  EXPECT_EQ(asked.Json()["ads"]["initializeCalls"], 0);

  const Dump& back = s.dumps[1];
  EXPECT_TRUE(back.Active(paths::kAgePanel));
  EXPECT_EQ(back.Component(paths::kAgeCard + "Year", "Dropdown")["value"], YearEntry(2007)) << "the year chosen stays";

  EXPECT_EQ(s.last.Json()["prefs"]["Age"], 19);
  EXPECT_FALSE(s.last.Exists(paths::kAgeGate));
}

}  // namespace
}  // namespace e2e
