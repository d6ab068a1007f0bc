// One podium: the backdrop behind a girl, with four decor choices (walls, floor, lights, confetti)
// drawn on the podium's first four children. On the photo-shoot stage it shows the current girl's
// live decor and its four buttons step the choices; inside a photo frame it shows the decor a photo
// captured. The choices are look columns 12 to 15 of a girl's look grid, so every photo carries its
// own decor; the podium keeps no state of its own.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace album {

class LoadPodium : public platform::Behaviour {
 public:
  // The decor choices in child order; decor d is look column kFirstColumn + d.
  static constexpr int kWalls = 0;
  static constexpr int kFloor = 1;
  static constexpr int kLights = 2;
  static constexpr int kConfetti = 3;
  static constexpr int kDecorCount = 4;
  static constexpr int kFirstColumn = 12;
  // Each decor runs 0 to 5.
  static constexpr int kChoices = 6;
  // In a photo frame (a podium showing a photo) the dressed character is this child.
  static constexpr int kCharacterChild = 4;

  // The walls, floor, lights and confetti buttons; each may be unset (photo frames have none).
  platform::Button* BPereti = nullptr;
  platform::Button* BPodea = nullptr;
  platform::Button* BLumini = nullptr;
  platform::Button* BConfetti = nullptr;

  // First activation: the live decor, and each set button's On or Off picture.
  void Awake() override;

  // Step one decor choice of the current girl's live look.
  void ChangePereti();
  void ChangePodea();
  void ChangeLumini();
  void ChangeConfetti();

  // The live decor (row 0) of the current girl.
  void LoadPodiumF();
  // The decor of look-grid row NrCurent of girl CC; a row or girl outside the grid is refused with
  // a log line.
  void LoadPodiumS(int NrCurent, int CC);

  // Draws photo row `row` of girl CC into a photo frame: the decor on the frame's podium and the look,
  // with its facing, on the dressed character of its child 4. Missing parts are skipped.
  static void ShowPhoto(platform::GameObject* frame, int row, int CC);

  // The sprite of value `value` of decor `decor`.
  static std::string DecorSprite(int decor, std::int32_t value);
  // Draws four decor values: walls, floor and lights get their sprite (their on/off state is kept),
  // confetti is switched on with its sprite for a value above 0 and off otherwise. Null layers are
  // skipped.
  static void ShowDecor(const std::array<platform::Image*, kDecorCount>& layers, std::span<const std::int32_t, kDecorCount> values);

  static void Declare(platform::TypeBuilder<LoadPodium>& t);

 private:
  void Step(int decor);
  void ShowButton(int decor, std::int32_t value) const;
  std::array<platform::Image*, kDecorCount> Layers() const;
};

}  // namespace album
