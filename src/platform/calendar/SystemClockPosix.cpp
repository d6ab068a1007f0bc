// POSIX systems: localtime_r, which leaves no shared buffer behind.
#include <algorithm>
#include <ctime>

#include "platform/calendar/SystemClock.h"

namespace platform {

std::optional<DateTime> SystemClock::LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &tm) == nullptr) return std::nullopt;
  // A leap second (tm_sec 60) is shown as the last second of its minute.
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59)};
}

}  // namespace platform
