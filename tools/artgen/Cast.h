// The five girls of the game, in character order (1 Amelia .. 5 Violet).
#pragma once

#include <array>

#include "Girl.h"

namespace artgen {

class Cast {
 public:
  static constexpr int kCount = 5;
  static const std::array<Girl, kCount>& Girls();
};

}  // namespace artgen
