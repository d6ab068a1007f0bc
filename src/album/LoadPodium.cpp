/*
 * Draws the four decor values of a look-grid row onto a podium's child images. The live view takes
 * row 0 of the current girl and a photo takes a given row of a given girl; both end in ShowDecor.
 * A button press goes through Step, which writes the new value into the live row and then redraws
 * only that layer and its button. The kDecor table is indexed by decor number, so its order must
 * match kWalls to kConfetti. A callback registered at startup lists the decor sprites to decode
 * ahead.
 */
#include "album/LoadPodium.h"

#include <algorithm>

#include "album/Choice.h"
#include "platform/assets/PicturesAhead.h"
#include "platform/core/Debug.h"
#include "platform/engine/GameObject.h"
#include "wardrobe/CharacterInit.h"
#include "wardrobe/LoadCharacterDressup.h"
#include "wardrobe/OutfitComposer.h"

namespace album {
namespace {

// One entry per decor. The button is a pointer to member, so this one shared table can name the
// button of whichever podium ShowButton runs on.
struct DecorInfo {
  const char* prefix;
  platform::Button* LoadPodium::*button;
  const char* onSprite;
  const char* offSprite;
};
const std::array<DecorInfo, LoadPodium::kDecorCount> kDecor = {{
    {"Sprites/decorat/pereti/pereti", &LoadPodium::BPereti, "Sprites/butoane&co/btnPeretiOn", "Sprites/butoane&co/btnPeretiOff"},
    {"Sprites/decorat/podele/podea", &LoadPodium::BPodea, "Sprites/butoane&co/btnPodeleOn", "Sprites/butoane&co/btnPodeleOff"},
    {"Sprites/decorat/lumini/lumini", &LoadPodium::BLumini, "Sprites/butoane&co/btnLuminiOn", "Sprites/butoane&co/btnLuminiOff"},
    {"Sprites/decorat/confetti/confetti", &LoadPodium::BConfetti, "Sprites/butoane&co/btnConfettiOn", "Sprites/butoane&co/btnConfettiOff"},
}};

// A view of columns 12 to 15 of the 16-column row, not a copy, so the row must outlive it. With
// both sizes fixed, a slice running past the row does not compile.
std::span<const std::int32_t, LoadPodium::kDecorCount> DecorOf(const std::array<std::int32_t, 16>& row) {
  return std::span<const std::int32_t, 16>(row).subspan<LoadPodium::kFirstColumn, LoadPodium::kDecorCount>();
}

}  // namespace

void LoadPodium::Awake() {
  LoadPodiumF();
  // The buttons are drawn as a set only here; afterwards Step updates the one whose decor changed,
  // and LoadPodiumF redraws the layers alone.
  const auto decor = DecorOf(wardrobe::CharacterInit::Current().IDP[0]);
  for (int d = 0; d < kDecorCount; ++d) ShowButton(d, decor[static_cast<std::size_t>(d)]);
}

void LoadPodium::ChangePereti() { Step(kWalls); }
void LoadPodium::ChangePodea() { Step(kFloor); }
void LoadPodium::ChangeLumini() { Step(kLights); }
void LoadPodium::ChangeConfetti() { Step(kConfetti); }

void LoadPodium::Step(int decor) {
  // A reference into the live look, so the assignment below changes the girl's data and not just
  // the picture. For kLights the column is 12 + 2 = 14.
  std::int32_t& value = wardrobe::CharacterInit::Current().IDP[0][static_cast<std::size_t>(kFirstColumn + decor)];
  value = Choice::Next(value, kChoices);
  platform::Image* layer = Layers()[static_cast<std::size_t>(decor)];
  // Confetti 0 means none, so its layer goes off. For walls, floor and lights 0 has a picture of
  // its own, such as pereti0, and a step on from 5 comes back to it.
  if (decor == kConfetti) Choice::ShowIfChosen(layer, kDecor[kConfetti].prefix, value);
  else wardrobe::OutfitComposer::SetSprite(layer, DecorSprite(decor, value));
  ShowButton(decor, value);
}

void LoadPodium::LoadPodiumF() { ShowDecor(Layers(), DecorOf(wardrobe::CharacterInit::Current().IDP[0])); }

void LoadPodium::LoadPodiumS(int NrCurent, int CC) {
  // Both indexes are checked while still signed; once cast to size_t, -1 would become a huge
  // index.
  if (NrCurent < 0 || NrCurent >= wardrobe::TCharacter::kRows || CC < 0 || CC >= wardrobe::TCharacters::kCount) {
    platform::Debug::Log("LoadPodiumS: there is no look row " + std::to_string(NrCurent) + " of character " + std::to_string(CC));
    return;
  }
  const auto& row = wardrobe::CharacterInit::Personaje.Caracter[static_cast<std::size_t>(CC)].IDP[static_cast<std::size_t>(NrCurent)];
  ShowDecor(Layers(), DecorOf(row));
}

void LoadPodium::ShowPhoto(platform::GameObject* frame, int row, int CC) {
  if (!frame) return;
  if (auto* podium = frame->GetComponent<LoadPodium>()) podium->LoadPodiumS(row, CC);
  // The podium and the character are drawn independently, so a frame lacking one still shows the
  // other.
  platform::GameObject* character = frame->ChildOrNull(kCharacterChild);
  if (auto* dressed = character ? character->GetComponent<wardrobe::LoadCharacterDressup>() : nullptr) dressed->LoadAllSelected(row, CC);
}

std::string LoadPodium::DecorSprite(int decor, std::int32_t value) {
  return Choice::SpritePath(kDecor[static_cast<std::size_t>(decor)].prefix, value);
}

void LoadPodium::ShowDecor(const std::array<platform::Image*, kDecorCount>& layers, std::span<const std::int32_t, kDecorCount> values) {
  for (int d = kWalls; d <= kLights; ++d)
    wardrobe::OutfitComposer::SetSprite(layers[static_cast<std::size_t>(d)], DecorSprite(d, values[static_cast<std::size_t>(d)]));
  const std::int32_t confetti = values[kConfetti];
  if (confetti > 0) wardrobe::OutfitComposer::ShowSprite(layers[kConfetti], DecorSprite(kConfetti, confetti));
  else wardrobe::OutfitComposer::SwitchOff(layers[kConfetti]);
}

void LoadPodium::ShowButton(int decor, std::int32_t value) const {
  const DecorInfo& info = kDecor[static_cast<std::size_t>(decor)];
  // Value 0 gives the Off picture for all four buttons, even where the layer itself still shows
  // its picture 0.
  Choice::ShowButton(this->*info.button, value != 0, info.onSprite, info.offSprite);
}

std::array<platform::Image*, LoadPodium::kDecorCount> LoadPodium::Layers() const {
  std::array<platform::Image*, kDecorCount> layers{};
  // Child order is decor order, so layer d belongs to entry d of kDecor; reordering the podium's
  // children would put sprites on the wrong images.
  for (int d = 0; d < kDecorCount; ++d) layers[static_cast<std::size_t>(d)] = wardrobe::OutfitComposer::Layer(*Object(), d);
  return layers;
}

void LoadPodium::Declare(platform::TypeBuilder<LoadPodium>& t) {
  t.Field("BPereti", &LoadPodium::BPereti);
  t.Field("BPodea", &LoadPodium::BPodea);
  t.Field("BLumini", &LoadPodium::BLumini);
  t.Field("BConfetti", &LoadPodium::BConfetti);
  t.Handler("ChangePereti", &LoadPodium::ChangePereti);
  t.Handler("ChangePodea", &LoadPodium::ChangePodea);
  t.Handler("ChangeLumini", &LoadPodium::ChangeLumini);
  t.Handler("ChangeConfetti", &LoadPodium::ChangeConfetti);
  t.Handler("LoadPodiumF", &LoadPodium::LoadPodiumF);
}

DRESSUP_REGISTER(LoadPodium)

// The decor of the current girl's looks (the shoot's and her photos'), for its pictures to be
// decoded while the transition to its screen plays.
const bool kShowsTheDecor = platform::PicturesAhead::AddShownBy("LoadPodium", [] {
  std::vector<platform::SpriteRef> sprites;
  // Walks the whole grid, so decor shared by several rows turns up repeatedly; the search below
  // keeps one entry for each sprite.
  for (const auto& row : wardrobe::CharacterInit::Current().IDP) {
    // Drawn onto images of no object, which only remember what they were given.
    std::array<platform::Image, LoadPodium::kDecorCount> scratch;
    // Using ShowDecor itself keeps this list in step with what a podium draws. The scratch images
    // are new for each row, so no sprite lingers from the row before.
    LoadPodium::ShowDecor({&scratch[0], &scratch[1], &scratch[2], &scratch[3]}, DecorOf(row));
    // A row without confetti leaves the fourth image switched off, so it adds nothing to the list.
    for (const platform::Image& image : scratch)
      if (image.Enabled() && image.sprite && std::find(sprites.begin(), sprites.end(), image.sprite) == sprites.end())
        sprites.push_back(image.sprite);
  }
  return sprites;
});

}  // namespace album
