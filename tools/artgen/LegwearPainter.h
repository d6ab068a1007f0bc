// Paints what goes on the legs and feet: trousers, shorts, tights and socks, and shoes. Item
// numbers run 1..10; each has its own cut, colour and print.
#pragma once

#include "Pen.h"

namespace artgen {

class LegwearPainter {
 public:
  static void Trousers(Pen& pen, int item);
  static void Shorts(Pen& pen, int item);
  static void Tights(Pen& pen, int item);
  static void Shoes(Pen& pen, int item);
};

}  // namespace artgen
