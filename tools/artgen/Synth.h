// Synthesises the game's sounds: a gentle main theme and a livelier podium theme, both short
// seamless loops (notes ringing past the end wrap round to the start), and a soft click.
#pragma once

#include "Sound.h"

namespace artgen {

class Synth {
 public:
  static constexpr int kRate = 22050;

  static Sound MainTheme();
  static Sound PodiumTheme();
  static Sound Click();
};

}  // namespace artgen
