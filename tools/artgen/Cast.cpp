/*
 * Supplies the fixed looks the sprites are drawn from: the table of girls and two six-colour
 * palettes. Each table is built on the first call of its accessor and lives until the program
 * ends, so callers may keep references into it inside paint closures that run much later.
 */
#include "Cast.h"

namespace artgen {

const std::array<Girl, Cast::kCount>& Cast::Girls() {
  // Every row is positional, so its values must stay in the order Girl expects. A girl's place in
  // the table also gives her file number: Elle at index 1 becomes "pers2".
  static const std::array<Girl, kCount> girls = {{
      {"Amelia",
       Colour::Hex(0xffe3d0),
       Colour::Hex(0x3f9cff),
       30,
       Mouth::kOpenSmile,
       false,
       {HairBack::kLongWavy, Fringe::kSideSwept, Colour::Hex(0xffd45e), Colour::Hex(0xff7eb6)},
       Colour::Hex(0xc99a3a),
       Colour::Hex(0xff7d9a),
       Colour::Hex(0xff8fc1)},
      {"Elle",
       Colour::Hex(0xfdd8bd),
       Colour::Hex(0x2fb36d),
       29,
       Mouth::kGrin,
       true,
       {HairBack::kPigtails, Fringe::kStraight, Colour::Hex(0xf07a3a), Colour::Hex(0x4fd3a0)},
       Colour::Hex(0xb4542a),
       Colour::Hex(0xff7a86),
       Colour::Hex(0x4fd3a0)},
      {"Lydia",
       Colour::Hex(0xecbf95),
       Colour::Hex(0x8a5a2b),
       25,
       Mouth::kSmallSmile,
       false,
       {HairBack::kBob, Fringe::kStraight, Colour::Hex(0x2f2a3e), Colour::Hex(0x6cc4ff)},
       Colour::Hex(0x2a2233),
       Colour::Hex(0xe86a7e),
       Colour::Hex(0x5cb8ff)},
      {"Mia",
       Colour::Hex(0xb57a50),
       Colour::Hex(0x5b3a1e),
       30,
       Mouth::kOpenSmile,
       false,
       {HairBack::kCurlyPuffs, Fringe::kCurly, Colour::Hex(0x3d261a), Colour::Hex(0xff9f5a)},
       Colour::Hex(0x2d1a10),
       Colour::Hex(0xd8576a),
       Colour::Hex(0xff9a52)},
      {"Violet",
       Colour::Hex(0x7c4c33),
       Colour::Hex(0xb5782c),
       28,
       Mouth::kSmile,
       false,
       {HairBack::kLongStraight, Fringe::kMiddlePart, Colour::Hex(0x4e2f78), Colour::Hex(0xc49bff)},
       Colour::Hex(0x24142e),
       Colour::Hex(0xc2506a),
       Colour::Hex(0xb085ff)},
  }};
  return girls;
}

// Element order is part of the file names: entry 3 is element 2, the tan tone, and is written as
// "-skin3" and "swatch-skin3".
const std::array<Colour, 6>& Cast::SkinTones() {
  // fair, light beige, tan, warm brown, brown, deep brown
  static const std::array<Colour, 6> tones = {Colour::Hex(0xffe6d5), Colour::Hex(0xf3c8a2), Colour::Hex(0xd9a070),
                                              Colour::Hex(0xb07048), Colour::Hex(0x83502f), Colour::Hex(0x5a3322)};
  return tones;
}

// Shared by the girls' own hair and the wardrobe hairstyles, so changing a colour here alters
// both.
const std::array<Colour, 6>& Cast::HairColours() {
  // black, dark brown, chestnut, golden blonde, copper, candy pink
  static const std::array<Colour, 6> colours = {Colour::Hex(0x231c26), Colour::Hex(0x4a2c1c), Colour::Hex(0x8a4b2a),
                                                Colour::Hex(0xf0c04c), Colour::Hex(0xd65f2c), Colour::Hex(0xff8cc6)};
  return colours;
}

}  // namespace artgen
