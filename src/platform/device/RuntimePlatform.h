// The kind of device the game runs on. Screens ask it where the platforms differ (the exit button ends
// the process through Android on a phone, and asks the engine to quit elsewhere).
#pragma once

namespace platform {

enum class RuntimePlatform { Desktop, Android };

}  // namespace platform
