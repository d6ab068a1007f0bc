// The cover editor's Save button: hands the cover to the saved-covers store and shows how it went.
// It is offered (pressable) only while a photo is on the cover: a cover without one is not a cover
// worth keeping. Saved: the button goes and what follows a save shows (Done, Keep). A change to the
// cover after that brings Save back in their place, so the cover she goes on decorating can be saved
// too (as one more cover; the one saved before stays in the album). Where the data folder is kept
// after the frame (the browser), "saved" waits until the host has kept it, Save greyed meanwhile. Not saved (a full disk, a file
// that cannot be read now, storage the browser refuses): the failure sign shows beside it, the cover
// stays in memory and Save stays pressable, so the player can try again; the sign goes at the next try
// or when the screen does. It sits on the Save button's object and is bound to its click.
#pragma once
#include <cstdint>
#include <vector>

#include "album/LoadRevista.h"
#include "album/SerilizeElements.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace album {

class SaveCover : public platform::Behaviour {
 public:
  SerilizeElements* store = nullptr;
  // The cover canvas; its photo decides whether Save is offered. Unset: always offered.
  LoadRevista* cover = nullptr;
  // Shown once the cover is saved.
  std::vector<platform::GameObject*> afterSave;
  // Shown while the last try failed.
  platform::GameObject* failedSign = nullptr;

  // Listens to the cover and offers Save only while a photo is on it.
  void Awake() override;
  // Bound to the button: saves the cover. Without a photo on the cover nothing is saved (logged).
  void Save();
  void OnDisable() override;
  // While a save waits for the host to keep it: shows how it went once it knows.
  void Update() override;

  static void Declare(platform::TypeBuilder<SaveCover>& t);

 private:
  void CoverChanged();
  void Saved();
  void Failed();
  bool CoverMade() const { return !cover || cover->PhotoOnCover() != 0; }

  int savedCount = 0;
  int failedCount = 0;
  // The data folder's change that holds the cover, while its keeping is not known yet (0: none).
  std::uint64_t waitingFor = 0;
};

}  // namespace album
