// The letterbox: the reference canvas fitted into windows of any shape, and back.
#include <gtest/gtest.h>

#include <cmath>

#include "backends/sdl/CanvasView.h"
#include "platform/core/ProcessState.h"
#include "platform/engine/Screen.h"

namespace sdltest {
namespace {

using sdlbackend::CanvasView;

TEST(CanvasViewTest, CanvasIsFittedAndCentred) {
  struct Case {
    int w, h;
    float scale, x, y;
  };
  const Case cases[] = {
      {540, 960, 0.5f, 0, 0},     // the default window: exactly half
      {1000, 960, 0.5f, 230, 0},  // wider: bars left and right
      {540, 1200, 0.5f, 0, 120},  // taller: bars above and below
      {1080, 1920, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const CanvasView v(c.w, c.h);
    EXPECT_FLOAT_EQ(v.Scale(), c.scale);
    const SDL_FRect area = v.CanvasArea();
    EXPECT_FLOAT_EQ(area.x, c.x);
    EXPECT_FLOAT_EQ(area.y, c.y);
    // The canvas's bottom-left unit square sits at the bottom-left of the area, y turned down.
    const SDL_FRect r = v.ToPixels(platform::Rect{0, 0, 1, 1});
    EXPECT_FLOAT_EQ(r.x, c.x);
    EXPECT_FLOAT_EQ(r.y + r.h, c.y + 1920 * c.scale);
    const platform::Vector2 back = v.ToCanvas(v.ToPixels(platform::Vector2{123, 456}).x, v.ToPixels(platform::Vector2{123, 456}).y);
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
    // The placement the state dump reports is the same mapping, and the platform's own fit agrees.
    EXPECT_EQ(v.Placement(), platform::Screen::Fit(static_cast<float>(c.w), static_cast<float>(c.h)));
    const SDL_FPoint p = v.ToPixels(platform::Vector2{123, 1920 - 456});
    EXPECT_NEAR(v.Placement().offset.x + 123 * v.Placement().scale, p.x, 1e-3);
    EXPECT_NEAR(v.Placement().offset.y + 456 * v.Placement().scale, p.y, 1e-3);
  }
}

// A picture over the whole canvas grows evenly about the canvas's centre until it covers the output,
// from 4:3 to 21:9; everything else keeps the fitted place.
TEST(CanvasViewTest, FullCanvasPicturesCoverOutputsOfEveryShape) {
  struct Case {
    int w, h;
    SDL_FRect cover;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},
      {1080, 2400, {-135, 0, 1350, 2400}},            // 20:9: the canvas fits the width; the picture grows to the height
      {1536, 2048, {0, -341.333f, 1536, 2730.667f}},  // 4:3: fits the height; grows to the width
      {1080, 2520, {-168.75f, 0, 1417.5f, 2520}},     // 21:9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const CanvasView v(c.w, c.h);
    const SDL_FRect r = v.CoverIfFullCanvas({0, 0, 1080, 1920});
    EXPECT_NEAR(r.x, c.cover.x, 0.01f);
    EXPECT_NEAR(r.y, c.cover.y, 0.01f);
    EXPECT_NEAR(r.w, c.cover.w, 0.01f);
    EXPECT_NEAR(r.h, c.cover.h, 0.01f);
    const SDL_FRect button = v.CoverIfFullCanvas({100, 100, 200, 200});
    const SDL_FRect fitted = v.ToPixels(platform::Rect{100, 100, 200, 200});
    EXPECT_EQ(button.x, fitted.x);
    EXPECT_EQ(button.w, fitted.w);
  }
  // A view of a part of the canvas (a picture of one object) draws nothing beyond that part.
  const CanvasView part(900, 1200, {90, 220, 900, 1200});
  const SDL_FRect r = part.CoverIfFullCanvas({0, 0, 1080, 1920});
  EXPECT_EQ(r.w, part.ToPixels(platform::Rect{0, 0, 1080, 1920}).w);
}

TEST(CanvasViewTest, PartOfTheCanvasFillsTheOutput) {
  // The rectangle x 100..500, y 200..1000 (canvas) onto 200 x 400 pixels: half scale.
  const CanvasView v(200, 400, platform::Rect{100, 200, 400, 800});
  EXPECT_FLOAT_EQ(v.Scale(), 0.5f);
  const SDL_FRect r = v.ToPixels(platform::Rect{100, 200, 400, 800});
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.w, 200);
  EXPECT_FLOAT_EQ(r.h, 400);
  const SDL_FPoint topLeft = v.ToPixels(platform::Vector2{100, 1000});
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 0);
  const platform::Vector2 back = v.ToCanvas(100, 300);
  EXPECT_FLOAT_EQ(back.x, 300);
  EXPECT_FLOAT_EQ(back.y, 400);
  // Canvas point (100, 920) from the top is the output's top-left corner.
  const platform::CanvasPlacement placed = v.Placement();
  EXPECT_FLOAT_EQ(placed.offset.x + 100 * placed.scale, 0);
  EXPECT_FLOAT_EQ(placed.offset.y + 920 * placed.scale, 0);
}

TEST(CanvasViewTest, DegenerateWindowDoesNotDivideByZero) {
  const CanvasView v(0, 0);
  EXPECT_GT(v.Scale(), 0);
  const platform::Vector2 p = v.ToCanvas(0, 0);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(CanvasViewTest, ScreenPixelsMapOntoTheCanvas) {
  platform::ProcessState::ResetAll();
  platform::Screen::Set(720, 1280);
  // The bottom 100 device pixels are the bottom 150 canvas units, across the whole width.
  const platform::Rect r = CanvasView::ScreenToCanvas({0, 1180, 720, 100});
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.y, 0);
  EXPECT_FLOAT_EQ(r.w, 1080);
  EXPECT_FLOAT_EQ(r.h, 150);
  platform::ProcessState::ResetAll();
}

}  // namespace
}  // namespace sdltest
