// The character-selection screen: two arrows page through the five girls (wrapping around), each
// shown in her own current look with her name label, and a reset button undresses the girl on show.
// Two rows of swatches give the girl on show her skin tone and hair colour (kept in her record like
// her clothes). It sits on the screen's dressed character; the girl shown becomes the current one for
// every later screen.
//
// A swatch row's child k - 1 is the swatch of choice k (Tone1..., Colour1...): its image shows the
// tone or colour for the girl on show, and its first child, a ring, is on for the chosen one.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Image.h"

namespace wardrobe {

class CharacterSelect : public platform::Behaviour {
 public:
  // Name-label sprite of each girl, by character index.
  std::vector<std::string> Names = DefaultNames();
  static std::vector<std::string> DefaultNames() {
    return {"Sprites/butoane&co/AmeliaLS", "Sprites/butoane&co/ElleLS", "Sprites/butoane&co/LydiaLS", "Sprites/butoane&co/MiaLS",
            "Sprites/butoane&co/VioletLS"};
  }
  platform::Image* Name = nullptr;
  // The swatch rows; either may be unset (then that choice is not offered).
  platform::GameObject* SkinSwatches = nullptr;
  platform::GameObject* HairSwatches = nullptr;

  // The current girl's look and label.
  void Start() override;

  void NextCharacter();
  void PrevCharacter();
  // The girl on show back to fresh (look, photos, cover, tone and colour); the others keep theirs, the label stays.
  void CharacterReset();
  // Swatch k (1 to LookPalette::kChoices) tapped: the girl on show takes that skin tone or hair
  // colour. Another k is refused with a log line.
  void ChangeSkinTone(int k);
  void ChangeHairColour(int k);

  // Swatch picture of choice `choice` (0-based) for girl index `girl`.
  static std::string SkinSwatchSprite(int girl, int choice);
  static std::string HairSwatchSprite(int girl, int choice);

  // Composes the live look of the current girl onto this dressed character.
  void LoadAll();

  static void Declare(platform::TypeBuilder<CharacterSelect>& t);

 private:
  void ShowCurrent();
  void ShowSwatches();
};

}  // namespace wardrobe
