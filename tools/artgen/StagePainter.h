// Paints the podium the girl is photographed on: six backdrops (walls), six floors, six stage
// lighting overlays and five confetti overlays. All share one canvas (kWidth x kHeight) so they
// stack exactly when drawn in the same rectangle; floors, lights and confetti are transparent
// where the layers below should show.
#pragma once

#include "Pen.h"

namespace artgen {

class StagePainter {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1300;
  static constexpr double kFloorTop = 900;  // where the floor meets the backdrop

  static void Walls(Pen& pen, int value);     // 0..5
  static void Floor(Pen& pen, int value);     // 0..5
  static void Lights(Pen& pen, int value);    // 0..5
  static void Confetti(Pen& pen, int value);  // 1..5
};

}  // namespace artgen
