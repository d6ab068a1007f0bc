/*
 * The frame loop runs without a window: each present calls one optional draw function shared
 * process-wide, and time moves only through Step.
 */
#include "backends/headless/HeadlessBackend.h"

#include <utility>

#include "platform/backend/FrameStep.h"
#include "platform/core/Time.h"

namespace headlessbackend {
namespace {
std::function<void()>& Drawer() {
  static std::function<void()> draw;
  return draw;
}
}  // namespace

void HeadlessBackend::DrawEachFrame(std::function<void()> draw) { Drawer() = std::move(draw); }

bool HeadlessBackend::Present() {
  if (Drawer()) Drawer()();
  return true;
}

float HeadlessBackend::NextDelta() { return platform::FrameStep::FixedDelta(); }

bool HeadlessBackend::Step() { return platform::FrameStep::Frame(*this); }

bool HeadlessBackend::RunFor(double seconds) {
  // The small allowance absorbs rounding in the summed frame times, which could otherwise cost an
  // extra frame; zero seconds runs none.
  const double end = platform::Time::Now() + seconds - 1e-9;
  while (platform::Time::Now() < end)
    if (!Step()) return false;
  return true;
}

}  // namespace headlessbackend
