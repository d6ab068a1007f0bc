/*
 * Turns presses on the selection screen into changes of the shared wardrobe state and redraws from
 * that state. A handler first changes CC or the current girl's record, then has the look
 * recomposed and the swatch rows refreshed; switching girls also changes the name picture. The
 * behaviour keeps no selection of its own. A function registered during static initialisation
 * lists the pictures this screen needs, without an instance of it.
 */
#include "wardrobe/CharacterSelect.h"

#include <string>

#include "platform/assets/PicturesAhead.h"
#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/ui/Image.h"
#include "wardrobe/CharacterInit.h"
#include "wardrobe/LookPalette.h"
#include "wardrobe/OutfitComposer.h"

namespace wardrobe {
namespace {
constexpr int kLastCharacter = TCharacters::kCount - 1;

// "Sprites/ui/swatch-<kind>-pers<n>" for her own, "Sprites/ui/swatch-<kind><entry>" for a palette entry.
std::string Swatch(const char* kind, int girl, int entry) {
  const std::string stem = std::string("Sprites/ui/swatch-") + kind;
  // Entry 0 means her own colour: kind "skin", girl 2, entry 0 ends in "swatch-skin-pers3", while
  // entry 4 ends in "swatch-skin4" whichever girl it is.
  return entry > 0 ? stem + std::to_string(entry) : stem + "-pers" + std::to_string(girl + 1);
}

// Pictures of one swatch row for girl `girl`, and its ring on the chosen swatch.
void ShowRow(platform::GameObject* row, int girl, std::int32_t chosen, std::string (*sprite)(int, int)) {
  // A screen may leave a row unset or give it fewer swatches than there are choices; what is
  // absent is passed over.
  if (!row) return;
  for (int k = 0; k < LookPalette::kChoices; ++k) {
    platform::GameObject* swatch = row->ChildOrNull(static_cast<std::size_t>(k));
    if (!swatch) continue;
    OutfitComposer::SetSprite(swatch->GetComponent<platform::Image>(), sprite(girl, k));
    // The ring is the swatch's first child. Every ring found is set on or off, so the one on the
    // former choice goes out in the same pass.
    if (platform::GameObject* ring = swatch->ChildOrNull(0)) ring->SetActive(k == LookPalette::ValidChoice(chosen));
  }
}

bool IsChoice(int k, const char* what) {
  // Buttons count from 1, so 0 is refused here and kChoices itself is still accepted.
  if (k >= 1 && k <= LookPalette::kChoices) return true;
  platform::Debug::Log(std::string("CharacterSelect: there is no ") + what + " " + std::to_string(k));
  return false;
}
}  // namespace

std::string CharacterSelect::SkinSwatchSprite(int girl, int choice) { return Swatch("skin", girl, LookPalette::SkinEntry(girl, choice)); }

std::string CharacterSelect::HairSwatchSprite(int girl, int choice) { return Swatch("hair", girl, LookPalette::HairEntry(girl, choice)); }

void CharacterSelect::ChangeSkinTone(int k) {
  if (!IsChoice(k, "skin tone")) return;
  // The record counts from 0: button 3 stores 2, which is also the child index ShowRow compares
  // with when it places the ring.
  CharacterInit::Current().SkinTone = k - 1;
  LoadAll();
  ShowSwatches();
}

void CharacterSelect::ChangeHairColour(int k) {
  if (!IsChoice(k, "hair colour")) return;
  CharacterInit::Current().HairColour = k - 1;
  LoadAll();
  ShowSwatches();
}

void CharacterSelect::ShowSwatches() {
  // The girl and her record come from the same clamped index, so pictures and rings describe one
  // girl.
  const int girl = CharacterInit::CurrentNumber() - 1;
  const TCharacter& c = CharacterInit::Current();
  ShowRow(SkinSwatches, girl, c.SkinTone, &SkinSwatchSprite);
  ShowRow(HairSwatches, girl, c.HairColour, &HairSwatchSprite);
}

// CC is static, so a newly opened screen starts on the girl chosen last.
void CharacterSelect::Start() { ShowCurrent(); }

void CharacterSelect::NextCharacter() {
  // From 4 the next is 0; >= also brings an index past the end back to 0.
  CharacterInit::CC = CharacterInit::CC >= kLastCharacter ? 0 : CharacterInit::CC + 1;
  ShowCurrent();
}

void CharacterSelect::PrevCharacter() {
  // From 0 the previous is 4, and a negative index lands there too.
  CharacterInit::CC = CharacterInit::CC <= 0 ? kLastCharacter : CharacterInit::CC - 1;
  ShowCurrent();
}

void CharacterSelect::CharacterReset() {
  CharacterInit::ResetChar(CharacterInit::CC);
  // The girl stays the same, so her name picture needs no update, unlike in ShowCurrent().
  LoadAll();
  ShowSwatches();
}

// Passes only the object to draw on, no girl or record, so callers must change CC or the record
// beforehand.
void CharacterSelect::LoadAll() { OutfitComposer::ComposeLiveLook(*Object()); }

void CharacterSelect::ShowCurrent() {
  LoadAll();
  const auto index = static_cast<std::size_t>(CharacterInit::CurrentNumber() - 1);
  // With fewer names than girls, the name picture is left as it was.
  if (index < Names.size()) OutfitComposer::SetSprite(Name, Names[index]);
  ShowSwatches();
}

void CharacterSelect::Declare(platform::TypeBuilder<CharacterSelect>& t) {
  t.Field("Names", &CharacterSelect::Names).Field("Name", &CharacterSelect::Name);
  t.Handler("NextCharacter", &CharacterSelect::NextCharacter).Handler("PrevCharacter", &CharacterSelect::PrevCharacter);
  t.Handler("CharacterReset", &CharacterSelect::CharacterReset);
  t.Field("SkinSwatches", &CharacterSelect::SkinSwatches).Field("HairSwatches", &CharacterSelect::HairSwatches);
  t.Handler("ChangeSkinTone", &CharacterSelect::ChangeSkinTone).Handler("ChangeHairColour", &CharacterSelect::ChangeHairColour);
}

DRESSUP_REGISTER(CharacterSelect)

// The girl it draws, her name and her swatches (as a screen that leaves the names as they are),
// for their pictures to be decoded while the transition to its screen plays.
const bool kShowsTheGirl = platform::PicturesAhead::AddShownBy("CharacterSelect", [] {
  std::vector<platform::SpriteRef> sprites = OutfitComposer::CurrentGirlSprites();
  const int girl = CharacterInit::CurrentNumber() - 1;
  // No instance is at hand here, so the names come from DefaultNames() and not from a screen's
  // Names field. A name that does not load is left out.
  if (const auto names = CharacterSelect::DefaultNames(); girl >= 0 && girl < static_cast<int>(names.size()))
    if (platform::SpriteRef name = platform::Resources::LoadSprite(names[static_cast<std::size_t>(girl)]))
      sprites.push_back(std::move(name));
  // Both rows show all their choices at once, so every swatch is listed and not just the chosen
  // ones.
  for (int k = 0; k < LookPalette::kChoices; ++k)
    for (const std::string& path : {CharacterSelect::SkinSwatchSprite(girl, k), CharacterSelect::HairSwatchSprite(girl, k)})
      if (platform::SpriteRef sprite = platform::Resources::LoadSprite(path)) sprites.push_back(std::move(sprite));
  return sprites;
});

}  // namespace wardrobe
