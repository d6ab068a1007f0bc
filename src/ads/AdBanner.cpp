/*
 * Carries the banner through a loop: a request replaces the view and listens to it through the
 * relay, a finished load measures it and decides whether it appears, and a failed load starts a
 * pause that ends in the next request. Visibility is settled when a hide or show is asked for and
 * again when a load ends; both store the outcome of Show in `hidden`. OnGUI paints from that flag
 * and the shared height.
 */
#include "ads/AdBanner.h"

#include <nlohmann/json.hpp>

#include "ads/AdMob.h"
#include "ads/AdUnitSettings.h"
#include "platform/core/Debug.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Screen.h"
#include "shell/Tranzition.h"

namespace ads {

float AdBanner::bannerHeight = 0;

AdBanner::AdBanner() : adUnitId(AdUnitSettings::Active().banner) {}

void AdBanner::SetHidden(bool v) {
  // Stored before the view check, so a request made while there is no view still decides what
  // OnLoaded does with the next one.
  hideRequested = v;
  if (!HasView()) {
    hidden = true;
    return;
  }
  hidden = v;
  if (v) ad->Hide();
  else hidden = !Show();
}

void AdBanner::SetBannerHidden(bool v) {
  if (AdBanner* b = AdMob::Banner()) b->SetHidden(v);
}

// False means the view was not touched; callers store the negated result, so a refused show also
// keeps the bar unpainted.
bool AdBanner::Show() {
  if (!AdMob::adsOn || !HasView() || shell::Tranzition::DO_NOT_SHOW_THE_BANNER()) return false;
  ad->Show();
  return true;
}

// Leaves `ad` pointing at the destroyed view, which is why HasView tests IsDestroyed as well as
// the pointer.
void AdBanner::DestroyView() {
  if (ad) ad->Destroy();
}

void AdBanner::Request() {
  if (!AdMob::adsOn) {
    DestroyView();
    return;
  }
  // Comes after the ads-off check, so turning ads off takes the view down even during a pause.
  if (onTimeout) return;
  DestroyView();
  platform::Debug::Log("Requesting banner ad...");
  // Must precede the listeners below: each takes the ticket that is current when it is made.
  relay_.Renew();
  ad = std::make_unique<platform::adsdk::BannerView>(AdMob::TestAds() ? adTestId : adUnitId, platform::adsdk::AdSize::Banner,
                                                     platform::adsdk::AdPosition::Bottom);
  const platform::adsdk::AdRequest request = AdMob::GetAdRequest();
  ad->OnAdLoaded.AddListener(relay_.Relay([this] { OnLoaded(); }));
  ad->OnAdFailedToLoad.AddListener(relay_.RelayError([this](const std::string& message) { OnFailedToLoad(message); }));
  ad->LoadAd(request);
}

void AdBanner::OnLoaded() {
  platform::Debug::Log("Loaded banner ad");
  bannerHeight = ad->GetHeightInPixels() + 10;
  // A new view starts off the screen, so one that is to stay away needs no hide of its own.
  if (hideRequested || !HasView()) hidden = true;
  else hidden = !Show();
}

void AdBanner::OnFailedToLoad(const std::string& message) {
  platform::Debug::Log("Failed to load banner ad: " + message);
  StartRoutine(Timeout());
}

// The flag drops before Request, which would otherwise return at its own onTimeout check and end
// the retries.
platform::Routine AdBanner::Timeout() {
  platform::Debug::Log("Timing out banner...");
  onTimeout = true;
  co_await platform::WaitForSeconds{timeoutSeconds};
  platform::Debug::Log("Finish timeout for banner");
  onTimeout = false;
  Request();
}

void AdBanner::OnGUI() {
  if (hidden || !HasView()) return;
  // The safe area's origin is the bottom-left corner, so its y is the bottom inset; the overlay's is
  // the top-left. The bar covers the inset and the banner above it, down to the screen's edge.
  const platform::Rect safe = platform::Screen::SafeArea();
  const float screenHeight = static_cast<float>(platform::Screen::Height());
  // With a screen height of 1920, an inset of 40 and a bannerHeight of 160, the bar starts at 1720
  // and is 200 high, ending at 1920.
  platform::GUI::DrawTexture({safe.x, screenHeight - safe.y - bannerHeight, safe.w, bannerHeight + safe.y}, blackTex);
}

void AdBanner::OnApplicationQuit() { DestroyView(); }

void AdBanner::Declare(platform::TypeBuilder<AdBanner>& t) {
  t.Field("adUnitId", &AdBanner::adUnitId)
      .Field("adTestId", &AdBanner::adTestId)
      .Field("blackTex", &AdBanner::blackTex)
      .Field("timeoutSeconds", &AdBanner::timeoutSeconds);
  t.Custom("ad", nullptr, [](const AdBanner& b) -> nlohmann::json {
    if (!b.ad) return nullptr;
    return {{"unit", b.ad->GetAdUnitID()}, {"destroyed", b.ad->IsDestroyed()}};
  });
  t.State("hidden", &AdBanner::hidden).State("onTimeout", &AdBanner::onTimeout).State("hideRequested", &AdBanner::hideRequested);
  t.Static("bannerHeight", &bannerHeight);
}

DRESSUP_REGISTER(AdBanner)

}  // namespace ads
