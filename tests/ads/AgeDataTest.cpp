/*
 * Checks the age gate from its first frame to its removal: filling the date dropdowns, turning a
 * picked date into an age in whole years, storing it, and naming the missing parts of an
 * incomplete date. A test builds the gate with MakeGate, brings the scene to life, picks a date
 * and presses OK or Cancel, then reads the flags on AgeData and the preference store. Whatever the
 * gate should read at its start, such as the date, the cutoff or a stored age, has to be set
 * before that first frame. Further tests add the ad manager, whose start waits for the gate to go,
 * and go through the translated messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "ads/AgeData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ProcessState.h"
#include "platform/engine/Engine.h"
#include "platform/i18n/Language.h"

namespace ads::test {
namespace {

class AgeDataTest : public AdsFixture {
 protected:
  // The gate as the first screen holds it: a panel with the three dropdowns (each with its
  // placeholder entry) and a message panel, before Go().
  void MakeGate(platform::GameObject* parent = nullptr) {
    platform::GameObject* o = parent ? parent->CreateChild("AgeGate") : Root("AgeGate");
    gate = o->AddComponent<AgeData>();
    platform::GameObject* panel = o->CreateChild("AgePanel");
    // Both panels start inactive, so a test that finds one active knows the gate opened it.
    panel->SetActive(false);
    gate->agePanel = panel;
    gate->yearDropdown = Dropdown(panel, "Year");
    gate->monthDropdown = Dropdown(panel, "Month");
    gate->dayDropdown = Dropdown(panel, "Day");
    gate->incorrectPanel = o->CreateChild("IncorrectPanel");
    gate->incorrectPanel->SetActive(false);
    gate->incorrectText = gate->incorrectPanel->CreateChild("Message")->AddComponent<platform::RichText>();
    gateObject = o;
  }
  static platform::Dropdown* Dropdown(platform::GameObject* parent, const std::string& name) {
    auto* d = parent->CreateChild(name)->AddComponent<platform::Dropdown>();
    // The placeholder takes index 0, so in the month and day lists the index equals the number:
    // March is 3 and the 7th is 7. Value 0 means nothing is chosen yet.
    d->options = {"-"};
    return d;
  }
  void StartGate() {
    MakeGate();
    Go();
    Step();
  }
  // Picks a date the way the player does: year, then month, then day.
  void Pick(int year, int month, int day) {
    // Years run backwards from the current one after the placeholder: with the date in 2026, 2026
    // is index 1, 2013 is 14 and 1927 is 100. A zero argument leaves its dropdown alone. The day
    // has to come last, because a change of year or month rebuilds the day list and puts the
    // choice back to 0.
    if (year) gate->yearDropdown->SetValue(platform::Calendar::Now().year - year + 1);
    if (month) gate->monthDropdown->SetValue(month);
    if (day) gate->dayDropdown->SetValue(day);
  }

  AgeData* gate = nullptr;
  platform::GameObject* gateObject = nullptr;
};

TEST_F(AgeDataTest, WithoutAStoredAgeThePanelShowsWithAHundredYearsTheMonthsAndTodaysDays) {
  StartGate();
  EXPECT_TRUE(AgeData::IsActive);
  EXPECT_TRUE(gate->agePanel->ActiveSelf());
  const auto& years = gate->yearDropdown->options;
  // The placeholder plus a hundred years, 2026 down to 1927.
  ASSERT_EQ(years.size(), 101u);
  EXPECT_EQ(years[1], "2026");
  EXPECT_EQ(years[100], "1927");
  std::vector<std::string> months{"-"};
  for (const auto& name : platform::Calendar::MonthNames()) months.push_back(name);
  EXPECT_EQ(gate->monthDropdown->options, months);
  EXPECT_EQ(gate->dayDropdown->options.size(), 31u);  // June 2026 has 30 days
  EXPECT_EQ(gate->dayDropdown->options.back(), "30");
  // With all three dropdowns still on their placeholders, the date read from the gate is today's.
  EXPECT_EQ(gate->Year(), 2026);
  EXPECT_EQ(gate->Month(), 6);
  EXPECT_EQ(gate->Day(), 15);
}

struct MonthCase {
  int year;
  int month;
  int days;
};

class AgeDataDaysTest : public AgeDataTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(AgeDataDaysTest, TheDayListFollowsTheChosenMonthAndYearAndForgetsTheChosenDay) {
  StartGate();
  // A day is chosen first, so that the 0 expected after the pick proves a reset and not just an
  // untouched dropdown.
  gate->dayDropdown->SetValue(5);
  Pick(GetParam().year, GetParam().month, 0);
  EXPECT_EQ(gate->dayDropdown->Value(), 0);
  ASSERT_EQ(gate->dayDropdown->options.size(), static_cast<std::size_t>(GetParam().days) + 1);
  EXPECT_EQ(gate->dayDropdown->options[1], "1");
  EXPECT_EQ(gate->dayDropdown->options.back(), std::to_string(GetParam().days));
}

// February is covered by an ordinary leap year, a common year and 2000, a century year that is a
// leap year because 400 divides it.
INSTANTIATE_TEST_SUITE_P(Months, AgeDataDaysTest,
                         ::testing::Values(MonthCase{2024, 2, 29}, MonthCase{2023, 2, 28}, MonthCase{2000, 2, 29}, MonthCase{2026, 4, 30},
                                           MonthCase{2019, 1, 31}, MonthCase{2010, 12, 31}));

TEST_F(AgeDataTest, ChangingTheYearAloneRebuildsFebruary) {
  StartGate();
  Pick(2024, 2, 29);
  ASSERT_EQ(gate->dayDropdown->Value(), 29);
  Pick(2023, 0, 0);
  // February 2023 leaves 29 entries, indexes 0 to 28, so the old index 29 would point past the end
  // of the list had the choice been kept.
  EXPECT_EQ(gate->dayDropdown->Value(), 0);
  EXPECT_EQ(gate->dayDropdown->options.size(), 29u);
}

struct AgeCase {
  const char* name;
  platform::DateTime today;
  int year, month, day;
  int age;
  bool underage;
};

class AgeDataAgeTest : public AgeDataTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeDataAgeTest, OkStoresTheAgeInWholeYearsAndRemovesTheGate) {
  const AgeCase& c = GetParam();
  // The clock has to be set before the gate starts, because the year list is filled from it and
  // Pick works out its index from the same date.
  platform::Calendar::SetNow(c.today);
  // A consent answer is put in place so that its absence after OK shows the gate removed it.
  platform::Prefs::SetInt(AdMob::adConsentKey, 1);
  StartGate();
  Pick(c.year, c.month, c.day);
  gate->OnPressOk();
  EXPECT_EQ(AgeData::Age, c.age);
  EXPECT_EQ(AgeData::IsUnderage, c.underage);
  EXPECT_FALSE(AgeData::IsActive);
  RestartStore();  // flushed by the gate
  // The fallback of 99 matches no expected age, so a value that was never flushed to the file
  // fails here.
  EXPECT_EQ(platform::Prefs::GetInt(AgeData::ageKey, 99), c.age);
  EXPECT_FALSE(platform::Prefs::HasKey(AdMob::adConsentKey));
  // The flags change inside OnPressOk, but the object is looked for only after a frame, which
  // gives its removal time to happen.
  Step();
  EXPECT_EQ(scene->Find("AgeGate"), nullptr);
}

// The age is the difference of the years, less one if the birthday has not come yet: 31 December
// 1980 gives 2026 - 1980 = 46, less one is 45. The time of day plays no part, as one second before
// midnight still gives 12. Someone born on 29 February turns a year older on 28 February in a
// common year. A date later this year gives 0 less one, and that -1 is stored as it is and counts
// as underage.
INSTANTIATE_TEST_SUITE_P(Edges, AgeDataAgeTest,
                         ::testing::Values(AgeCase{"BirthdayToday", {2026, 6, 15, 0, 0, 0}, 2013, 6, 15, 13, false},
                                           AgeCase{"BirthdayTomorrow", {2026, 6, 15, 23, 59, 59}, 2013, 6, 16, 12, true},
                                           AgeCase{"LeapDayOnTheLast28February", {2025, 2, 28, 9, 0, 0}, 2012, 2, 29, 13, false},
                                           AgeCase{"LeapDayOnTheDayBefore", {2025, 2, 27, 9, 0, 0}, 2012, 2, 29, 12, true},
                                           AgeCase{"LaterThisYear", {2026, 6, 15, 12, 0, 0}, 2026, 9, 1, -1, true},
                                           AgeCase{"AtTheCutoff", {2026, 6, 15, 12, 0, 0}, 2013, 1, 1, 13, false},
                                           AgeCase{"OneBelowTheCutoff", {2026, 6, 15, 12, 0, 0}, 2014, 1, 1, 12, true},
                                           AgeCase{"Grown", {2026, 6, 15, 12, 0, 0}, 1980, 12, 31, 45, false}),
                         [](const ::testing::TestParamInfo<AgeCase>& info) { return std::string(info.param.name); });

TEST_F(AgeDataTest, TheCutoffIsTheScenes) {
  MakeGate();
  // 2026 - 2011 gives 15, which is of age under the cutoff of 13 seen in the cases above but
  // underage with 16. The value is set before the scene goes live, as a scene would hold it.
  gate->ageCutoff = 16;
  Go();
  Step();
  Pick(2011, 1, 1);
  gate->OnPressOk();
  EXPECT_EQ(AgeData::Age, 15);
  EXPECT_TRUE(AgeData::IsUnderage);
}

struct MessageCase {
  bool year, month, day;
  const char* message;
};

class AgeDataMessageTest : public AgeDataTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(AgeDataMessageTest, AnIncompleteDateNamesWhatIsMissingAndStoresNothing) {
  const MessageCase& c = GetParam();
  StartGate();
  // A missing part is passed as 0 and so stays on its placeholder; the parts that are there make
  // up 7 March 2015.
  Pick(c.year ? 2015 : 0, c.month ? 3 : 0, c.day ? 7 : 0);
  gate->OnPressOk();
  EXPECT_EQ(gate->incorrectText->text, c.message);
  // The message takes the place of the date panel while the gate itself stays active, so the ads
  // are still held back and the player has not got past it.
  EXPECT_FALSE(gate->agePanel->ActiveSelf());
  EXPECT_TRUE(gate->incorrectPanel->ActiveSelf());
  EXPECT_TRUE(AgeData::IsActive);
  EXPECT_FALSE(platform::Prefs::HasKey(AgeData::ageKey));
  // The frame gives a removal the chance to happen, so finding the object afterwards means that
  // none was asked for.
  Step();
  EXPECT_NE(scene->Find("AgeGate"), nullptr);
}

// Three parts that are each present or missing make eight combinations; the seven here are all but
// the complete date, which is the case OK accepts.
INSTANTIATE_TEST_SUITE_P(Parts, AgeDataMessageTest,
                         ::testing::Values(MessageCase{false, true, true, "Select a year"},
                                           MessageCase{true, false, true, "Select a month"}, MessageCase{true, true, false, "Select a day"},
                                           MessageCase{false, false, true, "Select a year and month"},
                                           MessageCase{false, true, false, "Select a year and day"},
                                           MessageCase{true, false, false, "Select a month and day"},
                                           MessageCase{false, false, false, "Select a year, month and day"}));

TEST_F(AgeDataTest, CancelStoresZeroAndLaterStartsSkipTheGateAsUnderage) {
  StartGate();
  // This date would give an age of 36, so the 0 below shows that Cancel ignores what was picked.
  Pick(1990, 5, 5);
  gate->OnPressCancel();
  EXPECT_EQ(AgeData::Age, 0);
  EXPECT_TRUE(AgeData::IsUnderage);
  EXPECT_FALSE(AgeData::IsActive);
  RestartStore();
  // HasKey tells a stored 0 apart from no answer at all; later starts skip the gate because the
  // key exists, whatever its value.
  ASSERT_TRUE(platform::Prefs::HasKey(AgeData::ageKey));
  EXPECT_EQ(platform::Prefs::GetInt(AgeData::ageKey, 99), 0);
  Step();

  // The next start of the app.
  AgeData::IsUnderage = false;
  // IsUnderage was set back to false just above, so it can be true below only if this second gate
  // works it out from the stored 0.
  MakeGate();
  Step();  // the gate starts, finds the age and removes itself in the same frame
  EXPECT_FALSE(AgeData::IsActive);
  EXPECT_TRUE(AgeData::IsUnderage);
  EXPECT_EQ(scene->Find("AgeGate"), nullptr);
}

TEST_F(AgeDataTest, AStoredAgeSetsTheFlagsWithoutShowingThePanel) {
  platform::Prefs::SetInt(AgeData::ageKey, 14);
  MakeGate();
  Go();
  gate->Start();  // as the first frame would, but the object stays until the frame's end
  EXPECT_EQ(AgeData::Age, 14);
  EXPECT_FALSE(AgeData::IsUnderage);
  EXPECT_FALSE(AgeData::IsActive);
  EXPECT_FALSE(gate->agePanel->ActiveSelf());
  // Only the placeholder is left in the list, so a gate with a stored age skips filling its
  // dropdowns as well as showing the panel.
  EXPECT_EQ(gate->yearDropdown->options.size(), 1u);
}

TEST_F(AgeDataTest, TheClickSoundPlaysOnAChildThatGoesAwayAfterTheClip) {
  StartGate();
  auto clip = std::make_shared<platform::AudioClip>();
  clip->path = "Sounds/click";
  clip->length = 0.25f;
  gate->buttonSFX = clip;
  gate->PlayButtonSFX();
  platform::GameObject* sfx = gateObject->Find("SFX");
  ASSERT_NE(sfx, nullptr);
  auto* source = sfx->GetComponent<platform::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip, clip);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.3);
  // The child is still there at 0.3 s, past the 0.25 s clip, and gone by 0.4 s, so the sound is
  // not cut off by the removal.
  EXPECT_NE(gateObject->Find("SFX"), nullptr);
  RunSeconds(0.1);
  EXPECT_EQ(gateObject->Find("SFX"), nullptr);
}

TEST_F(AgeDataTest, AGoneGateNoLongerListensToDropdownsThatOutliveIt) {
  // These dropdowns belong to another object and so survive the gate. Each would keep calling into
  // a removed gate if the gate did not take its listener off.
  platform::GameObject* card = Root("Card");
  MakeGate();
  auto* year = Dropdown(card, "Year");
  auto* month = Dropdown(card, "Month");
  gate->yearDropdown = year;
  gate->monthDropdown = month;
  Go();
  Step();
  ASSERT_EQ(year->onValueChanged.Count(), 1u);
  gate->OnPressCancel();
  Step();
  EXPECT_EQ(year->onValueChanged.Count(), 0u);
  EXPECT_EQ(month->onValueChanged.Count(), 0u);
  // Fires a change once the gate is gone; it must pass without reaching the gate.
  month->SetValue(2);
}

// With the ad manager in the scene: the gate hides the banner while it may be up, and starts the ads
// whenever it goes away.
class AdAgeGateTest : public AgeDataTest {};

TEST_F(AdAgeGateTest, AnsweringTheGateStartsTheAdsAndLetsTheBannerShow) {
  MakeManager();
  MakeGate();
  Go();
  Step();
  EXPECT_TRUE(AgeData::IsActive);
  EXPECT_EQ(Logged("Initializing AdMob..."), 0);
  Pick(2013, 6, 15);
  gate->OnPressOk();
  // The ads start within the OK press, with no frame between, and the age is already set by then:
  // 15 June 2013 is exactly 13 years before the fixture's date.
  EXPECT_EQ(Logged("Initializing AdMob..."), 1);
  EXPECT_EQ(Logged("Age: 13"), 1);
  Steps(2 * kLoadFrames);
  EXPECT_EQ(RequestsOf(platform::adsdk::AdFormat::Banner).size(), 1u);
  EXPECT_FALSE(banner->Hidden());
  EXPECT_TRUE(Network().Screen().bannerVisible);
}

TEST_F(AdAgeGateTest, AStoredAgeStartsTheAdsOnTheGatesFirstFrame) {
  platform::Prefs::SetInt(AgeData::ageKey, 9);
  MakeManager();
  MakeGate();
  Go();
  Step();
  EXPECT_EQ(Logged("Initializing AdMob..."), 1);
  EXPECT_EQ(Logged("Age: 9"), 1);
  EXPECT_TRUE(AgeData::IsUnderage);
  Steps(2 * kLoadFrames);
  EXPECT_TRUE(Network().Screen().bannerVisible);
  // The age does not change what is asked of the network.
  for (const auto& r : Network().Requests()) EXPECT_EQ(r.configuration->maxAdContentRating, "G");
}

TEST_F(AdAgeGateTest, TheGateHidesALoadedBannerWhileItIsUp) {
  StartAds();
  ASSERT_TRUE(Network().Screen().bannerVisible);
  MakeGate();
  // The ads and the scene are already running, so this one frame both starts the gate and hides
  // the banner that was showing.
  Step();
  EXPECT_TRUE(AgeData::IsActive);
  EXPECT_TRUE(banner->Hidden());
  EXPECT_FALSE(Network().Screen().bannerVisible);
}

// Each language has its own whole sentence for every set of missing parts: nothing left in English,
// no pieces run together, no colon forced in front of a list.
TEST(AgeDataSentencesTest, EveryLanguageNamesTheMissingPartsInAWholeSentenceOfItsOwn) {
  // The language is shared by the whole process and this test has no fixture to reset it, so the
  // state is cleared here and again at the end.
  platform::ProcessState::ResetAll();
  platform::Language::SetFolder((std::filesystem::path(DRESSUP_SOURCE_DIR) / "assets" / "locale").string());
  for (const char* code : {"es", "pt", "fr", "de", "it", "ro", "ru", "tr", "ar", "hi", "ja"}) {
    ASSERT_TRUE(platform::Language::Set(code));
    std::set<std::string> seen;
    // Each of the three bits stands for one part, so 1 to 7 covers every set with something
    // missing; 5, for example, sets the first and third arguments. 0 is left out because nothing
    // would be missing.
    for (int missing = 1; missing < 8; ++missing) {
      // The message follows the current language, so each round switches to English for the
      // sentence to compare with and then back.
      platform::Language::Set("en");
      const std::string english = AgeData::IncorrectMessage(missing & 4, missing & 2, missing & 1);
      platform::Language::Set(code);
      const std::string shown = AgeData::IncorrectMessage(missing & 4, missing & 2, missing & 1);
      EXPECT_NE(shown, english) << code;
      EXPECT_EQ(shown.find(':'), std::string::npos) << code << ": " << shown;
      // The fullwidth colon is a different character from the ASCII one, so it needs a search of
      // its own.
      EXPECT_EQ(shown.find("\uFF1A"), std::string::npos) << code << ": " << shown;
      // insert reports false for a text already in the set, which is started afresh for each
      // language, so the seven sentences must all differ within it.
      EXPECT_TRUE(seen.insert(shown).second) << code << ": two sets of parts read the same: " << shown;
    }
  }
  platform::ProcessState::ResetAll();
}

}  // namespace
}  // namespace ads::test
