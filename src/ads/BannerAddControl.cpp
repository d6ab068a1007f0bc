/*
 * Releases or hides the ad banner for a screen. Start and HideBanner set the static switch on
 * AdBanner directly, whereas ShowBanner goes through ShowBanner2, whose checks can leave the
 * banner as it was. Being static, ShowBanner2 needs no instance and looks its objects up in the
 * scene on each call.
 */
#include "ads/BannerAddControl.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/core/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "shell/SoundManager.h"

namespace ads {

void BannerAddControl::Start() { AdBanner::SetBannerHidden(false); }

void BannerAddControl::ShowBanner() { ShowBanner2(); }

void BannerAddControl::ShowBanner2() {
  if (!shell::SoundManager::ActiveAds) return;
  try {
    if (platform::SceneManager::Find(kRatePrompt)) return;
    platform::GameObject* holder = platform::SceneManager::Find(kOverlayHolder);
    if (!holder) throw std::runtime_error(std::string("BannerAddControl: no active object named \"") + kOverlayHolder + "\" in the scene");
    if (holder->Child(0)->ActiveInHierarchy()) return;
    if (holder->Child(1)->ActiveInHierarchy()) return;
    // Reached only after the checks above pass. A null banner is thrown so that it ends as a log
    // line in the catch below, not as an error in the caller.
    AdBanner* banner = AdMob::Banner();
    if (!banner) throw std::runtime_error("BannerAddControl: there is no ad manager with a banner");
    banner->SetHidden(false);
  } catch (const std::exception& e) {
    platform::Debug::Log(e.what());
  }
}

void BannerAddControl::HideBanner() { AdBanner::SetBannerHidden(true); }

void BannerAddControl::Declare(platform::TypeBuilder<BannerAddControl>& t) {
  t.Handler("ShowBanner", &BannerAddControl::ShowBanner).Handler("HideBanner", &BannerAddControl::HideBanner);
}

DRESSUP_REGISTER(BannerAddControl)

}  // namespace ads
