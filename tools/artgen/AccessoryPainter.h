// Paints the accessories: bags held in the girl's hand, necklaces over the collar and crowns,
// tiaras and headbands on top of the hair. Item numbers run 1..10.
#pragma once

#include "Pen.h"

namespace artgen {

class AccessoryPainter {
 public:
  static void Bag(Pen& pen, int item);
  static void Necklace(Pen& pen, int item);
  static void Crown(Pen& pen, int item);
};

}  // namespace artgen
