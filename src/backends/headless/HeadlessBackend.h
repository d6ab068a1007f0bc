// The null backend: no window and no sound, a virtual clock that advances exactly one frame time
// (1 / target frame rate) per frame, no input of its own (the driver and the tests queue input on the
// engine themselves) and nothing drawn. Tests, the scripted driver and the benchmarks run on it; they
// own the loop and step it one frame at a time between their commands.
#pragma once
#include "platform/backend/Backend.h"

namespace headlessbackend {

class HeadlessBackend final : public platform::Backend {
 public:
  float NextDelta() override;
  bool PollInput() override { return true; }
  bool Present() override { return true; }

  // One frame on the fixed-step clock.
  static void Step();
  // Frames until at least `seconds` of game time have passed.
  static void RunFor(double seconds);
};

}  // namespace headlessbackend
