#include "shell/Tranzition.h"

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "platform/assets/PicturesAhead.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "shell/SoundManager.h"

namespace shell {

bool Tranzition::doNotShowTheBanner = false;
bool Tranzition::AdIsPlayng = false;
std::int32_t Tranzition::Nrs = 0;

void SceneLoadCompleted() {
  platform::Debug::Log("Finished Loading");
  Tranzition::doNotShowTheBanner = false;
  Tranzition::SetBannerHidden(false);
}

void Tranzition::LoadNextScene(int SceneID) {
  const auto& scenes = platform::Engine::SceneList();
  if (SceneID < 0 || static_cast<std::size_t>(SceneID) >= scenes.size()) {
    // Nothing would ever load, so nothing begins: no overlay, and the banner is not held back.
    platform::Debug::Log("Tranzition: there is no scene " + std::to_string(SceneID) + " in the scene list (it has " +
                         std::to_string(scenes.size()) + "); staying on this screen");
    return;
  }
  Object()->SetActive(true);
  SceneIDs = SceneID;
  // The next screen's pictures decode while the transition plays.
  platform::PicturesAhead::WantScene(scenes[static_cast<std::size_t>(SceneID)]);
  StartRoutine(LoadAsync());
}

platform::Routine Tranzition::LoadAsync() {
  SetBannerHidden(true);
  doNotShowTheBanner = true;
  // Counted in frame times, the first one taken at once.
  float remaining = PlayAdd ? kAdWaitSeconds : kWaitSeconds;
  do {
    remaining = remaining - platform::Time::DeltaTime();
    co_await platform::NextFrame{};
  } while (remaining > 0);

  // The target is read now: a later LoadNextScene during the wait has the last word.
  if (PlayAdd && SoundManager::ActiveAds && SoundManager::NrClickuri > kClicksBeforeAd) {
    AdIsPlayng = true;
    Nrs = SceneIDs;
    HandOverToInterstitial();
  } else {
    LoadSceneIndex(SceneIDs);
  }
  co_await platform::NextFrame{};
}

void Tranzition::HandOverToInterstitial() {
  // The continuation only touches statics, so it stays safe even if this overlay is gone by the time
  // the ad closes.
  ads::AdInterstitial::OnInterstitialClose = AfterAd;
  ads::AdInterstitial* interstitial = ads::AdMob::Interstitial();
  if (!interstitial) {
    // Without an ad manager there is no ad to wait for: the scene change goes on.
    platform::Debug::Log("Tranzition: no interstitial to hand over to");
    ads::AdInterstitial::OnInterstitialClose = nullptr;
    AfterAd();
    return;
  }
  // A show that fails at once has already run the continuation; its error only needs telling.
  if (auto error = interstitial->Show()) platform::Debug::Log("Tranzition: the interstitial failed to show: " + error->GetMessage());
}

void Tranzition::AfterAd() {
  AdIsPlayng = false;
  LoadSceneIndex(Nrs);
}

void Tranzition::LoadSceneIndex(int _sceneIndex) { platform::SceneManager::LoadSceneAsync(_sceneIndex, SceneLoadCompleted); }

void Tranzition::SetBannerHidden(bool hidden) {
  if (ads::AdBanner* banner = ads::AdMob::Banner()) banner->SetHidden(hidden);
}

void Tranzition::Declare(platform::TypeBuilder<Tranzition>& t) {
  t.Field("SceneIDs", &Tranzition::SceneIDs).Field("LevelMax", &Tranzition::LevelMax).Field("PlayAdd", &Tranzition::PlayAdd);
  t.Handler("LoadNextScene", &Tranzition::LoadNextScene);
  t.Static("DO_NOT_SHOW_THE_BANNER", &doNotShowTheBanner).Static("AdIsPlayng", &AdIsPlayng).Static("Nrs", &Nrs);
}

DRESSUP_REGISTER(Tranzition)

}  // namespace shell
