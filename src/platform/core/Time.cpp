/*
 * Keeps the frame clock in one static State, which BeginFrame advances and Reset replaces with its
 * defaults.
 */
#include "platform/core/Time.h"

#include "platform/core/ProcessState.h"

namespace platform {
namespace {
struct State {
  float delta = 0;
  // A double, so adding small frame times to a large total loses little precision.
  double now = 0;
  long long frames = 0;
  int target = 60;
};
State& S() {
  static State s;
  return s;
}
const bool kRegistered = ProcessState::Register("Time", [] { Time::Reset(); });
}  // namespace

float Time::DeltaTime() { return S().delta; }
double Time::Now() { return S().now; }
long long Time::FrameCount() { return S().frames; }
int Time::TargetFrameRate() { return S().target; }
// Zero or a negative rate becomes 60.
void Time::SetTargetFrameRate(int fps) { S().target = fps > 0 ? fps : 60; }
void Time::BeginFrame(float dt) {
  S().delta = dt;
  S().now += dt;
  S().frames += 1;
}
void Time::Reset() { S() = State{}; }

}  // namespace platform
