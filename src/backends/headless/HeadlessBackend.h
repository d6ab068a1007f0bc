// The null backend: no window and no sound, a virtual clock that advances exactly one frame time
// (1 / target frame rate) per frame, no input of its own (the driver and the tests queue input on the
// engine themselves) and nothing drawn. Tests, the scripted driver and the benchmarks run on it; they
// own the loop and turn it one frame at a time between their commands, through the same loop turn
// as the desktop and the browser (FrameStep::Frame).
#pragma once
#include <functional>

#include "platform/backend/Backend.h"

namespace headlessbackend {

class HeadlessBackend final : public platform::Backend {
 public:
  float NextDelta() override;
  bool PollInput() override { return true; }
  bool Present() override;

  // One turn of the loop on the fixed-step clock. False once the game is over (it asked to quit):
  // then no frame ran.
  bool Step();
  // Turns until at least `seconds` of game time have passed; false when the game ended first.
  bool RunFor(double seconds);

  // Runs at every present of every headless host in the process (none by default): the memory
  // benchmarks draw each frame with the SDL backend there, as a window would.
  static void DrawEachFrame(std::function<void()> draw);
};

}  // namespace headlessbackend
