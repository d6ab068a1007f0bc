// What the ad network has on the screen at one moment, for a backend to draw: the banner strip at
// the bottom edge and the full-screen ad, if one is up. A snapshot; it does not follow later changes.
#pragma once
#include <optional>

#include "platform/adsdk/AdFormat.h"
#include "platform/core/Math.h"

namespace platform::adsdk {

struct AdScreen {
  // A banner view exists (loaded or not, shown or not).
  bool bannerExists = false;
  // The banner is shown and has an ad to show: draw it.
  bool bannerVisible = false;
  int bannerWidthPx = 0;
  int bannerHeightPx = 0;
  // Interstitial or rewarded while a full-screen ad covers the screen.
  std::optional<AdFormat> fullScreen;

  // Where the banner stands while it exists, in screen pixels (origin top-left): centred across the
  // safe area, on its bottom edge (the real bottom of the screen above its bottom inset).
  std::optional<Rect> BannerScreenRect() const;
  // The same strip on the reference canvas (origin bottom-left), when the banner is visible.
  std::optional<Rect> BannerRect() const;
  // Whether a press at this canvas point belongs to the ads rather than to the game: anywhere while
  // a full-screen ad is up, else on the banner.
  bool TakesPointer(Vector2 canvasPoint) const;
};

}  // namespace platform::adsdk
