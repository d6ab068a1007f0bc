/*
 * Reduces both kinds of view to one scale and one offset, which all conversions between canvas
 * units and output pixels share. The canvas's y axis points up and the output's points down, so
 * each conversion measures from the top edge of the shown area. A whole-screen view also keeps the
 * layout's frame and backdrop, which decide when and how far a full-canvas picture is enlarged.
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

// Sizes are raised to at least one pixel, so an empty output does not lead to a zero size in the
// layout. The area stays the full canvas, its default.
CanvasView::CanvasView(int outputWidth, int outputHeight)
    : outputWidth_(std::max(1, outputWidth)), outputHeight_(std::max(1, outputHeight)), wholeScreen_(true) {
  const platform::ScreenLayout layout =
      platform::Screen::LayoutForOutput(static_cast<float>(outputWidth_), static_cast<float>(outputHeight_));
  scale_ = layout.placement.scale;
  offsetX_ = layout.placement.offset.x;
  offsetY_ = layout.placement.offset.y;
  frame_ = layout.frame;
  // ToPixels reads the scale and offsets, so they must be set before this.
  backdrop_ = ToPixels(layout.backdrop);
  boxed_ = layout.boxed;
}

CanvasView::CanvasView(int outputWidth, int outputHeight, const platform::Rect& area)
    : outputWidth_(std::max(1, outputWidth)), outputHeight_(std::max(1, outputHeight)), area_(area) {
  // Keeps the divisions below from dividing by zero when the area is empty.
  area_.w = std::max(area_.w, 1e-3f);
  area_.h = std::max(area_.h, 1e-3f);
  // The tighter direction sets the scale and the other gets equal margins: a 540 x 960 area in a
  // 1000 x 960 output has scale 1 and 230 pixels free on the left and right.
  scale_ = std::min(static_cast<float>(outputWidth_) / area_.w, static_cast<float>(outputHeight_) / area_.h);
  offsetX_ = (static_cast<float>(outputWidth_) - area_.w * scale_) / 2;
  offsetY_ = (static_cast<float>(outputHeight_) - area_.h * scale_) / 2;
}

SDL_FRect CanvasView::CanvasArea() const { return {offsetX_, offsetY_, area_.w * scale_, area_.h * scale_}; }

SDL_FRect CanvasView::ToPixels(const platform::Rect& r) const {
  // A rectangle's top edge in canvas units is y + h. With the full canvas, scale 0.5 and no
  // offset, y 100 and height 200 land at (1920 - 300) * 0.5 = 810 pixels from the top.
  const float top = area_.y + area_.h;
  return {offsetX_ + (r.x - area_.x) * scale_, offsetY_ + (top - r.y - r.h) * scale_, r.w * scale_, r.h * scale_};
}

SDL_FRect CanvasView::CoverIfFullCanvas(const platform::Rect& r) const {
  const SDL_FRect px = ToPixels(r);
  if (!wholeScreen_) return px;
  constexpr float kSlack = 0.5f;  // canvas units
  auto same = [](const platform::Rect& a, const platform::Rect& b) {
    return std::abs(a.x - b.x) < kSlack && std::abs(a.y - b.y) < kSlack && std::abs(a.w - b.w) < kSlack && std::abs(a.h - b.h) < kSlack;
  };
  if (!same(r, {0, 0, kW, kH}) && !same(r, frame_)) return px;
  // Grown about the reference canvas's centre far enough on every side to reach the backdrop's edges.
  const SDL_FRect c = CanvasArea();
  const float cx = c.x + c.w / 2, cy = c.y + c.h / 2;
  // Each ratio is the distance from the centre to one backdrop edge over half the canvas size; all
  // four are needed because the canvas may sit off centre. A 540 x 960 canvas centred in a 600 x
  // 960 backdrop grows by 300 / 270, to 600 x about 1067, and the surplus height falls outside.
  const float grow = std::max({1.0f, (cx - backdrop_.x) / (c.w / 2), (backdrop_.x + backdrop_.w - cx) / (c.w / 2),
                               (cy - backdrop_.y) / (c.h / 2), (backdrop_.y + backdrop_.h - cy) / (c.h / 2)});
  return {cx - c.w / 2 * grow, cy - c.h / 2 * grow, c.w * grow, c.h * grow};
}

SDL_FPoint CanvasView::ToPixels(platform::Vector2 p) const {
  return {offsetX_ + (p.x - area_.x) * scale_, offsetY_ + (area_.y + area_.h - p.y) * scale_};
}

platform::Vector2 CanvasView::ToCanvas(float pixelX, float pixelY) const {
  return {area_.x + (pixelX - offsetX_) / scale_, area_.y + area_.h - (pixelY - offsetY_) / scale_};
}

platform::CanvasPlacement CanvasView::Placement() const {
  // The offset is where the whole canvas's top-left corner would land, even when only a part is
  // shown, so that corner may lie outside the output.
  return {scale_, {offsetX_ - area_.x * scale_, offsetY_ + (area_.y + area_.h - kH) * scale_}};
}

platform::Rect CanvasView::ScreenToCanvas(const platform::Rect& s) { return platform::Screen::ToCanvas(s); }

}  // namespace sdlbackend
