// One of the five girls: her name as the resource names spell it, her looks (skin, eyes, face,
// own hair) and her own colour, which her name plate and speech bubble wear.
#pragma once

#include <string>

#include "Colour.h"
#include "HairStyle.h"

namespace artgen {

enum class Mouth { kSmile, kOpenSmile, kGrin, kSmallSmile };

struct Girl {
  std::string name;
  Colour skin;
  Colour eyes;
  double eyeHeight = 30;  // vertical radius of the eye; smaller reads as almond-shaped
  Mouth mouth = Mouth::kSmile;
  bool freckles = false;
  HairStyle hair;
  Colour brows;
  Colour lips;
  Colour favourite;  // her own colour on the name plate and bubble
};

}  // namespace artgen
