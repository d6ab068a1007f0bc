// Any system with a standard C++ library: std::localtime, whose result lives in a buffer the library
// shares, so it is copied at once (the calendar is asked on the main thread only).
#include <algorithm>
#include <ctime>

#include "platform/calendar/SystemClock.h"

namespace platform {

std::optional<DateTime> SystemClock::LocalNow() {
  const std::time_t now = std::time(nullptr);
  if (now == static_cast<std::time_t>(-1)) return std::nullopt;
  const std::tm* shared = std::localtime(&now);
  if (shared == nullptr) return std::nullopt;
  const std::tm tm = *shared;
  // A leap second (tm_sec 60) is shown as the last second of its minute.
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59)};
}

}  // namespace platform
