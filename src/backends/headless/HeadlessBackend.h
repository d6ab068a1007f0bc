// The null backend: no window and no sound, a virtual clock that advances exactly one frame time
// (1 / target frame rate) per frame. Tests, the scripted driver and the benchmarks run on it.
#pragma once

namespace platform {

class HeadlessBackend {
 public:
  // One frame: the ad network catches up to the new game time, the engine runs its frame, then the
  // overlay pass (nothing is drawn).
  static void Step();
  // Frames until at least `seconds` of game time have passed.
  static void RunFor(double seconds);
};

}  // namespace platform
