// The dressed character of the dress-up screen: composes the current girl when it is created and
// puts on or takes off one item per tap, keeping garments that cannot be worn together apart and
// restarting a sparkle effect for each item put on. The same behaviour sits on the dressed
// characters inside photo frames, where only its composition operations are used.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/ui/ParticleSystem.h"

namespace wardrobe {

class LoadCharacterDressup : public platform::Behaviour {
 public:
  static constexpr int kEffectCount = 7;

  // The sparkle effects of the dress-up screen (which one plays for which category is fixed in the
  // .cpp). Photo frames leave them empty.
  std::vector<platform::ParticleSystem*> Particles = std::vector<platform::ParticleSystem*>(kEffectCount, nullptr);
  // Kept for the scenes' sake; nothing depends on it.
  static std::int32_t Orientation;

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

  static void Declare(platform::TypeBuilder<LoadCharacterDressup>& t);

 private:
  void PrepareParticles();
  void RestartEffect(int index);
};

}  // namespace wardrobe
