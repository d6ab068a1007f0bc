/*
 * Holds two flags per key, queued and down; BeginFrame moves one to the other, so a press queued
 * during a frame is seen in the next, and repeated presses before it count once.
 */
#include "platform/engine/Input.h"

#include "platform/core/ProcessState.h"

namespace platform {
namespace {
struct State {
  bool queued[3] = {false, false, false};
  bool down[3] = {false, false, false};
};
State& S() {
  static State s;
  return s;
}
// KeyCode values index the arrays directly.
int Index(KeyCode k) { return static_cast<int>(k); }
const bool kRegistered = ProcessState::Register("Input", [] { Input::Reset(); });
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return S().down[Index(key)]; }
void Input::QueueKeyDown(KeyCode key) { S().queued[Index(key)] = true; }
void Input::BeginFrame() {
  for (int i = 0; i < 3; ++i) {
    S().down[i] = S().queued[i];
    S().queued[i] = false;
  }
}
void Input::Reset() { S() = State{}; }

}  // namespace platform
