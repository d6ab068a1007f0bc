// Paints a girl's own layers on the shared canvas: her body in a plain vest and shorts with her
// face, her arms and hands (a separate layer that goes over skirts and bags), and the eyelid
// frames the blink and wink animation lays over her open eyes.
#pragma once

#include "Girl.h"
#include "Pen.h"

namespace artgen {

enum class Eyelids { kHalfClosed, kClosed, kWink };

class GirlPainter {
 public:
  static void Body(Pen& pen, const Girl& girl);
  static void Arms(Pen& pen, const Girl& girl);
  static void Lids(Pen& pen, const Girl& girl, Eyelids frame);
  // A featureless head and neck in a neutral tone, for showing a hairstyle on its own.
  static void Mannequin(Pen& pen);
};

}  // namespace artgen
