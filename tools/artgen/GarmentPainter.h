// Paints the garments cut to the torso: dresses (bodice and skirt, covering where a blouse and a
// skirt sit), blouses with their sleeves over the arms, and skirts. Item numbers run 1..10; each
// item has its own cut, colour and print.
#pragma once

#include "Pen.h"

namespace artgen {

class GarmentPainter {
 public:
  static void Dress(Pen& pen, int item);
  static void Blouse(Pen& pen, int item);
  static void Skirt(Pen& pen, int item);
};

}  // namespace artgen
