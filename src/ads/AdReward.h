// A rewarded full-screen ad a screen can offer: the screen sets OnRewardComplete and
// OnRewardNotAvailable, calls Request, and later Show. The ad SDK's events only raise flags; the
// per-frame tick turns them into routines: a failed load or show pauses before the next request, an
// earned reward runs OnRewardComplete once, and a closed ad is followed by a new request. No screen of
// the game places one yet.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdEventRelay.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace ads {

class AdReward : public platform::Behaviour {
 public:
  static constexpr const char* kTestUnitId = "ca-app-pub-3940256099942544/5224354917";

  AdReward();

  // Loaded while test ads are off.
  std::string adUnitId;
  // The network's published test rewarded unit, loaded while test ads are on.
  std::string adTestId = kTestUnitId;
  // Pause after a failed load or show before the next request.
  float timeoutSeconds = 6;
  // The current rewarded ad, replaced by each request.
  std::unique_ptr<platform::adsdk::RewardedAd> ad;
  // Run when no ad can be shown; kept for the next time.
  std::function<void()> OnRewardNotAvailable;
  // Run once after the player earned the reward, then cleared.
  std::function<void()> OnRewardComplete;
  // Raised by the SDK's events, consumed by the per-frame tick.
  bool flagClose = false;
  bool flagTimeout = false;
  bool flagComplete = false;
  // A pause runs; requests are ignored meanwhile.
  bool onTimeout = false;

  void Request();
  // Shows the loaded ad, or runs OnRewardNotAvailable when none can be shown (also when the show
  // fails, at once or after it was put up).
  void Show();

  void Update() override;

  static void Declare(platform::TypeBuilder<AdReward>& t);

 private:
  void NotAvailable();
  void OnFailedToShow();
  platform::Routine PauseRoutine();
  platform::Routine CompletionRoutine();

  // An ad of this component is on the screen.
  bool onScreen_ = false;
  AdEventRelay relay_;
};

}  // namespace ads
