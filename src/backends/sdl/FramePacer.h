// Real-time pacing of the desktop loop: each frame's duration is measured (clamped, so a stall such
// as a dragged window does not make the game jump), and the loop waits out what is left of the
// frame at the engine's target frame rate.
#pragma once
#include <SDL.h>

namespace sdlbackend {

class FramePacer {
 public:
  static constexpr float kMaxFrame = 0.1f;

  FramePacer();
  // Seconds since the previous call (the first call: one frame at the target rate), within
  // (0, kMaxFrame].
  float NextDelta(int targetFrameRate);
  // Sleeps until the frame that began at the last NextDelta has lasted 1 / targetFrameRate.
  void WaitForFrameEnd(int targetFrameRate) const;

 private:
  double Seconds(Uint64 from, Uint64 to) const;
  Uint64 frequency_;
  Uint64 frameStart_ = 0;
};

}  // namespace sdlbackend
