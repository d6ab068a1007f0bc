// Banner sizes a banner view can be created with. The game only places the standard banner
// (320 x 50 density-independent pixels); add sizes here when a screen needs another one.
#pragma once

namespace platform::adsdk {

enum class AdSize { Banner };

// The standard banner's size in density-independent pixels.
constexpr float kBannerWidthDp = 320;
constexpr float kBannerHeightDp = 50;

}  // namespace platform::adsdk
