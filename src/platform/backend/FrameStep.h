// One frame of the game, the same on every backend: the ad network catches up to the new game time,
// the engine runs its frame (input, Start, Update, routines, the main-loop executor, scene loads,
// destruction), then the overlay pass. The backend draws what the step left between the frames.
//
// The loop around it belongs to the host (see Backend.h): Loop blocks until the game ends, and Frame
// is one turn of the same loop for a host that calls once per frame (the browser) or turns it
// itself between its own commands (the headless host, the fixed-step picture run).
#pragma once

namespace platform {

class Backend;

class FrameStep {
 public:
  FrameStep() = delete;

  // One frame time at the engine's target frame rate: the fixed step of the headless clock.
  static float FixedDelta();

  // One turn of the loop: the backend's input, one step of its clock, then its drawing. False when
  // the game is over (it asked to quit, the player closed it, or the backend ended the session);
  // the host then stops calling.
  static bool Frame(Backend& backend);
  // Turns of the loop until the game is over, each frame waited out at the target frame rate.
  static void Loop(Backend& backend);

 private:
  // One frame of `dt` seconds of game time.
  static void Run(float dt);
};

}  // namespace platform
