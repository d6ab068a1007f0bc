// One girl's part of the wardrobe state: the look grid (row 0 the live look, rows 1 to 3 the photo
// slots; column 0 the facing of a photo, 1 to 11 the dress-up categories, 12 to 15 the podium decor)
// and the cover record being composed from one photo, plus her skin tone and hair colour (choices 0 to
// LookPalette::kChoices - 1, 0 her own). A value-initialised record is a fresh one: every value 0.
// Screens read and write the values directly.
#pragma once
#include <array>
#include <cstdint>

#include "wardrobe/CoverRecord.h"

namespace wardrobe {

struct TCharacter {
  static constexpr int kRows = 4;
  static constexpr int kColumns = 16;
  static constexpr int kCoverValues = CoverRecord::kValues;

  std::array<std::array<std::int32_t, kColumns>, kRows> IDP{};
  // Carried on every record for the save layout; nothing in the game reads them.
  std::int32_t charSelected = 0;
  bool Initiated = false;
  std::array<std::int32_t, kCoverValues> IDR{};
  // Her skin tone and hair colour; photos and covers are drawn with the ones she has when they show.
  std::int32_t SkinTone = 0;
  std::int32_t HairColour = 0;
};
static_assert(CoverRecord::kLookValues == TCharacter::kColumns, "a cover's look is one row of the look grid");

}  // namespace wardrobe
