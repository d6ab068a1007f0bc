/*
 * Paging moves the shared index in CharacterInit and then redraws the look and the label from it.
 * A reset changes only the record, so it redraws the look alone.
 */
#include "wardrobe/CharacterSelect.h"

#include "wardrobe/CharacterInit.h"
#include "wardrobe/OutfitComposer.h"

namespace wardrobe {
namespace {
constexpr int kLastCharacter = TCharacters::kCount - 1;
}

void CharacterSelect::Start() { ShowCurrent(); }

void CharacterSelect::NextCharacter() {
  // Index 2 goes to 3, and 4 wraps to 0.
  CharacterInit::CC = CharacterInit::CC >= kLastCharacter ? 0 : CharacterInit::CC + 1;
  ShowCurrent();
}

void CharacterSelect::PrevCharacter() {
  CharacterInit::CC = CharacterInit::CC <= 0 ? kLastCharacter : CharacterInit::CC - 1;
  ShowCurrent();
}

void CharacterSelect::CharacterReset() {
  // Must precede LoadAll, or the old look would be composed again.
  CharacterInit::ResetChar(CharacterInit::CC);
  LoadAll();
}

void CharacterSelect::LoadAll() {
  OutfitComposer::ComposeLiveLook(*Object());
}

void CharacterSelect::ShowCurrent() {
  LoadAll();
  // Taken from CurrentNumber so that label and look use the same clamped index. If Names is too
  // short, the label keeps its previous picture.
  const auto index = static_cast<std::size_t>(CharacterInit::CurrentNumber() - 1);
  if (index < Names.size()) OutfitComposer::SetSprite(Name, Names[index]);
}

void CharacterSelect::Declare(platform::TypeBuilder<CharacterSelect>& t) {
  t.Field("Names", &CharacterSelect::Names).Field("Name", &CharacterSelect::Name);
  t.Handler("NextCharacter", &CharacterSelect::NextCharacter).Handler("PrevCharacter", &CharacterSelect::PrevCharacter);
  t.Handler("CharacterReset", &CharacterSelect::CharacterReset);
}

DRESSUP_REGISTER(CharacterSelect)

}  // namespace wardrobe
