/*
 * Keeps one process-wide record of the screen's size, safe area and banner strip, and works out
 * from it where the reference canvas lands. LayoutFor does the arithmetic on its arguments alone;
 * Layout and LayoutForOutput feed it the stored state. The result is not cached, so a change
 * through Set, SetSafeArea, Resize or SetBannerReserveDp shows in the next call. A placement
 * stored by SetPlacement is answered by Placement only, while ToCanvas and ToScreen keep to the
 * computed layout.
 */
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
  float bannerReserveDp = 0;
  std::optional<CanvasPlacement> placement;
  bool (*rightToLeft)() = nullptr;
};
State& S() {
  static State s;
  return s;
}
const bool kRegistered = ProcessState::Register("Screen", [] { Screen::Reset(); });

// A screen rectangle (origin top-left) on the reference canvas (origin bottom-left) through `p`.
Rect Unplace(const CanvasPlacement& p, float x, float y, float w, float h) {
  const float s = p.scale > 0 ? p.scale : 1;
  // The canvas y names the rectangle's bottom edge, so its height is taken off after the flip.
  return {(x - p.offset.x) / s, kCanvasHeight - (y - p.offset.y) / s - h / s, w / s, h / s};
}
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

void Screen::Resize(int width, int height) {
  if (width == S().width && height == S().height) return;
  // The factors need the old size, so this runs before Set overwrites it: {0, 60, 1080, 1800} on
  // 1080 x 1920 becomes {0, 30, 540, 900} at 540 x 960.
  if (S().safeSet && S().width > 0 && S().height > 0) {
    const float kx = static_cast<float>(width) / static_cast<float>(S().width);
    const float ky = static_cast<float>(height) / static_cast<float>(S().height);
    const Rect r = S().safe;
    S().safe = {r.x * kx, r.y * ky, r.w * kx, r.h * ky};
  }
  Set(width, height);
}

float Screen::DensityFor(float width, float height) {
  const float shortSide = std::min(width, height), longSide = std::max(width, height);
  return std::max(0.01f, std::min(shortSide / 360.0f, longSide / 640.0f));
}
float Screen::Density() { return DensityFor(static_cast<float>(S().width), static_cast<float>(S().height)); }
void Screen::SetBannerReserveDp(float dp) { S().bannerReserveDp = std::max(0.0f, dp); }
float Screen::BannerReservePx() { return S().bannerReserveDp * Density(); }

ScreenLayout Screen::LayoutFor(float width, float height, const Rect& safeArea, float bannerReserve) {
  // At least one pixel each way keeps the upper bounds of the clamps below from falling under
  // their lower ones.
  width = std::max(width, 1.0f);
  height = std::max(height, 1.0f);
  // The safe area, clipped to the screen and turned to a top-left origin.
  const float left = std::clamp(safeArea.x, 0.0f, width - 1), bottom = std::clamp(safeArea.y, 0.0f, height - 1);
  const float safeW = std::clamp(safeArea.w, 1.0f, width - left), safeH = std::clamp(safeArea.h, 1.0f, height - bottom);
  const float top = height - bottom - safeH;

  ScreenLayout out;
  float bx = left, by = top, bw = safeW, bh = safeH;
  out.boxed = safeW > safeH * kWidestFrame;
  if (out.boxed) {
    // The portrait game stands on the banner's strip, centred across the safe area.
    bh = std::max(1.0f, safeH - std::min(bannerReserve, safeH / 2));
    // On 1920 x 1080 without insets and with a reserve of 150, bh is 930 and bw 697.5; by stays at
    // the top, which leaves the strip below the box.
    bw = std::min(safeW, bh * kWidestFrame);
    bx = left + (safeW - bw) / 2;
  }
  // 1080 x 2700 without insets is too tall: the frame is cut to 2520 and moved down by 90. The
  // shift needs the uncut bh, so it comes first.
  if (bw < bh * kTallestFrame) {
    const float tallest = bw / kTallestFrame;
    by += (bh - tallest) / 2;
    bh = tallest;
  }
  const float scale = std::min(bw / kCanvasWidth, bh / kCanvasHeight);
  out.placement = {scale, {bx + (bw - kCanvasWidth * scale) / 2, by + (bh - kCanvasHeight * scale) / 2}};
  // On 1080 x 2400 without insets the scale is 1 and the offset 240 down, so the frame is {0,
  // -240, 1080, 2400}, reaching past the reference canvas at both ends.
  out.frame = Unplace(out.placement, bx, by, bw, bh);
  out.backdrop = out.boxed ? out.frame : Unplace(out.placement, 0, 0, width, height);
  return out;
}

ScreenLayout Screen::Layout() {
  return LayoutFor(static_cast<float>(S().width), static_cast<float>(S().height), SafeArea(), BannerReservePx());
}

ScreenLayout Screen::LayoutForOutput(float width, float height) {
  const float kx = width / static_cast<float>(std::max(1, S().width));
  const float ky = height / static_cast<float>(std::max(1, S().height));
  const Rect r = SafeArea();
  // The banner's strip takes up height, so it scales with ky.
  return LayoutFor(width, height, {r.x * kx, r.y * ky, r.w * kx, r.h * ky}, BannerReservePx() * ky);
}

CanvasPlacement Screen::Placement() {
  if (S().placement) return *S().placement;
  return Layout().placement;
}
void Screen::SetPlacement(const CanvasPlacement& placement) { S().placement = placement; }

CanvasPlacement Screen::Fit(float width, float height) {
  const float scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
  return {scale, {(width - kCanvasWidth * scale) / 2, (height - kCanvasHeight * scale) / 2}};
}

Rect Screen::ToCanvas(const Rect& r) { return Unplace(Layout().placement, r.x, r.y, r.w, r.h); }

Rect Screen::ToScreen(const Rect& r) {
  const CanvasPlacement p = Layout().placement;
  return {p.offset.x + r.x * p.scale, p.offset.y + (kCanvasHeight - r.y - r.h) * p.scale, r.w * p.scale, r.h * p.scale};
}

void Screen::SetRightToLeftSource(bool (*source)()) { S().rightToLeft = source; }
bool Screen::RightToLeft() { return S().rightToLeft && S().rightToLeft(); }

// This also drops the backend's placement and the right-to-left source; both must be set again
// afterwards.
void Screen::Reset() { S() = State{}; }

}  // namespace platform
