// The look of a line of lettering: face, size, a gradient fill, an outline and a drop shadow.
#pragma once

#include <string>

#include "Colour.h"

namespace artgen {

struct Lettering {
  std::string family = "DejaVu Sans";
  double size = 48;
  bool bold = true;
  bool italic = false;
  Colour top = colours::kWhite;
  Colour bottom = colours::kWhite;
  Colour outline = colours::kInk;
  double outlineWidth = 0;  // 0: no outline
  Colour shadow = colours::kInk.WithAlpha(0.25);
  double shadowOffset = 0;  // 0: no shadow
  double maxWidth = 0;      // >0: the size shrinks until the line fits
};

}  // namespace artgen
