// A banner ad docked at an edge of the screen. It starts hidden: Show() puts it on screen (the ad
// appears once it has loaded), Hide() takes it off. Events: OnAdLoaded, OnAdFailedToLoad, on the
// network's thread.
#pragma once
#include <string>

#include "platform/adsdk/AdHandle.h"
#include "platform/adsdk/AdPosition.h"
#include "platform/adsdk/AdSize.h"

namespace platform::adsdk {

class BannerView : public AdHandle {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position);

  AdSize GetAdSize() const { return size_; }
  AdPosition GetPosition() const { return position_; }
  void Show();
  void Hide();
  // Height of the view on screen in pixels; 0 once destroyed.
  float GetHeightInPixels() const;

 private:
  AdSize size_;
  AdPosition position_;
};

}  // namespace platform::adsdk
