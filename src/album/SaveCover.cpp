/*
 * Runs one save attempt per click and switches scene objects according to the result.
 */
#include "album/SaveCover.h"

namespace album {

void SaveCover::Save() {
  if (failedSign) failedSign->SetActive(false);
  // A missing store counts as a failed save.
  if (!store || !store->SaveDataAddElement()) {
    ++failedCount;
    if (failedSign) failedSign->SetActive(true);
    return;
  }
  ++savedCount;
  for (platform::GameObject* shown : afterSave)
    if (shown) shown->SetActive(true);
  // Comes last, and only after success, so a failed try leaves the button there to press again.
  Object()->SetActive(false);
}

void SaveCover::OnDisable() {
  if (failedSign) failedSign->SetActive(false);
}

void SaveCover::Declare(platform::TypeBuilder<SaveCover>& t) {
  t.Field("store", &SaveCover::store)
      .Field("afterSave", &SaveCover::afterSave)
      .Field("failedSign", &SaveCover::failedSign)
      .State("savedCount", &SaveCover::savedCount)
      .State("failedCount", &SaveCover::failedCount);
  t.Handler("Save", &SaveCover::Save);
  t.Validate([](const SaveCover& s) -> std::string { return s.store ? "" : "store must name the saved-covers store"; });
}

DRESSUP_REGISTER(SaveCover)

}  // namespace album
