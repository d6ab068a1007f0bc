// The three ad formats the game can request. The names are the ones the request log and the state
// dump use.
#pragma once

namespace platform::adsdk {

enum class AdFormat { Banner, Interstitial, Rewarded };

// "banner", "interstitial" or "rewarded".
constexpr const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  return "unknown";
}

}  // namespace platform::adsdk
