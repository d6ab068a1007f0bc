/*
 * Turns the banner's pixel size into a canvas strip and tests presses against it.
 */
#include "platform/adsdk/AdScreen.h"

#include "platform/engine/Screen.h"

namespace platform::adsdk {

std::optional<Rect> AdScreen::BannerRect() const {
  if (!bannerVisible || bannerHeightPx <= 0) return std::nullopt;
  const float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
  // Without a width of its own the banner spans the screen.
  const float w = static_cast<float>(bannerWidthPx > 0 ? bannerWidthPx : Screen::Width());
  const float h = static_cast<float>(bannerHeightPx);
  // On a 1080-pixel-wide screen a 960-pixel banner starts at x = 60.
  return Screen::ToCanvas({(sw - w) / 2, sh - h, w, h});
}

bool AdScreen::TakesPointer(Vector2 p) const {
  if (fullScreen) return true;
  const auto banner = BannerRect();
  return banner && banner->Contains(p.x, p.y);
}

}  // namespace platform::adsdk
