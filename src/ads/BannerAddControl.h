// Brings the banner back on the screens that show it: when the screen starts, when the player returns
// from an overlay (ShowBanner2, also called when the app regains focus and when the exit dialog is
// dismissed), and through two handlers for buttons. Whether it really shows is the banner's decision.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace ads {

class BannerAddControl : public platform::Behaviour {
 public:
  // The object whose first two children, while either is up, keep the banner away.
  static constexpr const char* kOverlayHolder = "DeTestat";
  // The rate prompt, which keeps the banner away while it is up.
  static constexpr const char* kRatePrompt = "Rate";

  // Lets the banner show (if the banner allows it).
  void Start() override;
  void ShowBanner();
  // Lets the banner show unless ads are switched off, the rate prompt is up or one of the first two
  // children of "DeTestat" is active; a screen without that object (or with fewer children) logs why and changes nothing.
  static void ShowBanner2();
  void HideBanner();

  static void Declare(platform::TypeBuilder<BannerAddControl>& t);
};

}  // namespace ads
