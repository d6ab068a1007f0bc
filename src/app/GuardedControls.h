// The content check's rule for the controls a child must not use alone: every control that leads out
// of the game (a store or web link, the links of the privacy text) and every control that opens the
// ad-consent choices carries a switched-on grown-ups' gate (GrownUpGate) on its own object. A scene
// that loses one (a gate removed or switched off in an edit) would open the store or change the
// consent at a child's tap; the check names the control instead.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace app {

class GuardedControls {
 public:
  // The behaviours that open a web address when their control is used.
  static constexpr const char* kOutbound[] = {"GoToLink", "TMPHyperlink"};
  // The settings' fields that name the consent controls; a button that shows an object holding one
  // of them (with everything between them on) opens the consent choices, unless it sits on one of
  // their pages itself (already past the gate).
  static constexpr const char* kConsentFields[] = {"YesConsent", "NoConsent", "WithdrawConsent", "YesWithdrawConsent"};

  // The first control of a scene file's JSON that lacks its gate, as "object \"PATH\": ..." saying
  // what it does; "" when every one has its gate.
  static std::string Problem(const nlohmann::json& scene);
};

}  // namespace app
