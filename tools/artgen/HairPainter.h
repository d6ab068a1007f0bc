// Paints a hairstyle on the girls' shared canvas: the hair around and behind the head (kept off
// the face, neck and body), front locks, braids and ponytails, the fringe, shine and ties.
// Hair is the second-topmost layer, so everything it draws must make sense over clothes.
#pragma once

#include "HairStyle.h"
#include "Pen.h"

namespace artgen {

class HairPainter {
 public:
  static void Paint(Pen& pen, const HairStyle& style);
};

}  // namespace artgen
