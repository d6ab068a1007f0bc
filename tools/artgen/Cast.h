// The five girls of the game, in character order (1 Amelia .. 5 Violet).
#pragma once

#include <array>

#include "Girl.h"

namespace artgen {

class Cast {
 public:
  static constexpr int kCount = 5;
  static const std::array<Girl, kCount>& Girls();
  // The common palettes a girl's other skin tones and hair colours come from; entry p of the game's
  // LookPalette is element p - 1 here.
  static const std::array<Colour, 6>& SkinTones();
  static const std::array<Colour, 6>& HairColours();
};

}  // namespace artgen
