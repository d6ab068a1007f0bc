/*
 * Composes a magazine cover by writing the current girl's cover record, IDR, and redrawing the
 * canvas to match. Start empties the record, ChangePhotoRevista copies a photo row from her look
 * grid, IDP, over its front part, and the four overlay handlers run through Step, which finds its
 * layer, sprites and button in one table. A change raises onCoverChanged last, once the record is
 * up to date. The album draws saved covers through the static OverlayChild and ShowOverlay, so
 * both screens share that table.
 */
#include "album/LoadRevista.h"

#include <algorithm>
#include <array>

#include "album/Choice.h"
#include "album/CoverWords.h"
#include "album/LoadPodium.h"
#include "album/PhotosLoad.h"
#include "platform/core/Debug.h"
#include "shell/SoundManager.h"
#include "wardrobe/CharacterInit.h"
#include "wardrobe/OutfitComposer.h"

namespace album {
namespace {

struct OverlayInfo {
  int canvasChild;
  const char* prefix;
  // A pointer to member, so one constant table serves any LoadRevista; Step resolves it with
  // this->*.
  platform::Button* LoadRevista::*button;
  const char* onSprite;
  const char* offSprite;
};
// By record index - kFrame.
const std::array<OverlayInfo, 4> kOverlays = {{
    {1, "Sprites/revista/rame/ramaRevista", &LoadRevista::BCoperta, "Sprites/butoane&co/btnFrameRevistaOn",
     "Sprites/butoane&co/btnFrameRevistaOff"},
    {4, "Sprites/revista/titluri/titlu", &LoadRevista::BTitlu, "Sprites/butoane&co/btnTitluriOn", "Sprites/butoane&co/btnTitluriOff"},
    {3, "Sprites/revista/subtitlu/subtitlu", &LoadRevista::BSubtitlu, "Sprites/butoane&co/btnSubtitluriOn",
     "Sprites/butoane&co/btnSubtitluriOff"},
    {2, "Sprites/revista/filtre/filtru", &LoadRevista::BFiltre, "Sprites/butoane&co/btnFiltreOn", "Sprites/butoane&co/btnFiltreOff"},
}};

// recordIndex must already be in the overlay range, as nothing is checked here. The title, for
// example, is 17, and 17 - 16 picks entry 1: canvas child 4 and BTitlu.
const OverlayInfo& Overlay(int recordIndex) { return kOverlays[static_cast<std::size_t>(recordIndex - LoadRevista::kFrame)]; }

bool IsOverlay(int recordIndex) { return recordIndex >= LoadRevista::kFrame && recordIndex <= LoadRevista::kFilter; }

int CurrentIndex() { return wardrobe::CharacterInit::CurrentNumber() - 1; }

}  // namespace

void LoadRevista::Awake() { shell::SoundManager::PlayNormalSong(); }

void LoadRevista::Start() {
  // Takes the smaller count, so a short list is not overrun and a long one does not ask for a slot
  // past 3.
  const int thumbnails = std::min<int>(static_cast<int>(Contents.size()), PhotosLoad::kSlots);
  for (int k = 0; k < thumbnails; ++k) LoadPodium::ShowPhoto(Contents[static_cast<std::size_t>(k)], k + 1, CurrentIndex());
  auto& record = wardrobe::CharacterInit::Current().IDR;
  // The + 1 puts the end just past the filter, so index 19 is cleared too and the value after it
  // survives.
  std::fill(record.begin(), record.begin() + kFilter + 1, 0);
  photoOnCover_ = 0;
  onCoverChanged.Invoke();
}

void LoadRevista::ChangePhotoRevista(int ID) {
  if (ID < 1 || ID > PhotosLoad::kSlots) {
    platform::Debug::Log("LoadRevista: there is no photo " + std::to_string(ID));
    return;
  }
  wardrobe::OutfitComposer::SwitchOff(Object()->GetComponent<platform::Image>());
  wardrobe::OutfitComposer::SwitchOff(ChildImage(kHintChild));
  if (platform::GameObject* photo = Object()->ChildOrNull(kPhotoChild)) {
    photo->SetActive(true);
    LoadPodium::ShowPhoto(photo, ID, CurrentIndex());
  }
  auto& character = wardrobe::CharacterInit::Current();
  // ID indexes the grid directly because row 0 is the live look and the photos are rows 1 to 3.
  // The copy covers only the front of the record, so the overlay values behind it survive a change
  // of photo.
  const auto& row = character.IDP[static_cast<std::size_t>(ID)];
  std::copy(row.begin(), row.end(), character.IDR.begin());
  photoOnCover_ = ID;
  onCoverChanged.Invoke();
}

void LoadRevista::ChangeCoperta() { Step(kFrame); }
void LoadRevista::ChangeTitlu() { Step(kTitle); }
void LoadRevista::ChangeSubtitlu() { Step(kSubtitle); }
void LoadRevista::ChangeFiltru() { Step(kFilter); }

void LoadRevista::Step(int recordIndex) {
  // Taken by reference, so the assignment below writes the new choice straight into the cover
  // record.
  std::int32_t& value = wardrobe::CharacterInit::Current().IDR[static_cast<std::size_t>(recordIndex)];
  value = Choice::Next(value, kChoices);
  ShowOverlay(ChildImage(OverlayChild(recordIndex)), recordIndex, value);
  const OverlayInfo& info = Overlay(recordIndex);
  Choice::ShowButton(this->*info.button, value != 0, info.onSprite, info.offSprite);
  onCoverChanged.Invoke();
}

int LoadRevista::OverlayChild(int recordIndex) { return IsOverlay(recordIndex) ? Overlay(recordIndex).canvasChild : -1; }

void LoadRevista::ShowOverlay(platform::Image* layer, int recordIndex, std::int32_t value) {
  if (!IsOverlay(recordIndex)) return;
  Choice::ShowIfChosen(layer, Overlay(recordIndex).prefix, value);
  platform::GameObject* object = layer ? layer->Object() : nullptr;
  // Title and subtitle carry words besides their sprite; the value is passed on even when it is 0.
  if (recordIndex == kTitle) CoverWords::Show(object, CoverWords::Kind::Title, value);
  if (recordIndex == kSubtitle) CoverWords::Show(object, CoverWords::Kind::Subtitle, value);
}

platform::Image* LoadRevista::ChildImage(int child) const { return wardrobe::OutfitComposer::Layer(*Object(), child); }

std::string LoadRevista::ContentProblem() const {
  if (Contents.size() != PhotosLoad::kSlots) return "Contents needs one thumbnail per photo slot (3)";
  return "";
}

void LoadRevista::Declare(platform::TypeBuilder<LoadRevista>& t) {
  t.Field("Contents", &LoadRevista::Contents);
  t.Field("BCoperta", &LoadRevista::BCoperta);
  t.Field("BTitlu", &LoadRevista::BTitlu);
  t.Field("BSubtitlu", &LoadRevista::BSubtitlu);
  t.Field("BFiltre", &LoadRevista::BFiltre);
  t.State("photoOnCover", &LoadRevista::photoOnCover_);
  t.Handler("ChangePhotoRevista", &LoadRevista::ChangePhotoRevista);
  t.Handler("ChangeCoperta", &LoadRevista::ChangeCoperta);
  t.Handler("ChangeTitlu", &LoadRevista::ChangeTitlu);
  t.Handler("ChangeSubtitlu", &LoadRevista::ChangeSubtitlu);
  t.Handler("ChangeFiltru", &LoadRevista::ChangeFiltru);
  t.Validate([](const LoadRevista& r) { return r.ContentProblem(); });
}

DRESSUP_REGISTER(LoadRevista)

}  // namespace album
