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
  // A band round the torso from y to y + h (waistbands of skirts, dresses and trousers).
  static void Waistband(Pen& pen, double y, double h, const Colour& colour, double extra = 8);
};

}  // namespace artgen
