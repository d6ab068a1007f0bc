/*
 * Keeps the photo shoot in the current girl's look grid: row 0 is her live look, rows 1 to 3 are
 * the photos, and a nonzero column 0 marks a slot as taken. AddPhoto copies row 0 into a slot and
 * DeleteElement zeroes one, and both then update that slot's frame, placeholder and delete mark.
 * CurrentPhoto and RPozition are static, so they outlive the scene object; Start resets the first
 * and reapplies the second.
 */
#include "album/PhotosLoad.h"

#include "album/LoadPodium.h"
#include "platform/core/Debug.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "shell/SoundManager.h"
#include "wardrobe/CharacterInit.h"

namespace album {

std::int32_t PhotosLoad::CurrentPhoto = 1;
std::int32_t PhotosLoad::RPozition = 1;

namespace {

// Entry `slot` (1 to 3) of a per-slot array; null when the scene left it out.
platform::GameObject* ForSlot(const std::vector<platform::GameObject*>& objects, int slot) {
  // Slot 0 would wrap to a huge index here and fail the size check, so it yields null as well.
  const auto index = static_cast<std::size_t>(slot - 1);
  return index < objects.size() ? objects[index] : nullptr;
}

void SetImage(const platform::GameObject* object, bool on) {
  if (auto* image = object ? object->GetComponent<platform::Image>() : nullptr) image->SetEnabled(on);
}

auto& Grid() { return wardrobe::CharacterInit::Current().IDP; }
int CurrentIndex() { return wardrobe::CharacterInit::CurrentNumber() - 1; }

}  // namespace

void PhotosLoad::Awake() { shell::SoundManager::PlayPodiumSong(); }

void PhotosLoad::Start() {
  SetNextImage(false);
  CurrentPhoto = 1;
  // MirrorPersonaj toggles, so it runs only when the kept facing differs from as drawn.
  if (RPozition == kMirrored) MirrorPersonaj();
  // Zeroing column 0 is enough to empty a slot, because AddPhoto later overwrites the entire row.
  for (int slot = 1; slot <= kSlots; ++slot) Grid()[static_cast<std::size_t>(slot)][0] = 0;
  for (int slot = 1; slot <= kSlots; ++slot)
    if (!SlotTaken(slot)) platform::SetShown(ForSlot(Xuri, slot), false);
}

void PhotosLoad::AddPhoto(bool Flash) {
  if (Flash && CameraFlash) {
    CameraFlash->SetActive(true);
    if (auto* animator = CameraFlash->GetComponent<platform::Animator>()) animator->Play(kFlashState);
  }
  if (CurrentPhoto < 1 || CurrentPhoto > kSlots) CurrentPhoto = 1;
  // A free slot wins over CurrentPhoto: with 1 and 3 taken, the shot goes to 2. With none free
  // CurrentPhoto stands, and the photo there is replaced.
  for (int slot = 1; slot <= kSlots; ++slot)
    if (!SlotTaken(slot)) {
      CurrentPhoto = slot;
      break;
    }

  auto& grid = Grid();
  auto& photo = grid[static_cast<std::size_t>(CurrentPhoto)];
  photo = grid[0];
  // Must follow the row copy, which also overwrites column 0. The facing is 1 or 2, so this write
  // is what marks the slot as taken.
  photo[0] = RPozition;

  platform::GameObject* frame = ForSlot(Contents, CurrentPhoto);
  platform::SetShown(frame, true);
  LoadPodium::ShowPhoto(frame, CurrentPhoto, CurrentIndex());
  platform::SetShown(ForSlot(Numbers, CurrentPhoto), false);
  platform::SetShown(ForSlot(Xuri, CurrentPhoto), true);

  CurrentPhoto = CurrentPhoto >= kSlots ? 1 : CurrentPhoto + 1;
  if (AllSlotsTaken()) {
    SetShutterImage(false);
    SetNextImage(true);
  }
}

void PhotosLoad::DeleteElement(int ID) {
  if (ID < 1 || ID > kSlots) {
    platform::Debug::Log("PhotosLoad: there is no photo slot " + std::to_string(ID));
    return;
  }
  platform::SetShown(ForSlot(Contents, ID), false);
  platform::SetShown(ForSlot(Numbers, ID), true);
  // Clears column 0 with the rest, so the next AddPhoto finds this slot by its scan although
  // CurrentPhoto is not moved here.
  Grid()[static_cast<std::size_t>(ID)] = {};
  platform::SetShown(ForSlot(Xuri, ID), false);
  SetShutterImage(true);
  SetNextImage(false);
}

void PhotosLoad::ChangeOrientation() {
  RPozition = RPozition == kAsDrawn ? kMirrored : kAsDrawn;
  MirrorPersonaj();
}

bool PhotosLoad::SlotTaken(int slot) { return Grid()[static_cast<std::size_t>(slot)][0] != 0; }

bool PhotosLoad::AllSlotsTaken() {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (!SlotTaken(slot)) return false;
  return true;
}

void PhotosLoad::SetShutterImage(bool on) const { SetImage(Object(), on); }
void PhotosLoad::SetNextImage(bool on) const { SetImage(NextBut, on); }

// Negates x rather than setting a facing, so two calls cancel out; a flip of RPozition needs
// exactly one call to stay in step.
void PhotosLoad::MirrorPersonaj() const {
  if (!Personaj) return;
  platform::Vector3 scale = Personaj->LocalScale();
  scale.x = -scale.x;
  Personaj->SetLocalScale(scale);
}

std::string PhotosLoad::ContentProblem() const {
  for (const auto* list : {&Contents, &Numbers, &Xuri})
    if (list->size() != kSlots) return "Contents, Numbers and Xuri need one entry per photo slot (3)";
  return "";
}

void PhotosLoad::Declare(platform::TypeBuilder<PhotosLoad>& t) {
  t.Field("Contents", &PhotosLoad::Contents);
  t.Field("Numbers", &PhotosLoad::Numbers);
  t.Field("Xuri", &PhotosLoad::Xuri);
  t.Field("Personaj", &PhotosLoad::Personaj);
  t.Field("NextBut", &PhotosLoad::NextBut);
  t.Field("CameraFlash", &PhotosLoad::CameraFlash);
  t.Handler("AddPhoto", &PhotosLoad::AddPhoto);
  t.Handler("DeleteElement", &PhotosLoad::DeleteElement);
  t.Handler("ChangeOrientation", &PhotosLoad::ChangeOrientation);
  t.Static("CurrentPhoto", &CurrentPhoto);
  t.Static("RPozition", &RPozition);
  t.Validate([](const PhotosLoad& p) { return p.ContentProblem(); });
}

DRESSUP_REGISTER(PhotosLoad)

}  // namespace album
