// Where a banner view is docked on the screen. The game docks its banner at the bottom edge only.
#pragma once

namespace platform::adsdk {

enum class AdPosition { Bottom };

}  // namespace platform::adsdk
