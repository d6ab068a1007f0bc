// The dressed character of the dress-up screen: composes the current girl when it is created and
// puts on or takes off one item per tap, keeping garments that cannot be worn together apart and
// restarting a sparkle effect for each item put on. It also dresses her in a whole surprise outfit
// and takes changes back one at a time: every change of the look on this visit of the screen is one
// step of an undo history (a surprise is one step). The same behaviour sits on the dressed characters
// inside photo frames, where only its composition operations are used.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "wardrobe/TCharacter.h"

namespace wardrobe {

class LoadCharacterDressup : public platform::Behaviour {
 public:
  static constexpr int kEffectCount = 7;
  // Changes the undo history keeps; older ones are forgotten.
  static constexpr std::size_t kUndoSteps = 30;

  // The sparkle effects of the dress-up screen (which one plays for which category is fixed in the
  // .cpp). Photo frames leave them empty.
  std::vector<platform::ParticleSystem*> Particles = std::vector<platform::ParticleSystem*>(kEffectCount, nullptr);
  // Kept for the scenes' sake; nothing depends on it.
  static std::int32_t Orientation;
  // The undo button: pressable only while there is a change to take back. Photo frames leave it unset.
  platform::Button* UndoButton = nullptr;
  // Items of each category a surprise picks from (1 to this).
  std::int32_t ItemsPerCategory = 10;

  // First activation: switch the effects' objects on with emission off (only when the first effect
  // is set), then compose the live look.
  void Awake() override;

  // The live look (row 0) of the current girl onto this character's layers; the facing is kept.
  void LoadAll();
  // Photo row Nr (1 to 3) of girl CC onto this character's layers, with the facing of the photo.
  // A row or girl outside the grid is refused with a log line.
  void LoadAllSelected(int Nr, int CC);
  // The tap on item `id` of the selected category: put it on, or take it off when it is worn.
  // Changes only the layers the category touches; an effect that is not set is simply not played.
  void LoadCloths(int id);
  // Dresses her in a whole random outfit that can be worn together: a hairstyle, a dress or else a
  // blouse with one of skirt, trousers and shorts, tights, shoes, bag, necklace and crown, and a random
  // hair colour (never another skin tone). Every surprise differs from the look she had. Numbers come
  // from the game's seeded random stream, so a seeded run repeats its surprises.
  void Surprise();
  // Takes back the last change of the look (an item put on or taken off, or a surprise); nothing
  // when there is none.
  void Undo();
  // Changes that Undo can take back now.
  int UndoSteps() const { return static_cast<int>(history.size()); }

  static void Declare(platform::TypeBuilder<LoadCharacterDressup>& t);

 private:
  // The part of a girl's record a change of the look touches.
  struct Snapshot {
    std::array<std::int32_t, TCharacter::kColumns> look{};
    std::int32_t hairColour = 0;
    bool operator==(const Snapshot&) const = default;
  };
  static Snapshot Now();
  void Remember();
  void ShowUndoState();
  void PrepareParticles();
  void RestartEffect(int index);

  // Oldest first. It belongs to this visit of the screen and to the girl on it.
  std::vector<Snapshot> history;
  std::int32_t historyGirl = -1;
};

}  // namespace wardrobe
