/*
 * Checks date arithmetic, the exact text form of a date, and the clock behind Now. The arithmetic
 * cases go from text through Parse, the operation and Format, and are compared as text again. The
 * clock has two sources: the system's local time until a date is set, then that date plus the game
 * time passed since. This state is shared by the process, so the fixture calls ResetAll before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <ctime>
#include <string>
#include <vector>

#include "platform/calendar/Calendar.h"
#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

class CalendarTest : public ::testing::Test {
 protected:
  void SetUp() override { ProcessState::ResetAll(); }
  void TearDown() override { ProcessState::ResetAll(); }

  // Text that does not parse fails the test without stopping it; the test goes on with a default
  // DateTime.
  static DateTime At(const char* text) {
    auto parsed = Calendar::Parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(DateTime{});
  }
};

TEST_F(CalendarTest, LeapYearsFollowTheGregorianRules) {
  // 1900 and 2100 divide by 100 but not by 400, so they are common years; 2000 and 2400 divide by
  // 400 and are leap.
  const std::vector<std::pair<int, bool>> cases = {{1900, false}, {2000, true}, {2024, true}, {2023, false}, {2100, false}, {2400, true}};
  for (auto [year, leap] : cases) EXPECT_EQ(Calendar::IsLeapYear(year), leap) << year;
}

TEST_F(CalendarTest, DaysInMonthCountsFebruaryByTheYear) {
  struct Case {
    int year, month, days;
  };
  // Months 0 and 13 do not exist and give 0 days.
  const std::vector<Case> cases = {{1900, 2, 28}, {2000, 2, 29},  {2024, 2, 29}, {2023, 2, 28}, {2024, 1, 31},
                                   {2024, 4, 30}, {2024, 12, 31}, {2024, 0, 0},  {2024, 13, 0}};
  for (const auto& c : cases) EXPECT_EQ(Calendar::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST_F(CalendarTest, AddYearsKeepsTheDayUnlessTheYearLacksIt) {
  struct Case {
    const char* from;
    int years;
    const char* to;
  };
  const std::vector<Case> cases = {
      {"2024-02-29T23:59:58", 1, "2025-02-28T23:59:58"},  {"2024-02-29T00:00:00", 4, "2028-02-29T00:00:00"},
      {"2024-02-29T00:00:00", -1, "2023-02-28T00:00:00"}, {"2000-02-29T00:00:00", 100, "2100-02-28T00:00:00"},
      {"2023-03-01T08:00:00", 1, "2024-03-01T08:00:00"},  {"2011-12-31T12:00:00", 13, "2024-12-31T12:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Calendar::Format(Calendar::AddYears(At(c.from), c.years)), c.to) << c.from;
}

TEST_F(CalendarTest, AddSecondsCrossesDaysMonthsAndYears) {
  EXPECT_EQ(Calendar::Format(Calendar::AddSeconds(At("2023-12-31T23:59:59"), 1)), "2024-01-01T00:00:00");
  EXPECT_EQ(Calendar::Format(Calendar::AddSeconds(At("2024-02-28T12:00:00"), 86400)), "2024-02-29T12:00:00");
  EXPECT_EQ(Calendar::Format(Calendar::AddSeconds(At("2024-03-01T00:00:00"), -1)), "2024-02-29T23:59:59");
}

TEST_F(CalendarTest, ParseAcceptsOnlyRealDatesInTheExactForm) {
  EXPECT_EQ(Calendar::Format(At("2024-02-29T07:05:09")), "2024-02-29T07:05:09");
  // The sign in +024 fills a digit's place, which a lenient number reader would take as year 24.
  for (const char* bad : {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-00-10T00:00:00", "2024-04-31T00:00:00", "2024-01-01T24:00:00",
                          "2024-01-01T00:60:00", "2024-01-01T00:00:60", "2024-1-01T00:00:00", "2024-01-01 00:00:00", "2024-01-01T00:00:00Z",
                          "+024-01-01T00:00:00", "0000-01-01T00:00:00", "2024-01-01", ""}) {
    EXPECT_EQ(Calendar::Parse(bad), std::nullopt) << bad;
  }
}

TEST_F(CalendarTest, DatesCompareChronologically) {
  EXPECT_LT(At("2023-12-31T23:59:59"), At("2024-01-01T00:00:00"));
  EXPECT_LT(At("2024-02-28T10:00:00"), At("2024-02-28T10:00:01"));
  EXPECT_GT(At("2024-10-01T00:00:00"), At("2024-09-30T23:00:00"));
  EXPECT_EQ(At("2024-05-05T05:05:05"), At("2024-05-05T05:05:05"));
}

TEST_F(CalendarTest, ASetDateAdvancesWithGameTime) {
  Time::BeginFrame(10.0f);  // game time already running when the date is set
  Calendar::SetNow(At("2024-02-28T23:59:59"));
  // The 24 frames add up to one second, so 23:59:59 becomes midnight of the 29th. The 10 seconds
  // from before SetNow must not count, or the time would read 00:00:10.
  for (int frame = 0; frame < 24; ++frame) Time::BeginFrame(1.0f / 24.0f);

  EXPECT_EQ(Calendar::Format(Calendar::Now()), "2024-02-29T00:00:00");

  Calendar::SetNow(At("2030-01-01T00:00:00"));
  EXPECT_EQ(Calendar::Format(Calendar::Now()), "2030-01-01T00:00:00");
}

TEST_F(CalendarTest, AnImpossibleDateIsRefused) {
  Calendar::SetNow(At("2024-01-01T00:00:00"));

  // 2023 has no 29 February, so the earlier date stays and one line is logged.
  Calendar::SetNow(DateTime{2023, 2, 29, 0, 0, 0});

  EXPECT_EQ(Calendar::Format(Calendar::Now()), "2024-01-01T00:00:00");
  EXPECT_EQ(Debug::Lines().size(), 1u);
}

TEST_F(CalendarTest, WithoutASetDateNowIsTheLocalTime) {
  auto localNow = [] {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0: February 2024 arrives as 124 and 1.
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  };
  // The local time is read on both sides of Now, so the check holds even when a second ticks over
  // between the calls.
  const DateTime before = localNow();
  const DateTime now = Calendar::Now();
  const DateTime after = localNow();

  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

}  // namespace
}  // namespace platform
