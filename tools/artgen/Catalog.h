// The one list of everything the generator writes: every resource path the game loads, with
// its canvas size, whether it is trimmed, and the painter or synthesiser that makes it.
// `artgen --list` prints it, and the build checks the output against it.
#pragma once

#include <vector>

#include "Asset.h"

namespace artgen {

class Catalog {
 public:
  static std::vector<Asset> All();
};

}  // namespace artgen
