// The banner ad at the bottom edge of the screen: loads it through the ad SDK, retries after a pause
// when a load fails, shows or hides it on request, and paints a black bar under it in the overlay
// pass. Show() is the one gate for putting the banner on screen: ads must be on, a banner view must
// exist and no scene transition may be under way. A load that completes while the last write of
// Hidden asked the banner away keeps it hidden until a later write lets it back. Reached through
// AdMob::Banner().
#pragma once
#include <memory>
#include <string>

#include "ads/AdEventRelay.h"
#include "platform/adsdk/BannerView.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace ads {

class AdBanner : public platform::Behaviour {
 public:
  static constexpr const char* kTestUnitId = "ca-app-pub-3940256099942544/6300978111";

  AdBanner();

  // Loaded while test ads are off.
  std::string adUnitId;
  // The network's published test banner, loaded while test ads are on.
  std::string adTestId = kTestUnitId;
  // Painted over the banner's strip at the bottom of the screen.
  platform::SpriteRef blackTex;
  // Pause after a failed load before the next request.
  float timeoutSeconds = 6;
  // The current banner view, replaced by each request. A view destroyed while ads are off stays here
  // but counts as no view.
  std::unique_ptr<platform::adsdk::BannerView> ad;
  // The banner is meant to be off the screen; the bar is painted only while this is false.
  bool hidden = false;
  // A pause after a failed load runs; requests are ignored meanwhile.
  bool onTimeout = false;
  // The last value written to Hidden: true while whoever covers the screen (a transition, a panel, a
  // dialog, the age gate, lost focus) still wants the banner away. A banner that finishes loading
  // meanwhile stays hidden; the write of false that follows the overlay's end brings it back.
  bool hideRequested = false;

  // Height of the last loaded banner in screen pixels plus 10.
  static float bannerHeight;

  bool Hidden() const { return hidden; }
  // True hides the view at once. False shows it if Show() allows, and otherwise leaves it marked
  // hidden. Without a view the banner is always marked hidden. Either way the value is remembered
  // as the last request (hideRequested).
  void SetHidden(bool v);
  // SetHidden on the ad manager's banner; nothing when there is no ad manager or banner.
  static void SetBannerHidden(bool v);
  // Replaces the view with a new one and loads it (nothing while ads are off or a pause runs).
  void Request();

  // The black bar under the banner.
  void OnGUI() override;
  void OnApplicationQuit() override;

  static void Declare(platform::TypeBuilder<AdBanner>& t);

 private:
  bool HasView() const { return ad && !ad->IsDestroyed(); }
  void DestroyView();
  bool Show();
  void OnLoaded();
  void OnFailedToLoad(const std::string& message);
  platform::Routine Timeout();

  AdEventRelay relay_;
};

}  // namespace ads
