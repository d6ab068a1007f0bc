// The device's calendar: the local date and time, month lengths, whole-year steps and the month names in
// the game's language. The clock is a base date (the real local time when first asked, or one set with
// SetNow, as the driver's --date does) that advances with game time, so a headless run is
// deterministic. Main thread only.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/calendar/DateTime.h"

namespace platform {

class Calendar {
 public:
  Calendar() = delete;

  // The local date and time now: the base plus the whole game seconds since it was set.
  static DateTime Now();
  // Makes now the given moment from this point of game time on. An impossible date is refused with a
  // log line and the clock is left as it was.
  static void SetNow(const DateTime& now);

  static bool IsLeapYear(int year);
  // 28 to 31; 0 for a month outside 1..12.
  static int DaysInMonth(int year, int month);
  // True when every field lies in its range (years 1 to 9999).
  static bool IsValid(const DateTime& date);
  // The same month, day and time years later (or earlier); 29 February becomes 28 February in a year
  // without it.
  static DateTime AddYears(const DateTime& date, int years);
  // The moment seconds later (or earlier), across days, months and years.
  static DateTime AddSeconds(const DateTime& date, long long seconds);
  // The seconds from `from` to `to` (negative when `to` comes first).
  static long long SecondsBetween(const DateTime& from, const DateTime& to);

  // The 12 month names, January first, in the game's language (from its catalogue, never from the C
  // library's locale, which phones and browsers do not have).
  static std::vector<std::string> MonthNames();

  // "YYYY-MM-DDTHH:MM:SS" exactly, a real date; nullopt for anything else.
  static std::optional<DateTime> Parse(std::string_view text);
  // The same form back.
  static std::string Format(const DateTime& date);
};

}  // namespace platform
