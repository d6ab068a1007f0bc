// The cover editor's Save button: hands the cover to the saved-covers store and shows how it went.
// Saved: the button goes and what follows a save shows (Done, Keep). Not saved (a full disk, a file
// that cannot be read now): the failure sign shows beside it, the cover stays in memory and Save stays
// pressable, so the player can try again; the sign goes at the next try or when the screen does. It
// sits on the Save button's object and is bound to its click.
#pragma once
#include <vector>

#include "album/SerilizeElements.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace album {

class SaveCover : public platform::Behaviour {
 public:
  SerilizeElements* store = nullptr;
  // Shown once the cover is saved.
  std::vector<platform::GameObject*> afterSave;
  // Shown while the last try failed.
  platform::GameObject* failedSign = nullptr;

  // Bound to the button: saves the cover.
  void Save();
  void OnDisable() override;

  static void Declare(platform::TypeBuilder<SaveCover>& t);

 private:
  int savedCount = 0;
  int failedCount = 0;
};

}  // namespace album
