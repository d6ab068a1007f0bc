/*
 * Drives one save at a time from press to outcome. Save hands the cover to the store, then asks
 * the data folder whether that change is kept: a known answer ends in Saved or Failed at once,
 * while an open one is held in waitingFor and Update asks again. CoverChanged keeps the button in
 * step with the photo and with waitingFor.
 */
#include "album/SaveCover.h"

#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"

namespace album {

void SaveCover::Awake() {
  if (cover) cover->onCoverChanged.AddListener(WhileAlive([this] { CoverChanged(); }));
  // The event reports later changes; this call sets the button for the cover as it is now.
  CoverChanged();
}

void SaveCover::CoverChanged() {
  const bool made = CoverMade();
  if (auto* button = Object()->GetComponent<platform::Button>()) button->interactable = made && waitingFor == 0;
  if (waitingFor != 0) return;
  // A saved cover changed: what is on show is no longer what the album holds, so Save comes back in
  // place of what followed the save.
  if (made && savedCount > 0 && !Object()->ActiveSelf()) {
    // With savedCount above 0, an inactive object is taken to mean that Saved hid it.
    for (platform::GameObject* shown : afterSave)
      if (shown) shown->SetActive(false);
    Object()->SetActive(true);
  }
}

void SaveCover::Save() {
  if (failedSign) failedSign->SetActive(false);
  if (!CoverMade()) {
    platform::Debug::Log("SaveCover: there is no photo on the cover yet; nothing was saved");
    return;
  }
  if (waitingFor != 0) return;
  if (!store || !store->SaveDataAddElement()) {
    Failed();
    return;
  }
  // Read straight after the add, so that the number covers the write just made.
  const std::uint64_t change = platform::DataFolder::Changes();
  switch (platform::DataFolder::KeptState(change)) {
    case platform::DataFolder::Kept::Yes: Saved(); return;
    case platform::DataFolder::Kept::Refused:
      store->LastAddNotKept();
      Failed();
      return;
    case platform::DataFolder::Kept::NotYet: break;
  }
  waitingFor = change;
  if (auto* button = Object()->GetComponent<platform::Button>()) button->interactable = false;
}

void SaveCover::Update() {
  if (waitingFor == 0) return;
  const platform::DataFolder::Kept kept = platform::DataFolder::KeptState(waitingFor);
  if (kept == platform::DataFolder::Kept::NotYet) return;
  // Cleared before the outcome is shown: while this is not 0, CoverChanged leaves the button
  // greyed and Save returns early.
  waitingFor = 0;
  if (kept == platform::DataFolder::Kept::Yes) {
    Saved();
    return;
  }
  platform::Debug::Log("SaveCover: the browser did not keep the cover; it was not saved");
  if (store) store->LastAddNotKept();
  Failed();
  // Makes the button pressable again after Save greyed it, provided a photo is still on the cover.
  CoverChanged();
}

void SaveCover::Saved() {
  ++savedCount;
  for (platform::GameObject* shown : afterSave)
    if (shown) shown->SetActive(true);
  Object()->SetActive(false);
}

void SaveCover::Failed() {
  ++failedCount;
  if (failedSign) failedSign->SetActive(true);
}

void SaveCover::OnDisable() {
  if (failedSign) failedSign->SetActive(false);
}

void SaveCover::Declare(platform::TypeBuilder<SaveCover>& t) {
  t.Field("store", &SaveCover::store)
      .Field("cover", &SaveCover::cover)
      .Field("afterSave", &SaveCover::afterSave)
      .Field("failedSign", &SaveCover::failedSign)
      .State("savedCount", &SaveCover::savedCount)
      .State("failedCount", &SaveCover::failedCount)
      .State("waitingFor", &SaveCover::waitingFor);
  t.Handler("Save", &SaveCover::Save);
  t.Validate([](const SaveCover& s) -> std::string { return s.store ? "" : "store must name the saved-covers store"; });
}

DRESSUP_REGISTER(SaveCover)

}  // namespace album
