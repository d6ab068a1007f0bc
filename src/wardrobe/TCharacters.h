// The holder of the five girls' records, indexed by character index (0 Amelia ... 4 Violet).
#pragma once
#include <array>

#include "wardrobe/TCharacter.h"

namespace wardrobe {

struct TCharacters {
  static constexpr int kCount = 5;
  std::array<TCharacter, kCount> Caracter{};
};

}  // namespace wardrobe
