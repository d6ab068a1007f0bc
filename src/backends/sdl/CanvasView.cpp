#include "backends/sdl/CanvasView.h"

#include <algorithm>

#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"

namespace sdlbackend {
namespace {
constexpr float kW = platform::RectTransform::kCanvasWidth;
constexpr float kH = platform::RectTransform::kCanvasHeight;
}  // namespace

CanvasView::CanvasView(int outputWidth, int outputHeight)
    : outputWidth_(std::max(1, outputWidth)), outputHeight_(std::max(1, outputHeight)) {
  scale_ = std::min(static_cast<float>(outputWidth_) / kW, static_cast<float>(outputHeight_) / kH);
  offsetX_ = (static_cast<float>(outputWidth_) - kW * scale_) / 2;
  offsetY_ = (static_cast<float>(outputHeight_) - kH * scale_) / 2;
}

SDL_FRect CanvasView::CanvasArea() const { return {offsetX_, offsetY_, kW * scale_, kH * scale_}; }

SDL_FRect CanvasView::ToPixels(const platform::Rect& r) const {
  return {offsetX_ + r.x * scale_, offsetY_ + (kH - r.y - r.h) * scale_, r.w * scale_, r.h * scale_};
}

SDL_FPoint CanvasView::ToPixels(platform::Vector2 p) const { return {offsetX_ + p.x * scale_, offsetY_ + (kH - p.y) * scale_}; }

platform::Vector2 CanvasView::ToCanvas(float pixelX, float pixelY) const {
  return {(pixelX - offsetX_) / scale_, kH - (pixelY - offsetY_) / scale_};
}

platform::Rect CanvasView::ScreenToCanvas(const platform::Rect& s) {
  const float sx = kW / static_cast<float>(std::max(1, platform::Screen::Width()));
  const float sy = kH / static_cast<float>(std::max(1, platform::Screen::Height()));
  return {s.x * sx, kH - (s.y + s.h) * sy, s.w * sx, s.h * sy};
}

}  // namespace sdlbackend
