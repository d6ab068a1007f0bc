// The shared pose of every girl: one canvas size and one set of landmarks (head, eyes, torso,
// limbs, hands, feet) that the body, eyelids, hair and every worn item are drawn against, so
// the layers stack exactly when the game draws them in the same rectangle.
#pragma once

#include <vector>

#include "Geometry.h"
#include "Pen.h"

namespace artgen {

class Figure {
 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 1100;
  static constexpr double kCx = 300;

  // Face.
  static constexpr double kFaceTop = 112;
  static constexpr double kFaceMid = 238;  // widest, at the temples
  static constexpr double kChin = 364;
  static constexpr double kFaceHalf = 116;
  static constexpr double kEyeY = 264;
  static constexpr double kEyeDx = 50;  // eyes sit at kCx -/+ kEyeDx
  static constexpr double kBrowY = 214;
  static constexpr double kNoseY = 302;
  static constexpr double kMouthY = 330;

  // Body.
  static constexpr double kNeckHalf = 25;
  static constexpr double kShoulderY = 432;
  static constexpr double kChestY = 480;
  static constexpr double kWaistY = 570;
  static constexpr double kHipY = 650;
  static constexpr double kCrotchY = 705;
  static constexpr double kKneeY = 840;
  static constexpr double kAnkleY = 1000;
  static constexpr double kSoleY = 1058;

  // side is -1 for the girl's limb on the left of the canvas and +1 for the right one.
  static double LegX(int side) { return kCx + side * 38; }

  // Spine samples of a leg or an arm between two fractions of its length (0 = hip or shoulder,
  // 0.5 = knee or elbow, 1 = ankle or wrist), widened by `extra` pixels on each side.
  static std::vector<TubePoint> Leg(int side, double from, double to, double extra);
  static std::vector<TubePoint> Arm(int side, double from, double to, double extra);
  static Point Hand(int side) { return {kCx + side * 130, 734}; }
  static constexpr double kHandRadius = 22;

  // Half the width of the torso at height y (shoulders to crotch), for cutting garments to it.
  static double TorsoHalf(double y);
  // Adds line segments down (y0 < y1) or up (y0 > y1) one flank of the torso, `extra` outside it.
  static void TorsoFlank(Pen& pen, int side, double y0, double y1, double extra);

  // Closed paths of the body parts, grown outwards by `extra` pixels (clothes use a few).
  static void Face(Pen& pen, double extra = 0);
  static void Neck(Pen& pen, double extra = 0);
  static void Torso(Pen& pen, double extra = 0, double bottom = kCrotchY);
  static void Foot(Pen& pen, int side, double extra = 0);
  static void HandShape(Pen& pen, int side, double extra = 0);
};

}  // namespace artgen
