#include "platform/engine/Screen.h"

#include "platform/engine/ProcessState.h"

namespace platform {
namespace {
struct State {
  int width = 1080, height = 1920;
  Rect safe{0, 0, 1080, 1920};
  bool safeSet = false;
};
State& S() {
  static State s;
  return s;
}
const bool kRegistered = ProcessState::Register("Screen", [] { Screen::Reset(); });
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
Rect Screen::SafeArea() { return S().safeSet ? S().safe : Rect{0, 0, static_cast<float>(S().width), static_cast<float>(S().height)}; }
void Screen::Set(int width, int height) {
  S().width = width;
  S().height = height;
}
void Screen::SetSafeArea(const Rect& area) {
  S().safe = area;
  S().safeSet = true;
}
void Screen::Reset() { S() = State{}; }

}  // namespace platform
