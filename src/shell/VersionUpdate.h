// Writes the app's version into the text label on its object, as "V:" and the version (V:1.0.3).
// A label that another panel repeats (the menu's, under the settings panel that shows its own)
// steps aside while that panel is up, so the version never shows twice.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace shell {

class VersionUpdate : public platform::Behaviour {
 public:
  // The panel that shows the version itself; none: the label always shows.
  platform::GameObject* shownBy = nullptr;

  void Start() override;
  // Hides the label while `shownBy` is up.
  void Update() override;

  static void Declare(platform::TypeBuilder<VersionUpdate>& t);
};

}  // namespace shell
