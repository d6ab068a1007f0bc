// Makes a dressed character blink every few seconds and wink on request, by showing short eyelid
// pictures of the current girl on its eyes layer (child 1) and hiding the layer again. The eyes
// layer is expected to start switched off. Blinks never start while a wink is showing.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace wardrobe {

class CharacterBlink : public platform::Behaviour {
 public:
  // Kept for the scenes' sake; the eyelids always follow the current girl.
  std::int32_t CN = 1;
  bool KeepCN = false;
  // Seconds left until the next blink; runs below 0 during a wink.
  float blinkInterval = 5;
  // Seconds a wink stays.
  float durataWink = 3;

  // Counts down and starts a blink when the time is up, unless a wink is showing.
  void Update() override;
  // Bound to a control: logs "Winking" and starts a wink (alongside any blink or wink under way).
  void StartWink();

  bool Winking() const { return winking; }

  static void Declare(platform::TypeBuilder<CharacterBlink>& t);

 private:
  platform::Routine Blink();
  platform::Routine Wink();
  // Switches the eyes layer on or off and, when given, sets its picture ("-clipit1", "-wink"...).
  void ShowEyes(bool on, const char* picture = nullptr);

  bool winking = false;
  float coolDown = 0.5f;
};

}  // namespace wardrobe
