// The photo shoot: the current girl on the podium, and up to three photos of her look. A photo is a
// copy of her live look row (clothes and decor) into a photo slot of her look grid, with the facing
// at the moment of the shot in column 0; it is redrawn from those values in a small photo frame.
// Photos can be deleted and retaken; with all three slots taken the next button lights up. It sits on
// the shutter button, whose own image is off while no slot is free.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace album {

class PhotosLoad : public platform::Behaviour {
 public:
  static constexpr int kSlots = 3;
  // Column 0 of a photo row: the facing of the shot (0 while the slot is empty).
  static constexpr std::int32_t kAsDrawn = 1;
  static constexpr std::int32_t kMirrored = 2;
  static constexpr const char* kFlashState = "Flash";

  // The slot the next shot goes to when none is free; moves on after each shot (3 is followed by 1).
  static std::int32_t CurrentPhoto;
  // The live girl's facing, kept between visits.
  static std::int32_t RPozition;

  // Index k serves slot k + 1. Each photo frame is a podium whose child 4 is a dressed character.
  std::vector<platform::GameObject*> Contents;
  // Placeholders, shown while their slot is empty.
  std::vector<platform::GameObject*> Numbers;
  // Delete marks, shown while their slot holds a photo.
  std::vector<platform::GameObject*> Xuri;
  // The live dressed character on the stage.
  platform::GameObject* Personaj = nullptr;
  // The next button's object; its image is on only while all three slots hold a photo.
  platform::GameObject* NextBut = nullptr;
  // The flash overlay, with an animation state "Flash".
  platform::GameObject* CameraFlash = nullptr;

  // The podium song.
  void Awake() override;
  // A new visit: three empty slots, the next button off, the kept facing restored.
  void Start() override;

  // Takes a photo into the first free slot (or over slot CurrentPhoto when none is free).
  void AddPhoto(bool Flash);
  // Empties slot ID (1 to 3); another ID is refused with a log line.
  void DeleteElement(int ID);
  // Mirrors the live girl.
  void ChangeOrientation();

  // What is wrong with this screen as scene content, or "" when it is fine.
  std::string ContentProblem() const;

  static void Declare(platform::TypeBuilder<PhotosLoad>& t);

 private:
  static bool SlotTaken(int slot);
  static bool AllSlotsTaken();
  void SetShutterImage(bool on) const;
  void SetNextImage(bool on) const;
  void MirrorPersonaj() const;
};

}  // namespace album
