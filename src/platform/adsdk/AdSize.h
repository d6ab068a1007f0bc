// Banner sizes a banner view can be created with. The game only places the standard banner
// (320 x 50 density-independent pixels); add sizes here when a screen needs another one.
#pragma once

namespace platform::adsdk {

enum class AdSize { Banner };

}  // namespace platform::adsdk
