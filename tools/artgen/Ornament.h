// Small decorations several painters share, so a bow, a flower, a cloud or a curtain looks the
// same on a dress, a crown, a backdrop and a screen.
#pragma once

#include "Colour.h"
#include "Pen.h"

namespace artgen {

class Ornament {
 public:
  // A bow knotted at (cx, cy), `size` wide per loop; with tails when `tails` is set.
  static void Bow(Pen& pen, double cx, double cy, double size, const Colour& colour, bool tails);
  // A five-petal flower; `outline` alpha 0 draws it without an outline.
  static void Flower(Pen& pen, double cx, double cy, double size, const Colour& petal, const Colour& centre, const Colour& outline);
  // A fluffy cloud whose left puff sits at (x, y); scale 1 is about 180 px wide.
  static void Cloud(Pen& pen, double x, double y, double scale, const Colour& colour);
  // A gathered stage curtain hanging on the left (side -1) or right (+1) edge of a w x h area.
  // `tieBack`: the golden tie-back at the curtain's waist (off where a control stands over it).
  static void Curtain(Pen& pen, int side, double w, double h, const Colour& colour, bool tieBack = true);
};

}  // namespace artgen
