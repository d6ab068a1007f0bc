// Draws a button pictogram centred at (cx, cy) within a square of `size`, in one colour with a
// soft darker outline, so every button of the game speaks the same picture language.
#pragma once

#include "Colour.h"
#include "Icon.h"
#include "Pen.h"

namespace artgen {

class IconPainter {
 public:
  static void Paint(Pen& pen, Icon icon, double cx, double cy, double size, const Colour& colour, const Colour& outline);
};

}  // namespace artgen
