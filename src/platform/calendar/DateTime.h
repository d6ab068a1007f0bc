// A local calendar date and time of day, to the second, as the device's clock shows it (no time zone).
// Compares chronologically.
#pragma once
#include <compare>

namespace platform {

struct DateTime {
  int year = 1;
  int month = 1;  // 1 = January
  int day = 1;    // 1 .. days in the month
  int hour = 0;
  int minute = 0;
  int second = 0;

  // The fields are declared from the largest unit down, so member-wise order is chronological order.
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace platform
