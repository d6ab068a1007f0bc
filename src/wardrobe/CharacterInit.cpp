/*
 * Holds the girls' records and the current index in statics, so they belong to no scene object and
 * outlast a scene change. Current() and CurrentNumber() share one clamped index, which keeps the
 * record and the number in picture paths on the same girl.
 */
#include "wardrobe/CharacterInit.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/StateReport.h"

namespace wardrobe {

TCharacters CharacterInit::Personaje{};
std::int32_t CharacterInit::CC = 0;

namespace {
// With five girls, a CC of 7 gives index 4 and number 5, and a CC of -2 gives index 0 and number
// 1. CC itself is not corrected.
int ClampedIndex() { return std::clamp<int>(CharacterInit::CC, 0, TCharacters::kCount - 1); }

const bool kReported = platform::StateReport::Register("characters", [] { return CharacterInit::Report(); });
}  // namespace

void CharacterInit::Start() { Personaje = TCharacters{}; }

void CharacterInit::ResetChar(int N) {
  if (N < 0 || N >= TCharacters::kCount) {
    platform::Debug::Log("ResetChar: there is no character " + std::to_string(N));
    return;
  }
  // Overwrites the element in place, so a reference taken earlier from Current() stays valid and
  // sees the fresh values.
  Personaje.Caracter[static_cast<std::size_t>(N)] = TCharacter{};
}

TCharacter& CharacterInit::Current() { return Personaje.Caracter[static_cast<std::size_t>(ClampedIndex())]; }

int CharacterInit::CurrentNumber() { return ClampedIndex() + 1; }

nlohmann::json CharacterInit::Report() {
  nlohmann::json all = nlohmann::json::array();
  for (const TCharacter& c : Personaje.Caracter) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : c.IDP) rows.push_back(row);
    all.push_back({{"IDP", rows}, {"IDR", c.IDR}, {"SkinTone", c.SkinTone}, {"HairColour", c.HairColour}});
  }
  return all;
}

void CharacterInit::Declare(platform::TypeBuilder<CharacterInit>& t) {
  (void)kReported;
  // The holder always exists, so it reports as a set reference; its contents are the "characters"
  // section of the dump.
  t.StaticReported(
      "Personaje", [] { return nlohmann::json(true); }, [] { Personaje = TCharacters{}; });
  t.Static("CC", &CC);
}

DRESSUP_REGISTER(CharacterInit)

}  // namespace wardrobe
