// The wardrobe state of the five girls for the whole run: their records in `Personaje` and the
// current girl `CC`. The records exist from process start as fresh ones, so a screen that reads them
// before any initializer has started finds empty looks instead of nothing; the start step of every
// scene object carrying this behaviour wipes all five back to fresh. Nothing here is ever saved.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "wardrobe/TCharacters.h"

namespace wardrobe {

class CharacterInit : public platform::Behaviour {
 public:
  static TCharacters Personaje;
  // Index of the current girl, 0 to 4; only character selection changes it.
  static std::int32_t CC;

  // Runs once, before the first tick: five fresh records; CC is left as it is.
  void Start() override;

  // Character N (0 to 4) back to a fresh record: look, photos and cover. Another N is refused
  // with a log line and changes nothing.
  static void ResetChar(int N);

  // The record of the current girl. CC is always 0 to 4 in the game; should it ever hold another
  // value, the nearest record is used rather than memory outside the five.
  static TCharacter& Current();
  // The current girl's number in resource paths (index + 1), consistent with Current().
  static int CurrentNumber();

  // The records as the driver's dump shows them:
  // [{"IDP": [[16] x 4], "IDR": [21], "SkinTone": 0..5, "HairColour": 0..5} x 5].
  static nlohmann::json Report();

  static void Declare(platform::TypeBuilder<CharacterInit>& t);
};

}  // namespace wardrobe
