/*
 * Turns simple shapes into SDL rectangle fills and triangle lists, blending only where the colour
 * is not fully opaque or the shape is not a rectangle. Clear merely notes a colour; the first
 * shape afterwards goes through BeforeDraw, which carries the clear out or drops it. Clip
 * rectangles are kept as a stack of already intersected areas, and Apply hands the top one to the
 * renderer after every change.
 */
#include "backends/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace sdlbackend {
namespace {
constexpr float kPi = 3.14159265f;
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

SDL_Color Painter::ToSdl(platform::Color c) {
  // Clamped first, since a value outside 0 to 1 would not fit a byte; 0.5 becomes 127.5 and rounds
  // to 128.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void Painter::Clear(platform::Color c) {
  clearColour_ = ToSdl(c);
  clearPending_ = true;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::BeforeDraw(const SDL_FRect* opaqueCover) {
  if (!clearPending_) return;
  clearPending_ = false;
  const auto w = static_cast<float>(view_.OutputWidth()), h = static_cast<float>(view_.OutputHeight());
  // With a clip in force even a covering rectangle leaves pixels outside it untouched, so the
  // clear is skipped only when the stack is empty.
  if (opaqueCover && clips_.empty() && opaqueCover->x <= 0 && opaqueCover->y <= 0 && opaqueCover->x + opaqueCover->w >= w &&
      opaqueCover->y + opaqueCover->h >= h)
    return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clearColour_.r, clearColour_.g, clearColour_.b, clearColour_.a);
  SDL_RenderClear(renderer_);
  // Puts back a clip pushed between Clear and this first drawing.
  Apply();
}

void Painter::Fill(const SDL_FRect& r, platform::Color c) {
  if (c.a <= 0) return;
  const SDL_Color s = ToSdl(c);
  // Decided on the rounded byte: an alpha of 0.999 gives 255 and counts as opaque, so it can also
  // stand in for the clear.
  const SDL_BlendMode blend = s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  BeforeDraw(blend == SDL_BLENDMODE_NONE ? &r : nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, blend);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
  SDL_RenderFillRectF(renderer_, &r);
  if (record_) record_->push_back({nullptr, r, SDL_FLIP_NONE, s, blend});
}

void Painter::Outline(const SDL_FRect& r, float t, platform::Color c) {
  // At least one pixel, otherwise at most half the shorter side: a thickness of 8 on a 100 by 10
  // rectangle becomes 5, and the side strips below get height 0. Those strips run between the top
  // and bottom ones, so that a translucent colour is not blended twice in the corners.
  t = std::max(1.0f, std::min({t, r.w / 2, r.h / 2}));
  Fill({r.x, r.y, r.w, t}, c);
  Fill({r.x, r.y + r.h - t, r.w, t}, c);
  Fill({r.x, r.y + t, t, r.h - 2 * t}, c);
  Fill({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void Painter::Geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  BeforeDraw();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Painter::Disc(SDL_FPoint o, float radius, platform::Color c) {
  if (c.a <= 0 || radius <= 0) return;
  const SDL_Color s = ToSdl(c);
  // One segment per pixel of radius within limits: radius 5 gets 12, 30 gets 30, 200 gets 48.
  const int segments = std::clamp(static_cast<int>(radius), 12, 48);
  std::vector<SDL_Vertex> v{{o, s, {0, 0}}};
  std::vector<int> idx;
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    v.push_back({{o.x + radius * std::cos(a), o.y + radius * std::sin(a)}, s, {0, 0}});
    // Vertex 0 is the centre and rim point i is vertex i + 1, so each triangle joins the previous
    // rim point to this one. The loop's extra last point closes the circle.
    if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
  }
  Geometry(v, idx);
}

void Painter::Line(SDL_FPoint a, SDL_FPoint b, float thickness, platform::Color c) {
  const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0 || c.a <= 0) return;
  // Half the thickness at right angles to the line: from (0, 0) to (10, 0) with thickness 4 the
  // offset is (0, 2), and the corners lie at y 2 and -2. The length check above prevents a
  // division by zero.
  const float nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
  const SDL_Color s = ToSdl(c);
  Geometry({{{a.x + nx, a.y + ny}, s, {0, 0}},
            {{b.x + nx, b.y + ny}, s, {0, 0}},
            {{b.x - nx, b.y - ny}, s, {0, 0}},
            {{a.x - nx, a.y - ny}, s, {0, 0}}},
           {0, 1, 2, 0, 2, 3});
}

void Painter::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, platform::Color colour) {
  if (colour.a <= 0) return;
  const SDL_Color s = ToSdl(colour);
  Geometry({{a, s, {0, 0}}, {b, s, {0, 0}}, {c, s, {0, 0}}}, {0, 1, 2});
}

void Painter::Star(SDL_FPoint o, float radius, platform::Color c) {
  if (c.a <= 0 || radius <= 0) return;
  const SDL_Color s = ToSdl(c);
  std::vector<SDL_Vertex> v{{o, s, {0, 0}}};
  std::vector<int> idx;
  for (int i = 0; i < 8; ++i) {
    // Starts straight up, as y grows downwards, in steps of 45 degrees; even points are the long
    // tips, odd ones the notches between them.
    const float a = kPi / 4 * static_cast<float>(i) - kPi / 2;
    const float r = i % 2 == 0 ? radius : radius * 0.28f;
    v.push_back({{o.x + r * std::cos(a), o.y + r * std::sin(a)}, s, {0, 0}});
  }
  // The remainder wraps the last triangle round to the first rim point: for i = 8 it is 0, 8, 1.
  for (int i = 1; i <= 8; ++i) idx.insert(idx.end(), {0, i, i % 8 + 1});
  Geometry(v, idx);
}

void Painter::PushClip(const SDL_FRect& r) {
  // Rounded outwards so that partly covered edge pixels stay visible: x 10.4 with width 5.2
  // becomes 10 to 16, a width of 6.
  SDL_Rect next{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), 0, 0};
  next.w = std::max(0, static_cast<int>(std::ceil(r.x + r.w)) - next.x);
  next.h = std::max(0, static_cast<int>(std::ceil(r.y + r.h)) - next.y);
  if (!clips_.empty()) {
    SDL_Rect both{};
    // Without overlap an empty rectangle is still pushed: it keeps pushes and pops paired, and
    // clips nested in it come out empty too.
    if (!SDL_IntersectRect(&clips_.back(), &next, &both)) both = {next.x, next.y, 0, 0};
    next = both;
  }
  clips_.push_back(next);
  Apply();
}

void Painter::PopClip() {
  // Popping an empty stack does nothing, which matters when Clear has dropped the clips between a
  // push and its pop.
  if (!clips_.empty()) clips_.pop_back();
  Apply();
}

bool Painter::ClippedAway() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }

void Painter::Apply() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // An empty rectangle would switch clipping off in some renderers; a one-pixel one far outside
  // the output shows nothing everywhere.
  const SDL_Rect& r = clips_.back();
  const SDL_Rect nothing{-10, -10, 1, 1};
  SDL_RenderSetClipRect(renderer_, r.w > 0 && r.h > 0 ? &r : &nothing);
}

}  // namespace sdlbackend
