/*
 * Forwards showing, hiding and height queries to the network for this view's core, and stops doing
 * so once it is destroyed.
 */
#include "platform/adsdk/BannerView.h"

#include <utility>

namespace platform::adsdk {

// Size and position are only kept for the getters here.
BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : AdHandle(AdFormat::Banner, std::move(unitId)), size_(size), position_(position) {}

void BannerView::Show() {
  if (!IsDestroyed()) Network().SetBannerShown(Core(), true);
}

void BannerView::Hide() {
  if (!IsDestroyed()) Network().SetBannerShown(Core(), false);
}

float BannerView::GetHeightInPixels() const { return IsDestroyed() ? 0.0f : Network().BannerHeightInPixels(Core()); }

}  // namespace platform::adsdk
