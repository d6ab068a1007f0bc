// Small value types shared by the painters: points, pixel rectangles and the samples of a tube
// (a limb or sleeve drawn as a spine with a half width at every point).
#pragma once

namespace artgen {

struct Point {
  double x = 0;
  double y = 0;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct TubePoint {
  Point at;
  double halfWidth = 0;
};

}  // namespace artgen
