#include "album/LoadReviste.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <limits>
#include <span>

#include "ads/BannerAddControl.h"
#include "album/LoadPodium.h"
#include "album/LoadRevista.h"
#include "album/SerilizeElements.h"
#include "platform/assets/DataArrival.h"
#include "platform/assets/PicturesAhead.h"
#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "wardrobe/OutfitComposer.h"

namespace album {

std::optional<Serilizer> LoadReviste::S;
std::int32_t LoadReviste::NrCurent = 0;

namespace {

using wardrobe::OutfitComposer;

}  // namespace

bool LoadReviste::ReadCovers() {
  bool notNow = false;
  S = SerilizeElements::LoadData(&notNow);
  // The covers are drawn from every screen's pictures; in the browser those may still be on their way.
  waitingForData_ = CoverCount() > 0 && !platform::DataArrival::ReadyFor(kAlbumData);
  SetPressable(CoverCount() > 0 && !waitingForData_);
  // The first cover shows as soon as the album opens.
  if (CoverCount() > 0 && !waitingForData_) WantCovers({0});
  return !notNow;
}

std::vector<platform::SpriteRef> LoadReviste::CoverSprites(const Serilizer2& Nre) {
  // Drawn onto images of no object, which only remember what they were given.
  std::array<platform::Image, kImages + 2> scratch;
  std::vector<platform::Image*> imagini;
  for (int i = 0; i < kImages; ++i) imagini.push_back(&scratch[static_cast<std::size_t>(i)]);
  Draw(Nre, &scratch[kImages], &scratch[kImages + 1], nullptr, imagini);
  std::vector<platform::SpriteRef> sprites;
  for (const platform::Image& image : scratch)
    if (image.Enabled() && image.sprite) sprites.push_back(image.sprite);
  return sprites;
}

platform::GameObject* LoadReviste::View() const {
  platform::GameObject* view = Personaj ? Personaj->Parent() : nullptr;
  for (int up = 1; up < 3 && view; ++up) view = view->Parent();
  return view;
}

void LoadReviste::WantCovers(const std::vector<int>& positions) {
  std::vector<platform::SpriteRef> sprites;
  // The album view's own pictures (its page, arrows, bin and question) come with the covers.
  std::function<void(const platform::GameObject&)> collect = [&](const platform::GameObject& o) {
    if (const auto* image = o.GetComponent<platform::Image>(); image && image->sprite) sprites.push_back(image->sprite);
    for (const auto& child : o.Children()) collect(*child);
  };
  if (const platform::GameObject* view = View()) collect(*view);
  for (int position : positions)
    if (position >= 0 && position < CoverCount())
      for (platform::SpriteRef& sprite : CoverSprites(S->Poze[static_cast<std::size_t>(position)])) sprites.push_back(std::move(sprite));
  platform::PicturesAhead::Want(kAlbumPictures, std::move(sprites));
  wantingCovers_ = !positions.empty();
}

platform::Routine LoadReviste::ReadAgain() {
  for (int attempt = 1; attempt <= kRetries; ++attempt) {
    co_await platform::WaitForSeconds{kRetrySeconds};
    if (ReadCovers()) co_return;
  }
  platform::Debug::Log("LoadReviste: Saves.json still cannot be read; the album waits for the menu's next start");
}

void LoadReviste::Awake() {
  if (!ReadCovers()) {
    platform::Debug::Log("LoadReviste: Saves.json cannot be read now; reading it again in a moment");
    StartRoutine(ReadAgain());
  }
  // The buttons may outlive this behaviour (they are separate objects); a click then does nothing.
  const auto wire = [this](platform::Button* button, void (LoadReviste::*handler)()) {
    if (button) button->onClick.AddListener(WhileAlive([this, handler] { (this->*handler)(); }));
  };
  wire(Next, &LoadReviste::NextItem);
  wire(Prev, &LoadReviste::PrevItem);
  wire(Delete, &LoadReviste::AskDelete);
  wire(ConfirmDelete, &LoadReviste::DeleteCharacter);
  wire(CancelDelete, &LoadReviste::KeepCover);
}

void LoadReviste::Update() {
  // The album closed: its next cover is no longer wanted.
  if (wantingNeighbours_ && Personaj && !Personaj->ActiveInHierarchy()) {
    wantingNeighbours_ = false;
    WantCovers({0});
  }
  if (!waitingForData_ || !platform::DataArrival::ReadyFor(kAlbumData)) return;
  waitingForData_ = false;
  SetPressable(CoverCount() > 0);
  if (CoverCount() > 0) WantCovers({0});
}

void LoadReviste::OnDestroy() {
  // The menu is gone, and its album with it.
  if (wantingCovers_) platform::PicturesAhead::Want(kAlbumPictures, {});
}

void LoadReviste::Initialize() {
  NrCurent = 0;
  CloseQuestion();
  if (CoverCount() == 0) {
    platform::Debug::Log("LoadReviste: there are no covers to show");
    return;
  }
  ShowCover(0);
  SetArrowsShown(CoverCount() != 1);
}

void LoadReviste::NextItem() {
  const int count = CoverCount();
  if (count == 0) return;
  // With 3 covers, 0 goes to 1 and 2 wraps to 0. A position outside the list, such as -1 or 7,
  // also restarts at 0.
  NrCurent = NrCurent < 0 || NrCurent + 1 >= count ? 0 : NrCurent + 1;
  ShowCover(NrCurent);
}

void LoadReviste::PrevItem() {
  const int count = CoverCount();
  if (count == 0) return;
  NrCurent = NrCurent <= 0 || NrCurent > count ? count - 1 : NrCurent - 1;
  ShowCover(NrCurent, -1);
}

void LoadReviste::AskDelete() {
  if (NrCurent < 0 || NrCurent >= CoverCount()) return;
  if (!DeleteQuestion) {
    platform::Debug::Log("LoadReviste: there is no question to ask before a delete; nothing was deleted");
    return;
  }
  Draw(S->Poze[static_cast<std::size_t>(NrCurent)], QuestionPersonaj, QuestionImagini);
  DeleteQuestion->SetActive(true);
}

void LoadReviste::KeepCover() { CloseQuestion(); }

void LoadReviste::CloseQuestion() const {
  if (DeleteQuestion) DeleteQuestion->SetActive(false);
}

void LoadReviste::DeleteCharacter() {
  CloseQuestion();
  try {
    SerilizeElements::DeleteElement(NrCurent);
  } catch (const std::exception& e) {
    platform::Debug::Log(std::string("LoadReviste: ") + e.what() + "; nothing was deleted");
    return;
  }
  // What is left is decided by the file itself, so a list read long ago can never make the album
  // delete a file that still holds covers.
  S = SerilizeElements::LoadData();
  const int left = CoverCount();
  if (left == 0) {
    // A file without covers does not stay on disk; one that cannot be read is left alone.
    if (S) platform::DataFolder::Delete(SerilizeElements::SavePath());
    SetPressable(false);
    if (platform::GameObject* view = View()) view->SetActive(false);
    // Opening the album took the banner away; it comes back with the menu, as the close button brings it.
    ads::BannerAddControl::ShowBanner2();
    return;
  }
  NrCurent = 0;
  ShowCover(0);
  if (left == 1) SetArrowsShown(false);
}

void LoadReviste::ShowRevista(const Serilizer2& Nre) { Draw(Nre, Personaj, Imagini); }

void LoadReviste::Draw(const Serilizer2& Nre, platform::GameObject* personaj, const std::vector<platform::Image*>& imagini) {
  platform::Image* body = personaj ? OutfitComposer::Layer(*personaj, OutfitComposer::kBodyLayer) : nullptr;
  platform::Image* hand = personaj ? OutfitComposer::Layer(*personaj, OutfitComposer::kHandLayer) : nullptr;
  Draw(Nre, body, hand, personaj, imagini);
}

void LoadReviste::Draw(const Serilizer2& Nre, platform::Image* body, platform::Image* hand, platform::GameObject* facing,
                       const std::vector<platform::Image*>& imagini) {
  const auto Layer = [&imagini](int index) {
    return static_cast<std::size_t>(index) < imagini.size() ? imagini[static_cast<std::size_t>(index)] : nullptr;
  };
  std::array<std::int32_t, Serilizer2::kValues> v{};
  std::copy_n(Nre.Vec.begin(), std::min<std::size_t>(Nre.Vec.size(), v.size()), v.begin());

  OutfitComposer::Layers layers;
  layers.body = body;
  layers.hand = hand;
  layers.facing = facing;
  layers.hair = Layer(kHair);
  layers.lowerBody = Layer(kLowerBody);
  layers.blouse = Layer(kBlouse);
  layers.tights = Layer(kTights);
  layers.shoes = Layer(kShoes);
  layers.bag = Layer(kBag);
  layers.necklace = Layer(kNecklace);
  layers.crown = Layer(kCrown);
  const std::int32_t character = v[Serilizer2::kCharacter];
  const int number = character < std::numeric_limits<std::int32_t>::max() ? character + 1 : character;
  OutfitComposer::Compose(OutfitComposer::Look(v.data(), wardrobe::CoverRecord::kLookValues),
                          OutfitComposer::Girl{number, Nre.SkinTone, Nre.HairColour}, layers);

  LoadPodium::ShowDecor(
      {Layer(kWalls), Layer(kWalls + 1), Layer(kWalls + 2), Layer(kWalls + 3)},
      std::span<const std::int32_t, LoadPodium::kDecorCount>(v.data() + LoadPodium::kFirstColumn, LoadPodium::kDecorCount));
  for (int index = LoadRevista::kFrame; index <= LoadRevista::kFilter; ++index)
    LoadRevista::ShowOverlay(Layer(kOverlays + LoadRevista::OverlayChild(index)), index, v[static_cast<std::size_t>(index)]);
}

int LoadReviste::CoverCount() { return S ? static_cast<int>(S->Poze.size()) : 0; }

void LoadReviste::ShowCover(int position, int direction) {
  ShowRevista(S->Poze[static_cast<std::size_t>(position)]);
  // The cover the next page turn most likely shows (the one further in the direction she is paging)
  // is decoded while this one is on show. Only that one: a cover's decor is several full-screen
  // pictures, and both neighbours ahead beside the cover on show cost more memory than the phone has.
  const int count = CoverCount();
  if (count > 1) WantCovers({((position + direction) % count + count) % count});
  wantingNeighbours_ = count > 1;
}

void LoadReviste::SetArrowsShown(bool shown) const {
  platform::SetShown(Prev, shown);
  platform::SetShown(Next, shown);
}

void LoadReviste::SetPressable(bool pressable) const {
  if (auto* button = Object()->GetComponent<platform::Button>()) button->interactable = pressable;
}

std::string LoadReviste::ContentProblem() const {
  if (!Personaj) return "Personaj must be set to the album's dressed character";
  if (Imagini.size() != kImages) return "Imagini needs 16 image layers";
  if (Delete && !(DeleteQuestion && ConfirmDelete && CancelDelete))
    return "Delete needs its question: DeleteQuestion, ConfirmDelete and CancelDelete";
  if (DeleteQuestion && (!QuestionPersonaj || QuestionImagini.size() != kImages))
    return "DeleteQuestion shows the cover small: QuestionPersonaj and 16 QuestionImagini";
  return "";
}

void LoadReviste::Declare(platform::TypeBuilder<LoadReviste>& t) {
  t.Field("Personaj", &LoadReviste::Personaj);
  t.Field("Imagini", &LoadReviste::Imagini);
  t.Field("Prev", &LoadReviste::Prev);
  t.Field("Next", &LoadReviste::Next);
  t.Field("Delete", &LoadReviste::Delete);
  t.Field("DeleteQuestion", &LoadReviste::DeleteQuestion);
  t.Field("ConfirmDelete", &LoadReviste::ConfirmDelete);
  t.Field("CancelDelete", &LoadReviste::CancelDelete);
  t.Field("QuestionPersonaj", &LoadReviste::QuestionPersonaj);
  t.Field("QuestionImagini", &LoadReviste::QuestionImagini);
  t.Handler("Initialize", &LoadReviste::Initialize);
  t.Handler("NextItem", &LoadReviste::NextItem);
  t.Handler("PrevItem", &LoadReviste::PrevItem);
  t.Handler("AskDelete", &LoadReviste::AskDelete);
  t.Handler("KeepCover", &LoadReviste::KeepCover);
  t.Handler("DeleteCharacter", &LoadReviste::DeleteCharacter);
  t.Static("S", &S);
  t.Static("NrCurent", &NrCurent);
  t.Validate([](const LoadReviste& r) { return r.ContentProblem(); });
}

DRESSUP_REGISTER(LoadReviste)

}  // namespace album
