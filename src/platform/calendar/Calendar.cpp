/*
 * Runs a calendar clock from a base date plus the game time elapsed since that base was taken. Now
 * takes the base on first use unless SetNow has already set one, and both store the matching game
 * time with it. Date arithmetic goes through a count of seconds since 1970, so month ends and leap
 * years come from std::chrono. Parse and Format convert the fixed text form.
 */
#include "platform/calendar/Calendar.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/calendar/SystemClock.h"
#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/i18n/Language.h"

namespace platform {
namespace {

namespace chr = std::chrono;

struct State {
  std::optional<DateTime> base;  // unset until first asked (real local time) or set
  double baseGameTime = 0;       // Time::Now() when the base was taken
};
State& S() {
  static State s;
  return s;
}
const bool kRegistered = ProcessState::Register("Calendar", [] { S() = State{}; });

constexpr long long kSecondsPerDay = 24 * 60 * 60;
// Game time accumulates 1/fps steps in floating point; a second that is due must not be lost to a
// rounding error just below it.
constexpr double kClockSlack = 1e-6;

// Days since 1 January 1970, negative before it; 2 January 1970 gives 1.
long long DayNumber(const DateTime& d) {
  const chr::year_month_day ymd{chr::year{d.year}, chr::month{static_cast<unsigned>(d.month)}, chr::day{static_cast<unsigned>(d.day)}};
  return chr::sys_days{ymd}.time_since_epoch().count();
}

// Does no bounds check of its own: Parse has made sure of the 19 characters first. On a non-digit,
// out keeps its old value.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

}  // namespace

DateTime Calendar::Now() {
  if (!S().base) {
    // Read from the system once; after that game time alone moves the date on, so later changes to
    // the device's clock are not seen. Without a system time the calendar starts at 1 January
    // 2000.
    S().base = SystemClock::LocalNow().value_or(DateTime{2000, 1, 1, 0, 0, 0});
    S().baseGameTime = Time::Now();
  }
  // Game time below the base's counts as zero, so the date never falls before the base.
  const double elapsed = std::max(0.0, Time::Now() - S().baseGameTime);
  // With the slack, 2.9999999 elapsed seconds count as 3 rather than 2.
  return AddSeconds(*S().base, static_cast<long long>(std::floor(elapsed + kClockSlack)));
}

void Calendar::SetNow(const DateTime& now) {
  if (!IsValid(now)) {
    Debug::Log("Calendar: refused to set the date to " + Format(now) + " (not a real date)");
    return;
  }
  S().base = now;
  S().baseGameTime = Time::Now();
}

bool Calendar::IsLeapYear(int year) { return chr::year{year}.is_leap(); }

int Calendar::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const chr::year_month_day_last last{chr::year{year}, chr::month_day_last{chr::month{static_cast<unsigned>(month)}}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool Calendar::IsValid(const DateTime& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month) &&
         d.hour >= 0 && d.hour <= 23 && d.minute >= 0 && d.minute <= 59 && d.second >= 0 && d.second <= 59;
}

DateTime Calendar::AddYears(const DateTime& date, int years) {
  DateTime moved = date;
  const long long year = static_cast<long long>(date.year) + years;
  // Added as long long and clamped, since the sum of two ints can overflow.
  moved.year = static_cast<int>(std::clamp<long long>(year, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // For 29 February 2024 plus one year, last is 28 and the day drops to 28. A month outside 1..12
  // gives 0 and the day stays as it is.
  const int last = DaysInMonth(moved.year, moved.month);
  if (last > 0 && moved.day > last) moved.day = last;
  return moved;
}

namespace {
long long SecondNumber(const DateTime& date) {
  return DayNumber(date) * kSecondsPerDay + date.hour * 3600LL + date.minute * 60LL + date.second;
}
}  // namespace

long long Calendar::SecondsBetween(const DateTime& from, const DateTime& to) { return SecondNumber(to) - SecondNumber(from); }

DateTime Calendar::AddSeconds(const DateTime& date, long long seconds) {
  const long long total = SecondNumber(date) + seconds;
  long long days = total / kSecondsPerDay;
  long long rest = total % kSecondsPerDay;
  // Division rounds toward zero, so a moment before 1970 leaves a negative rest. One second before
  // 1970-01-01T00:00:00 gives days 0 and rest -1, corrected to day -1 and 86399, which is
  // 1969-12-31T23:59:59.
  if (rest < 0) {
    rest += kSecondsPerDay;
    days -= 1;
  }
  const chr::year_month_day ymd{chr::sys_days{chr::days{days}}};
  return DateTime{static_cast<int>(ymd.year()),
                  static_cast<int>(static_cast<unsigned>(ymd.month())),
                  static_cast<int>(static_cast<unsigned>(ymd.day())),
                  static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60)};
}

std::vector<std::string> Calendar::MonthNames() {
  return {Language::Tr("January"),   Language::Tr("February"), Language::Tr("March"),    Language::Tr("April"),
          Language::Tr("May"),       Language::Tr("June"),     Language::Tr("July"),     Language::Tr("August"),
          Language::Tr("September"), Language::Tr("October"),  Language::Tr("November"), Language::Tr("December")};
}

std::optional<DateTime> Calendar::Parse(std::string_view text) {
  // The length is tested first, which keeps every index below inside the text.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  DateTime d;
  if (!ReadNumber(text, 0, 4, d.year) || !ReadNumber(text, 5, 2, d.month) || !ReadNumber(text, 8, 2, d.day) ||
      !ReadNumber(text, 11, 2, d.hour) || !ReadNumber(text, 14, 2, d.minute) || !ReadNumber(text, 17, 2, d.second) || !IsValid(d)) {
    return std::nullopt;
  }
  return d;
}

std::string Calendar::Format(const DateTime& d) {
  // Six ints of up to 11 characters, five separators and the terminator need 72 bytes, so even an
  // impossible date that SetNow logs fits.
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
  return buffer;
}

}  // namespace platform
