#include "platform/engine/Screen.h"

#include <algorithm>
#include <optional>

#include "platform/core/ProcessState.h"
#include "platform/engine/RectTransform.h"

namespace platform {
namespace {
constexpr float kCanvasWidth = RectTransform::kCanvasWidth, kCanvasHeight = RectTransform::kCanvasHeight;

struct State {
  int width = 1080, height = 1920;
  Rect safe{0, 0, 1080, 1920};
  bool safeSet = false;
  std::optional<CanvasPlacement> placement;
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

CanvasPlacement Screen::Placement() {
  if (S().placement) return *S().placement;
  return Fit(static_cast<float>(S().width), static_cast<float>(S().height));
}
void Screen::SetPlacement(const CanvasPlacement& placement) { S().placement = placement; }

CanvasPlacement Screen::Fit(float width, float height) {
  const float scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
  return {scale, {(width - kCanvasWidth * scale) / 2, (height - kCanvasHeight * scale) / 2}};
}

Rect Screen::ToCanvas(const Rect& r) {
  const float sx = kCanvasWidth / static_cast<float>(std::max(1, S().width));
  const float sy = kCanvasHeight / static_cast<float>(std::max(1, S().height));
  return {r.x * sx, kCanvasHeight - (r.y + r.h) * sy, r.w * sx, r.h * sy};
}

void Screen::Reset() { S() = State{}; }

}  // namespace platform
