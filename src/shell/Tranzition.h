// The button-driven scene change. It sits on a screen's transition overlay (inactive until a
// transition begins); navigation buttons call LoadNextScene with the target's index in the scene list.
// A transition hides the banner and keeps it from showing (DO_NOT_SHOW_THE_BANNER) until the new scene
// has loaded, waits 0.5 s of frame times (1.0 s when PlayAdd marks it for an ad) and then loads the
// target in the background. On an ad-marked transition with enough counted presses it first hands
// over to the interstitial and loads the scene when the ad has closed.
#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace shell {

// Runs when a transition's background load has completed: lets the banner show again. A free
// function on purpose: it holds no state and belongs to no object, so it still runs after the old
// scene (and the overlay with it) is gone.
void SceneLoadCompleted();

class Tranzition : public platform::Behaviour {
 public:
  static constexpr float kWaitSeconds = 0.5f;
  static constexpr float kAdWaitSeconds = 1.0f;
  // An ad-marked transition shows an interstitial once more presses than this have been counted.
  static constexpr std::int32_t kClicksBeforeAd = 4;

  // Index in the scene list of the scene to load; each LoadNextScene overwrites it.
  std::int32_t SceneIDs = 0;
  std::int32_t LevelMax = 0;
  // The transition may show an interstitial, and waits longer.
  bool PlayAdd = false;

  // True from the first step of a transition until the new scene has loaded; the banner will not
  // show meanwhile. Only transitions change it.
  static bool DO_NOT_SHOW_THE_BANNER() { return doNotShowTheBanner; }
  // True while a transition waits for its interstitial to close.
  static bool AdIsPlayng;
  // The scene index kept for after the ad.
  static std::int32_t Nrs;

  // Shows the overlay and starts the transition to scene SceneID. An index that is not in the scene
  // list is refused (logged) and nothing changes.
  void LoadNextScene(int SceneID);

  static void Declare(platform::TypeBuilder<Tranzition>& t);

 private:
  friend void SceneLoadCompleted();

  platform::Routine LoadAsync();
  static void LoadSceneIndex(int _sceneIndex);
  // Puts AfterAd into the interstitial's continuation slot and asks it to show.
  static void HandOverToInterstitial();
  // What the interstitial runs when its episode is over.
  static void AfterAd();
  static void SetBannerHidden(bool hidden);

  static bool doNotShowTheBanner;
};

}  // namespace shell
