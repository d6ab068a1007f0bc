/*
 * Turns the landmark numbers of the pose into geometry: sampled spines for legs and arms, a width
 * profile of the torso, and closed outlines for the body parts. The outline functions only leave a
 * path on the pen, and the caller strokes or fills it. The torso is described twice, as a table of
 * half widths that garments are cut to and as a curve for the body, and the two have to agree.
 */
#include "Figure.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace artgen {
namespace {

// A quadratic curve through three landmarks, sampled evenly, with widths interpolated the same
// way, so limbs bend smoothly at the knee and elbow.
std::vector<TubePoint> Limb(Point a, Point b, Point c, double wa, double wb, double wc, double from, double to, double extra) {
  // A quadratic curve misses its control point, so the control is pushed out until the curve meets
  // b at t = 0.5. Widths work alike: a leg's 42, 26 and 15 give a control of 23.5, and 10.5 +
  // 11.75 + 3.75 = 26 at the knee.
  const Point control{2 * b.x - (a.x + c.x) / 2, 2 * b.y - (a.y + c.y) / 2};
  const double wControl = 2 * wb - (wa + wc) / 2;
  std::vector<TubePoint> out;
  constexpr int kSamples = 28;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = from + (to - from) * i / kSamples;
    const double u = 1 - t;
    out.push_back({{u * u * a.x + 2 * u * t * control.x + t * t * c.x, u * u * a.y + 2 * u * t * control.y + t * t * c.y},
                   u * u * wa + 2 * u * t * wControl + t * t * wc + extra});
  }
  return out;
}

}  // namespace

std::vector<TubePoint> Figure::Leg(int side, double from, double to, double extra) {
  const double x = LegX(side);
  return Limb({x, kHipY}, {x + side * 2, kKneeY}, {x + side * 4, kAnkleY}, 42, 26, 15, from, to, extra);
}

std::vector<TubePoint> Figure::Arm(int side, double from, double to, double extra) {
  return Limb({kCx + side * 84, 452}, {kCx + side * 110, 596}, {kCx + side * 126, 708}, 21, 15, 12, from, to, extra);
}

double Figure::TorsoHalf(double y) {
  static constexpr double kTable[][2] = {{414, 60}, {420, 84}, {436, 90}, {448, 92}, {474, 94}, {500, 82}, {528, 72},
                                         {552, 64}, {570, 60}, {590, 62}, {614, 70}, {638, 79}, {660, 82}, {705, 80}};
  // Heights outside the table take its end values, 60 above 414 and 80 below 705, so a skirt may
  // ask for a width far down the legs.
  if (y <= kTable[0][0]) return kTable[0][1];
  for (std::size_t i = 1; i < std::size(kTable); ++i) {
    if (y <= kTable[i][0]) {
      const double t = (y - kTable[i - 1][0]) / (kTable[i][0] - kTable[i - 1][0]);
      const double s = t * t * (3 - 2 * t);  // ease between landmarks so flanks stay smooth
      // Half linear, half eased, because easing alone would turn the flank upright at each
      // landmark. For y = 480.5, t is 0.25 and s is 0.156, giving 94 - 12 * 0.203, about 91.6.
      return kTable[i - 1][1] + (kTable[i][1] - kTable[i - 1][1]) * (0.5 * t + 0.5 * s);
    }
  }
  return kTable[std::size(kTable) - 1][1];
}

void Figure::TorsoFlank(Pen& pen, int side, double y0, double y1, double extra) {
  // The points continue the current path and include both ends, about 5 pixels apart: 466 to 584
  // takes 23 steps.
  const int steps = std::max(2, static_cast<int>(std::abs(y1 - y0) / 5));
  for (int i = 0; i <= steps; ++i) {
    const double y = y0 + (y1 - y0) * i / steps;
    cairo_line_to(pen.Cr(), kCx + side * (TorsoHalf(y) + extra), y);
  }
}

void Figure::Face(Pen& pen, double e) {
  cairo_t* cr = pen.Cr();
  const double l = kCx - kFaceHalf - e, r = kCx + kFaceHalf + e, top = kFaceTop - e, chin = kChin + e;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, l, kFaceMid);
  cairo_curve_to(cr, l, 168, 236, top, kCx, top);
  cairo_curve_to(cr, 364, top, r, 168, r, kFaceMid);
  cairo_curve_to(cr, r, 322, 362, chin, kCx, chin);
  cairo_curve_to(cr, 238, chin, l, 322, l, kFaceMid);
  cairo_close_path(cr);
}

void Figure::Neck(Pen& pen, double e) { pen.RoundedRect(kCx - kNeckHalf - e, 330, 2 * (kNeckHalf + e), 110, 8); }

void Figure::Torso(Pen& pen, double e, double bottom) {
  cairo_t* cr = pen.Cr();
  auto side = [&](int s) {
    // from the neck base out over the shoulder and down the flank to the hip
    return std::vector<Point>{{kCx + s * 26, 414},
                              {kCx + s * 52, 418 - e * 0.5},
                              {kCx + s * (84 + e), 420 - e * 0.5},
                              {kCx + s * (92 + e), 448},
                              {kCx + s * (94 + e), 474},
                              {kCx + s * (80 + e), 500},
                              {kCx + s * (72 + e), 528},
                              {kCx + s * (64 + e), 552},
                              {kCx + s * (60 + e), kWaistY},
                              {kCx + s * (62 + e), 590},
                              {kCx + s * (70 + e), 614},
                              {kCx + s * (80 + e), 638},
                              {kCx + s * (82 + e), kHipY + 10}};
  };
  // Points 0, 3, 6, 9 and 12 lie on the outline; the rest are control points. The widths at 448,
  // 528, 590 and 660 are those of TorsoHalf's table, so change both together or garments part from
  // the body. The right side is walked backwards to keep one continuous outline.
  const auto left = side(-1), right = side(1);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, left[0].x, left[0].y);
  cairo_curve_to(cr, left[1].x, left[1].y, left[2].x, left[2].y, left[3].x, left[3].y);
  cairo_curve_to(cr, left[4].x, left[4].y, left[5].x, left[5].y, left[6].x, left[6].y);
  cairo_curve_to(cr, left[7].x, left[7].y, left[8].x, left[8].y, left[9].x, left[9].y);
  cairo_curve_to(cr, left[10].x, left[10].y, left[11].x, left[11].y, left[12].x, left[12].y);
  cairo_line_to(cr, kCx - 80 - e, bottom);
  cairo_line_to(cr, kCx + 80 + e, bottom);
  cairo_line_to(cr, right[12].x, right[12].y);
  cairo_curve_to(cr, right[11].x, right[11].y, right[10].x, right[10].y, right[9].x, right[9].y);
  cairo_curve_to(cr, right[8].x, right[8].y, right[7].x, right[7].y, right[6].x, right[6].y);
  cairo_curve_to(cr, right[5].x, right[5].y, right[4].x, right[4].y, right[3].x, right[3].y);
  cairo_curve_to(cr, right[2].x, right[2].y, right[1].x, right[1].y, right[0].x, right[0].y);
  cairo_close_path(cr);
}

void Figure::Foot(Pen& pen, int side, double e) {
  cairo_t* cr = pen.Cr();
  const double x = LegX(side) + side * 5;
  cairo_new_sub_path(cr);
  // Starts 6 pixels above the ankle so that the foot overlaps the end of the leg.
  cairo_move_to(cr, x - 15 - e, kAnkleY - 6);
  cairo_curve_to(cr, x - 18 - e, 1024, x - 26 - e, 1036, x - 25 - e, 1046);
  cairo_curve_to(cr, x - 24 - e, kSoleY + e, x + 24 + e, kSoleY + e, x + 25 + e, 1046);
  cairo_curve_to(cr, x + 26 + e, 1036, x + 18 + e, 1024, x + 15 + e, kAnkleY - 6);
  cairo_close_path(cr);
}

void Figure::HandShape(Pen& pen, int side, double e) {
  const Point h = Hand(side);
  pen.Ellipse(h.x, h.y, kHandRadius - 2 + e, kHandRadius + 2 + e);
  // the thumb, on the side facing the body
  pen.Ellipse(h.x - side * 16, h.y - 8, 8 + e, 12 + e);
}

}  // namespace artgen
