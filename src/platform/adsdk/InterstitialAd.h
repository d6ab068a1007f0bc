// A full-screen ad shown between screens. See FullScreenAd for loading, showing and its events.
#pragma once
#include <string>

#include "platform/adsdk/FullScreenAd.h"

namespace platform::adsdk {

class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(std::string unitId);
};

}  // namespace platform::adsdk
