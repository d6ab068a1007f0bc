/*
 * Computes the banner strip in screen pixels, converts it to the canvas, and uses that rectangle
 * for hit tests.
 */
#include "platform/adsdk/AdScreen.h"

#include <algorithm>

#include "platform/engine/Screen.h"

namespace platform::adsdk {

std::optional<Rect> AdScreen::BannerScreenRect() const {
  if (!bannerExists || bannerHeightPx <= 0) return std::nullopt;
  const Rect safe = Screen::SafeArea();
  const float w = std::min(safe.w, static_cast<float>(bannerWidthPx > 0 ? bannerWidthPx : Screen::Width()));
  const float h = static_cast<float>(bannerHeightPx);
  // safe.y counts from the bottom: on a 1080 x 2400 screen with safe area {0, 60, 1080, 2240}, an
  // 840 x 131 banner lands at x 120, y 2209.
  return Rect{safe.x + (safe.w - w) / 2, static_cast<float>(Screen::Height()) - safe.y - h, w, h};
}

std::optional<Rect> AdScreen::BannerRect() const {
  if (!bannerVisible) return std::nullopt;
  const auto r = BannerScreenRect();
  if (!r) return std::nullopt;
  return Screen::ToCanvas(*r);
}

bool AdScreen::TakesPointer(Vector2 p) const {
  if (fullScreen) return true;
  const auto banner = BannerRect();
  return banner && banner->Contains(p.x, p.y);
}

}  // namespace platform::adsdk
