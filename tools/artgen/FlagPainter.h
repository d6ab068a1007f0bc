// The flags on the settings' language choice, 3:2 with rounded corners. A flag stands for a language
// here, not a country: each is the plain form of the flag a player of that language knows best.
#pragma once
#include <string>

#include "Canvas.h"

namespace artgen {

class FlagPainter {
 public:
  // The codes FlagPainter knows, in the game's order.
  static const char* const kCodes[12];
  static void Paint(Canvas& canvas, const std::string& code);
};

}  // namespace artgen
