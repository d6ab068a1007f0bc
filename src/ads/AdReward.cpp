/*
 * Loads and shows one rewarded ad at a time and keeps a fresh one coming. Request builds the ad
 * and hooks its events through the relay; the listeners mostly just raise flags, which Update
 * turns into a pause, a reward callback or a new Request. Both a closed ad and a finished pause
 * lead back to Request, so the cycle goes on by itself after the first call while ads are on.
 */
#include "ads/AdReward.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "ads/AdMob.h"
#include "ads/AdUnitSettings.h"
#include "platform/core/Debug.h"

namespace ads {

// The unit is copied here, so a later AdUnitSettings::Use does not reach a component that already
// exists.
AdReward::AdReward() : adUnitId(AdUnitSettings::Active().rewarded) {}

void AdReward::Request() {
  if (!AdMob::adsOn || onTimeout) return;
  platform::Debug::Log("Requesting reward ad...");
  relay_.Renew();
  onScreen_ = false;
  ad = std::make_unique<platform::adsdk::RewardedAd>(AdMob::TestAds() ? adTestId : adUnitId);
  const platform::adsdk::AdRequest request = AdMob::GetAdRequest();
  ad->OnAdLoaded.AddListener(relay_.Relay([] { platform::Debug::Log("Loaded reward ad"); }));
  ad->OnAdFailedToLoad.AddListener(relay_.RelayError([this](const std::string& message) {
    platform::Debug::Log("Failed to load reward ad:" + message);
    flagTimeout = true;
  }));
  ad->OnAdFailedToShow.AddListener(relay_.RelayError([this](const std::string&) { OnFailedToShow(); }));
  ad->OnUserEarnedReward.AddListener(relay_.RelayReward([this] {
    platform::Debug::Log("Reward earned");
    flagComplete = true;
  }));
  ad->OnAdClosed.AddListener(relay_.Relay([this] {
    platform::Debug::Log("Reward ad closed");
    onScreen_ = false;
    flagClose = true;
  }));
  // Loading starts only after all listeners are attached, so no result can arrive unheard.
  ad->LoadAd(request);
}

void AdReward::NotAvailable() {
  if (OnRewardNotAvailable) OnRewardNotAvailable();
}

void AdReward::Show() {
  if (onTimeout) {
    platform::Debug::Log("Still on timeout...");
    NotAvailable();
    return;
  }
  // Show returns true when the ad was refused, so onScreen_ is set only on false. OnFailedToShow
  // relies on that to report each failure to the screen once.
  if (ad && ad->IsLoaded()) {
    // A show refused at once is followed by the failed-to-show event, which starts the pause; the
    // screen hears now that there is nothing to watch.
    if (ad->Show()) NotAvailable();
    else onScreen_ = true;
    return;
  }
  NotAvailable();
}

void AdReward::OnFailedToShow() {
  platform::Debug::Log("Failed to show reward ad");
  flagTimeout = true;
  // An ad that was put up and then failed tells the screen as well (one refused at once already did).
  if (onScreen_) {
    onScreen_ = false;
    NotAvailable();
  }
}

void AdReward::Update() {
  if (flagTimeout) StartRoutine(PauseRoutine());
  if (flagComplete) StartRoutine(CompletionRoutine());
  if (flagClose) {
    // If a pause is running, this Request returns without loading, and PauseRoutine makes the
    // request when it ends.
    flagClose = false;
    Request();
  }
}

platform::Routine AdReward::PauseRoutine() {
  flagTimeout = false;
  onTimeout = true;
  co_await platform::WaitForSeconds{timeoutSeconds};
  // Must be cleared before Request, which returns at once while onTimeout is set.
  onTimeout = false;
  Request();
}

platform::Routine AdReward::CompletionRoutine() {
  flagComplete = false;
  co_await platform::NextFrame{};
  co_await platform::NextFrame{};
  // The callback is taken out before it runs, so it can set a new OnRewardComplete for the next ad
  // without having it wiped afterwards.
  std::function<void()> complete = std::exchange(OnRewardComplete, nullptr);
  if (complete) complete();
}

void AdReward::Declare(platform::TypeBuilder<AdReward>& t) {
  t.Field("adUnitId", &AdReward::adUnitId).Field("adTestId", &AdReward::adTestId).Field("timeoutSeconds", &AdReward::timeoutSeconds);
  // The state shows null until the first Request has created an ad.
  t.Custom("ad", nullptr, [](const AdReward& r) -> nlohmann::json {
    if (!r.ad) return nullptr;
    return {{"unit", r.ad->GetAdUnitID()}, {"loaded", r.ad->IsLoaded()}};
  });
  t.State("flagClose", &AdReward::flagClose)
      .State("flagTimeout", &AdReward::flagTimeout)
      .State("onTimeout", &AdReward::onTimeout)
      .State("flagComplete", &AdReward::flagComplete);
  t.Handler("Request", &AdReward::Request).Handler("Show", &AdReward::Show);
}

DRESSUP_REGISTER(AdReward)

}  // namespace ads
