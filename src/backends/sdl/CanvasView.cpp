/*
 * Fits a rectangle of the canvas into an output by one uniform scale and two centring offsets, all
 * worked out in the constructor. The conversions afterwards only read these values, so a new
 * output size needs a new view. Canvas y runs up and pixel y runs down, so each conversion
 * measures y from the top edge of the area.
 */
#include "backends/sdl/CanvasView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"

namespace sdlbackend {
namespace {
constexpr float kW = platform::RectTransform::kCanvasWidth;
constexpr float kH = platform::RectTransform::kCanvasHeight;
}  // namespace

CanvasView::CanvasView(int outputWidth, int outputHeight) : CanvasView(outputWidth, outputHeight, {0, 0, kW, kH}) {}

CanvasView::CanvasView(int outputWidth, int outputHeight, const platform::Rect& area)
    : outputWidth_(std::max(1, outputWidth)), outputHeight_(std::max(1, outputHeight)), area_(area) {
  // An empty area would make the scale a division by zero, here and again in ToCanvas.
  area_.w = std::max(area_.w, 1e-3f);
  area_.h = std::max(area_.h, 1e-3f);
  // The smaller ratio wins so that the whole area fits. The full canvas in 540 x 1200 gives
  // min(0.5, 0.625) = 0.5, a picture 960 high and an offsetY of (1200 - 960) / 2 = 120.
  scale_ = std::min(static_cast<float>(outputWidth_) / area_.w, static_cast<float>(outputHeight_) / area_.h);
  offsetX_ = (static_cast<float>(outputWidth_) - area_.w * scale_) / 2;
  offsetY_ = (static_cast<float>(outputHeight_) - area_.h * scale_) / 2;
}

SDL_FRect CanvasView::CanvasArea() const { return {offsetX_, offsetY_, area_.w * scale_, area_.h * scale_}; }

SDL_FRect CanvasView::ToPixels(const platform::Rect& r) const {
  const float top = area_.y + area_.h;
  return {offsetX_ + (r.x - area_.x) * scale_, offsetY_ + (top - r.y - r.h) * scale_, r.w * scale_, r.h * scale_};
}

SDL_FRect CanvasView::CoverIfFullCanvas(const platform::Rect& r) const {
  const SDL_FRect px = ToPixels(r);
  constexpr float kSlack = 0.5f;  // canvas units
  const bool wholeView = area_.x == 0 && area_.y == 0 && area_.w == kW && area_.h == kH;
  const bool fullCanvas = std::abs(r.x) < kSlack && std::abs(r.y) < kSlack && std::abs(r.w - kW) < kSlack && std::abs(r.h - kH) < kSlack;
  if (!wholeView || !fullCanvas) return px;
  const SDL_FRect area = CanvasArea();
  // In that 540 x 1200 output the canvas covers 540 x 960, so grow is max(1, 1.25) = 1.25 and a
  // full-canvas picture becomes 675 x 1200, with 67.5 pixels cut off at either side.
  const float grow = std::max(static_cast<float>(outputWidth_) / area.w, static_cast<float>(outputHeight_) / area.h);
  const float cx = area.x + area.w / 2, cy = area.y + area.h / 2;
  return {cx + (px.x - cx) * grow, cy + (px.y - cy) * grow, px.w * grow, px.h * grow};
}

SDL_FPoint CanvasView::ToPixels(platform::Vector2 p) const {
  return {offsetX_ + (p.x - area_.x) * scale_, offsetY_ + (area_.y + area_.h - p.y) * scale_};
}

platform::Vector2 CanvasView::ToCanvas(float pixelX, float pixelY) const {
  return {area_.x + (pixelX - offsetX_) / scale_, area_.y + area_.h - (pixelY - offsetY_) / scale_};
}

platform::CanvasPlacement CanvasView::Placement() const {
  // The origin is where the whole canvas's top-left corner lands, even when only a part is shown,
  // so it may lie outside the output.
  return {scale_, {offsetX_ - area_.x * scale_, offsetY_ + (area_.y + area_.h - kH) * scale_}};
}

platform::Rect CanvasView::ScreenToCanvas(const platform::Rect& s) { return platform::Screen::ToCanvas(s); }

}  // namespace sdlbackend
