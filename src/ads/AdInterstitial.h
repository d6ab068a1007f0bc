// The interstitial: a full-screen ad shown on some scene changes. It keeps one interstitial loaded in
// the background, retries after a pause when loading fails, shows it when asked and, whatever happens,
// ends each show episode by running the continuation in OnInterstitialClose exactly once, on the main
// loop, so the waiting scene change goes on. The ad SDK's events only raise flags; the per-frame tick
// turns them into routines. Reached through AdMob::Interstitial().
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdEventRelay.h"
#include "platform/adsdk/AdError.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace ads {

class AdInterstitial : public platform::Behaviour {
 public:
  static constexpr const char* kTestUnitId = "ca-app-pub-3940256099942544/1033173712";

  AdInterstitial();

  // Loaded while test ads are off.
  std::string adUnitId;
  // The network's published test interstitial, loaded while test ads are on.
  std::string adTestId = kTestUnitId;
  // Pause after a failed load before the next request.
  float timeoutSeconds = 6;
  // Run once when the current show episode ends, then cleared. The caller of Show sets it.
  static std::function<void()> OnInterstitialClose;
  // The current interstitial, replaced by each request. One destroyed while ads are off stays here.
  std::unique_ptr<platform::adsdk::InterstitialAd> ad;
  // Raised by the SDK's events, consumed by the per-frame tick.
  bool flagTimeout = false;
  bool flagClose = false;
  // A pause after a failed load runs; requests are ignored meanwhile.
  bool onTimeout = false;

  // Replaces the interstitial with a new one and loads it (nothing while ads are off or a pause runs).
  void Request();
  // Shows the loaded interstitial, or ends the episode at once when ads are off or none is loaded.
  // A show that fails at once also ends the episode here, and its error is returned to the caller.
  // The continuation runs exactly once per call: now, after the player closed the ad, or when the
  // SDK reports later that the ad could not be shown.
  std::optional<platform::adsdk::AdError> Show();

  void Update() override;
  void OnApplicationQuit() override;

  static void Declare(platform::TypeBuilder<AdInterstitial>& t);

 private:
  // Runs the continuation, if any, and clears the slot.
  void Close();
  void DestroyAd();
  void OnFailedToShow(const std::string& message);
  platform::Routine CloseRoutine();
  platform::Routine TimeoutRoutine();

  // An ad of this component is on the screen: the episode ends when it closes or fails to show.
  bool onScreen_ = false;
  AdEventRelay relay_;
};

}  // namespace ads
