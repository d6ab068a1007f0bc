/*
 * Measures the time between NextDelta calls on SDL's performance counter and sleeps off the rest
 * of the frame counted from that same start, so NextDelta must come before WaitForFrameEnd in each
 * frame.
 */
#include "backends/sdl/FramePacer.h"

#include <algorithm>

namespace sdlbackend {
namespace {
double Period(int fps) { return 1.0 / static_cast<double>(std::max(1, fps)); }
}  // namespace

FramePacer::FramePacer() : frequency_(SDL_GetPerformanceFrequency()) {}

double FramePacer::Seconds(Uint64 from, Uint64 to) const { return static_cast<double>(to - from) / static_cast<double>(frequency_); }

float FramePacer::NextDelta(int targetFrameRate) {
  const Uint64 now = SDL_GetPerformanceCounter();
  const double dt = frameStart_ == 0 ? Period(targetFrameRate) : Seconds(frameStart_, now);
  frameStart_ = now;
  return std::clamp(static_cast<float>(dt), 1e-4f, kMaxFrame);
}

void FramePacer::WaitForFrameEnd(int targetFrameRate) const {
  const double left = Period(targetFrameRate) - Seconds(frameStart_, SDL_GetPerformanceCounter());
  // The cast drops the fraction: 16.7 ms left sleeps 16.
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

}  // namespace sdlbackend
