// How a garment or shape is filled: a vertical gradient between two shades of one colour,
// optionally printed with a small repeating motif in an accent colour.
#pragma once

#include "Colour.h"

namespace artgen {

enum class Motif { kPlain, kDots, kStripes, kHearts, kStars, kChecks, kFlowers, kZigzag, kSparkles };

struct Fill {
  Colour top;
  Colour bottom;
  double y0 = 0;  // where the gradient starts and ends, in canvas pixels
  double y1 = 0;
  Motif motif = Motif::kPlain;
  Colour accent = colours::kWhite;
  double motifSize = 18;

  // A fill from one base colour: a lighter shade at y0 running into the base at y1.
  static Fill Of(const Colour& base, double y0, double y1, Motif motif = Motif::kPlain, const Colour& accent = colours::kWhite,
                 double motifSize = 18) {
    return {base.Lighter(0.28), base, y0, y1, motif, accent, motifSize};
  }
};

}  // namespace artgen
