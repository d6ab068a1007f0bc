/*
 * Keeps an interstitial requested ahead of time and turns each show into an episode that ends in
 * Close, which empties the shared continuation slot and runs what it held. Load failures and
 * closes go from relayed events to flags, from flags to routines started in Update, and from those
 * back to Request. A late failure to show skips the flags and is handled in its own event, where
 * onScreen_ tells whether an episode is still open.
 */
#include "ads/AdInterstitial.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "ads/AdMob.h"
#include "ads/AdUnitSettings.h"
#include "platform/core/Debug.h"
#include "shell/SoundManager.h"

namespace ads {

std::function<void()> AdInterstitial::OnInterstitialClose;

AdInterstitial::AdInterstitial() : adUnitId(AdUnitSettings::Active().interstitial) {}

void AdInterstitial::DestroyAd() {
  if (ad) ad->Destroy();
}

void AdInterstitial::Request() {
  if (!AdMob::adsOn) {
    DestroyAd();
    return;
  }
  if (onTimeout) return;
  DestroyAd();
  platform::Debug::Log("Requesting interstitial ad...");
  // Expires the previous ad's ticket before new listeners are made, so a close or failure still
  // queued for that ad raises no flag for this one.
  relay_.Renew();
  ad = std::make_unique<platform::adsdk::InterstitialAd>(AdMob::TestAds() ? adTestId : adUnitId);
  const platform::adsdk::AdRequest request = AdMob::GetAdRequest();
  ad->OnAdLoaded.AddListener(relay_.Relay([] { platform::Debug::Log("Loaded interstitial ad"); }));
  ad->OnAdFailedToLoad.AddListener(relay_.RelayError([this](const std::string& message) {
    platform::Debug::Log("Failed to load interstitial ad (" + message + ")");
    flagTimeout = true;
  }));
  ad->OnAdClosed.AddListener(relay_.Relay([this] {
    platform::Debug::Log("Closed interstitial ad");
    flagClose = true;
  }));
  ad->OnAdFailedToShow.AddListener(relay_.RelayError([this](const std::string& message) { OnFailedToShow(message); }));
  ad->LoadAd(request);
}

// A second call finds the slot empty and does nothing, which keeps the continuation to one run.
void AdInterstitial::Close() {
  // Taken out of the slot first, so a continuation that starts the next episode keeps its own.
  std::function<void()> continuation = std::exchange(OnInterstitialClose, nullptr);
  if (continuation) continuation();
}

// With ads off, nothing loaded or an immediate error, the continuation runs before this returns,
// so the caller must set OnInterstitialClose first and expect it to run inside the call.
std::optional<platform::adsdk::AdError> AdInterstitial::Show() {
  if (!AdMob::adsOn) {
    Close();
    return std::nullopt;
  }
  if (!ad || !ad->IsLoaded()) {
    platform::Debug::Log("No interstitial ad to show");
    Close();
    return std::nullopt;
  }
  platform::Debug::Log("Showing interstitial ad");
  // Zeroed before the attempt, so it restarts even if the show then fails; the early returns above
  // leave it as it was.
  shell::SoundManager::NrClickuri = 0;
  std::optional<platform::adsdk::AdError> error = ad->Show();
  if (error) {
    Close();
    return error;
  }
  onScreen_ = true;
  return std::nullopt;
}

// The SDK follows a show that failed at once with this event too; that episode has already ended in
// Show. One that fails after Show returned ends here, or the scene change would wait for ever.
void AdInterstitial::OnFailedToShow(const std::string& message) {
  platform::Debug::Log("Failed to show interstitial ad (" + message + ")");
  if (!onScreen_) return;
  onScreen_ = false;
  // An ad that still reports itself loaded is kept for the next show; otherwise a replacement is
  // requested before the continuation runs.
  if (!ad || !ad->IsLoaded()) Request();
  Close();
}

// Both routines lower their flag before their first wait, so a flag raised once does not start
// another routine on each frame of that wait.
void AdInterstitial::Update() {
  if (flagClose) StartRoutine(CloseRoutine());
  if (flagTimeout) StartRoutine(TimeoutRoutine());
}

// onScreen_ falls before the two-frame wait, so a failure event arriving meanwhile cannot run the
// continuation early. The next ad is requested before Close lets the waiting work go on.
platform::Routine AdInterstitial::CloseRoutine() {
  platform::Debug::Log("Ad closed");
  flagClose = false;
  onScreen_ = false;
  co_await platform::NextFrame{};
  co_await platform::NextFrame{};
  Request();
  Close();
}

platform::Routine AdInterstitial::TimeoutRoutine() {
  flagTimeout = false;
  platform::Debug::Log("Timing out interstitial ad...");
  onTimeout = true;
  co_await platform::WaitForSeconds{timeoutSeconds};
  platform::Debug::Log("Finish timeout for interstitial ad");
  // Must be cleared before Request, which returns early while it is set.
  onTimeout = false;
  Request();
}

void AdInterstitial::OnApplicationQuit() { DestroyAd(); }

void AdInterstitial::Declare(platform::TypeBuilder<AdInterstitial>& t) {
  t.Field("adUnitId", &AdInterstitial::adUnitId)
      .Field("adTestId", &AdInterstitial::adTestId)
      .Field("timeoutSeconds", &AdInterstitial::timeoutSeconds);
  // Null until the first request; a destroyed ad stays in the slot and still reports its unit.
  t.Custom("ad", nullptr, [](const AdInterstitial& i) -> nlohmann::json {
    if (!i.ad) return nullptr;
    return {{"unit", i.ad->GetAdUnitID()}, {"destroyed", i.ad->IsDestroyed()}, {"loaded", i.ad->IsLoaded()}};
  });
  t.State("flagTimeout", &AdInterstitial::flagTimeout)
      .State("onTimeout", &AdInterstitial::onTimeout)
      .State("flagClose", &AdInterstitial::flagClose);
  t.Static("OnInterstitialClose", &OnInterstitialClose);
}

DRESSUP_REGISTER(AdInterstitial)

}  // namespace ads
