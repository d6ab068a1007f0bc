// The system's own clock and time zone: the one piece of the calendar that each system provides its
// own way. SystemClockPosix.cpp serves Linux, Android, macOS and the browser; SystemClockPortable.cpp
// uses only standard C++ and serves any other system (DRESSUP_POSIX_FILES picks one, as it does for
// the file-system layer). A port that needs something else replaces one of these files.
#pragma once
#include <optional>

#include "platform/calendar/DateTime.h"

namespace platform {

class SystemClock {
 public:
  SystemClock() = delete;

  // The local date and time now, as the device's clock shows it; nullopt when the system cannot say.
  // Main thread only.
  static std::optional<DateTime> LocalNow();
};

}  // namespace platform
