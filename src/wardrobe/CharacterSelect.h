// The character-selection screen: two arrows page through the five girls (wrapping around), each
// shown in her own current look with her name label, and a reset button undresses the girl on show.
// It sits on the screen's dressed character; the girl shown becomes the current one for every
// later screen.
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
  std::vector<std::string> Names = {"Sprites/butoane&co/AmeliaLS", "Sprites/butoane&co/ElleLS",
                                    "Sprites/butoane&co/LydiaLS", "Sprites/butoane&co/MiaLS",
                                    "Sprites/butoane&co/VioletLS"};
  platform::Image* Name = nullptr;

  // The current girl's look and label.
  void Start() override;

  void NextCharacter();
  void PrevCharacter();
  // The girl on show back to fresh (look, photos, cover); the others keep theirs, the label stays.
  void CharacterReset();

  // Composes the live look of the current girl onto this dressed character.
  void LoadAll();

  static void Declare(platform::TypeBuilder<CharacterSelect>& t);

 private:
  void ShowCurrent();
};

}  // namespace wardrobe
