// A hairstyle as the painter understands it: the shape of the hair behind and around the head,
// the fringe over the forehead, and its colours. The girls' own hair and every hairstyle in the
// wardrobe are values of this.
#pragma once

#include "Colour.h"

namespace artgen {

enum class HairBack {
  kBob,
  kLongStraight,
  kLongWavy,
  kPonytail,
  kPigtails,
  kBraids,
  kTopBun,
  kCurlyPuffs,
  kCurlyLong,
  kPixie,
  kSidePony,
  kSpaceBuns,
};

enum class Fringe { kStraight, kSideSwept, kMiddlePart, kCurly, kWispy };

struct HairStyle {
  HairBack back = HairBack::kBob;
  Fringe fringe = Fringe::kStraight;
  Colour colour;
  Colour tie = colours::kPink;  // ribbons, scrunchies and clips
};

}  // namespace artgen
