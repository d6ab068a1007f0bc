// Game time. The headless clock advances exactly 1 / target frame rate per frame; the SDL clock
// measures real time. Behaviours read time only through this class, never a wall clock.
#pragma once

namespace platform {

class Time {
 public:
  // Duration of the last frame in seconds.
  static float DeltaTime();
  // Game seconds since start.
  static double Now();
  // Frames run since start.
  static long long FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Engine side: called once at the start of each frame.
  static void BeginFrame(float dt);
  static void Reset();
};

}  // namespace platform
