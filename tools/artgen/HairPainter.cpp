/*
 * Paints a hairstyle from back to front on a canvas that should hold nothing else. Paint lays down
 * the mass behind the head from BackShapes, erases face, neck and torso from it, outlines the
 * cuts, then adds highlights, the fringe and the pieces that hang in front. Erasing and ATOP
 * drawing act on whatever pixels are there, so a body already on the canvas would lose its face
 * and take on hair strands. The style's back value selects parts in both BackShapes and
 * FrontPieces, so the ties placed by one have to match the roots drawn by the other.
 */
#include "HairPainter.h"

#include <cairo.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Figure.h"
#include "Ornament.h"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 3;
constexpr double kCx = Figure::kCx;

struct Shades {
  Colour base, shade, outline, shine;
};

// All four tones come from the style's one colour, so a new hair colour needs no further values.
Shades ShadesOf(const HairStyle& s) { return {s.colour, s.colour.Darker(0.16), s.colour.Darker(0.5), s.colour.Lighter(0.45)}; }

Fill HairFill(const Shades& c, double y0, double y1) { return {c.base.Lighter(0.08), c.shade, y0, y1}; }

// A bumpy cloud: circles along a closed loop of points, for curly hair.
void Curls(Pen& pen, const std::vector<Point>& loop, double radius) {
  for (const Point& p : loop) pen.Circle(p.x, p.y, radius);
}

std::vector<Point> CurlRing(double cx, double cy, double rx, double ry, int count, double from = 0, double to = 2 * kPi) {
  std::vector<Point> out;
  for (int i = 0; i < count; ++i) {
    // Dividing by count leaves out the end angle itself. On a full loop the last point therefore
    // stops one step before the first instead of doubling it; on an open arc the ring ends one
    // step short of `to`.
    const double a = from + (to - from) * i / count;
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return out;
}

// A lock of hair hanging from (x, top) to `bottom`, optionally wavy.
std::vector<TubePoint> Lock(double x, double top, double bottom, double width, double drift, bool wavy) {
  std::vector<TubePoint> out;
  constexpr int kSamples = 30;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = static_cast<double>(i) / kSamples;
    // The wave makes one and a half swings and is zero at both t = 0 and t = 1, so root and tip
    // stay where the caller put them.
    const double wave = wavy ? std::sin(t * kPi * 3) * 9 : 0;
    // This is a half width: a lock of width 34 starts at about 27, swells to about 34 halfway and
    // tapers to about 14 at the tip.
    const double w = width * (0.8 + 0.35 * std::sin(t * kPi * 0.9)) * (1 - 0.55 * t * t);
    out.push_back({{x + drift * t + wave, top + (bottom - top) * t}, w});
  }
  return out;
}

// A scrunchie round a ponytail, bun or braid: puffs of fabric along a ring.
void Band(Pen& pen, double cx, double cy, double rx, double ry, const Colour& colour) {
  std::vector<Pen::Shape> puffs;
  constexpr int kPuffs = 9;
  for (int k = 0; k < kPuffs; ++k) {
    const double a = k * 2 * kPi / kPuffs;
    // The puffs are drawn only later, by Silhouette, so the angle is captured by value. They reach
    // about rx sideways but 1.32 * ry up and down: the top bun's band of 44 by 13 comes to about
    // 43 by 17.
    puffs.push_back([=](Pen& p) { p.Circle(cx + std::cos(a) * rx * 0.8, cy + std::sin(a) * ry * 0.7, ry * 0.62); });
  }
  pen.Silhouette(puffs, {colour.Lighter(0.3), colour, cy - ry, cy + ry}, colour.Darker(0.4), 2.5);
  pen.Ellipse(cx - rx * 0.35, cy - ry * 0.35, rx * 0.25, ry * 0.2);
  pen.Fill(colours::kWhite.WithAlpha(0.55));
}

// The hair cap over the skull, the base of every style.
void Cap(Pen& pen, double grow) { pen.Ellipse(kCx, 222, 126 + grow, 120 + grow * 0.8); }

// The cap of hair pulled back into ponytails, buns or braids: it stops above the ears.
void TightCap(Pen& pen) {
  cairo_t* cr = pen.Cr();
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kCx, 222);
  cairo_scale(cr, 130, 124);
  // Running backwards from 0.5 takes the arc over the top of the head; cairo_arc would draw the
  // part below instead. Both ends lie at 222 + 124 * sin(0.5), about y = 281, and closing the path
  // joins them with a straight edge. The restore drops the scale but keeps the path.
  cairo_arc_negative(cr, 0, 0, 1, 0.5, kPi - 0.5);
  cairo_restore(cr);
  cairo_close_path(cr);
}

// Everything behind and around the head; drawn before the face is cut free.
std::vector<Pen::Shape> BackShapes(const HairStyle& s) {
  // The shapes are closures that run after this function has returned, so they must capture `side`
  // by value.
  std::vector<Pen::Shape> parts;
  switch (s.back) {
    case HairBack::kBob:
      parts.push_back([](Pen& p) {
        cairo_t* cr = p.Cr();
        cairo_new_sub_path(cr);
        // The outline is written in absolute x values that mirror about 300, such as 160 and 440,
        // so it does not follow a change of kCx.
        cairo_move_to(cr, kCx, 90);
        cairo_curve_to(cr, 384, 90, 440, 150, 440, 240);
        cairo_line_to(cr, 440, 338);
        cairo_curve_to(cr, 440, 376, 412, 384, 390, 372);
        cairo_curve_to(cr, 340, 388, 260, 388, 210, 372);
        cairo_curve_to(cr, 188, 384, 160, 376, 160, 338);
        cairo_line_to(cr, 160, 240);
        cairo_curve_to(cr, 160, 150, 216, 90, kCx, 90);
        cairo_close_path(cr);
      });
      break;
    case HairBack::kLongStraight:
    case HairBack::kLongWavy:
      // This panel ends at y = 446; the longer locks over the shoulders come from FrontPieces,
      // since Paint erases the torso area.
      parts.push_back([](Pen& p) { p.RoundedRect(160, 96, 280, 350, 110); });
      parts.push_back([](Pen& p) { Cap(p, 10); });
      break;
    case HairBack::kCurlyLong:
      parts.push_back([](Pen& p) {
        // The circles sit at most about 46 apart and have a radius of 40, so they overlap into a
        // closed bumpy rim. The ellipse fills the hollow middle.
        Curls(p, CurlRing(kCx, 250, 150, 190, 26, -kPi, kPi), 40);
        p.Ellipse(kCx, 260, 150, 190);
      });
      break;
    case HairBack::kPonytail:
      // The root at (404, 150) is also where FrontPieces puts the band, so move both together.
      parts.push_back([](Pen& p) { p.Tube(Lock(404, 150, 520, 40, 70, true), true, true); });
      parts.push_back([](Pen& p) { TightCap(p); });
      break;
    case HairBack::kPigtails:
      for (int side : {-1, 1}) {
        parts.push_back([side](Pen& p) {
          std::vector<TubePoint> bunch;
          for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            // The bunch is 8 in half width at the tie, about 36 halfway and about 23 at the tip.
            // std::min holds the sine at its final value from t = 0.625 on, so that only the last
            // factor thins the end. The ripple is not multiplied by side, so both bunches sway the
            // same way.
            bunch.push_back({{kCx + side * (136 + 48 * std::sin(t * kPi * 0.7)) + std::sin(t * kPi * 3) * 6, 236 + 250 * t},
                             8 + 40 * std::sin(std::min(1.0, t * 1.6) * kPi * 0.62) * (1 - 0.6 * t)});
          }
          p.Tube(bunch, true, true);
        });
      }
      parts.push_back([](Pen& p) { TightCap(p); });
      break;
    case HairBack::kCurlyPuffs:
      for (int side : {-1, 1}) {
        parts.push_back([side](Pen& p) {
          Curls(p, CurlRing(kCx + side * 118, 122, 52, 48, 11), 24);
          p.Circle(kCx + side * 118, 122, 58);
        });
      }
      parts.push_back([](Pen& p) {
        // The angles from -pi + 0.3 to -0.3 pass over the top of the head, so the curls follow the
        // hairline above and leave the sides to the cap.
        Curls(p, CurlRing(kCx, 222, 124, 118, 22, -kPi + 0.3, -0.3), 18);
        TightCap(p);
      });
      break;
    case HairBack::kTopBun:
      parts.push_back([](Pen& p) { p.Circle(kCx, 78, 54); });
      parts.push_back([](Pen& p) { TightCap(p); });
      break;
    case HairBack::kSpaceBuns:
      for (int side : {-1, 1}) parts.push_back([side](Pen& p) { p.Circle(kCx + side * 98, 104, 48); });
      parts.push_back([](Pen& p) { TightCap(p); });
      break;
    case HairBack::kPixie:
      parts.push_back([](Pen& p) {
        p.Ellipse(kCx, 208, 128, 106);
        p.Polygon({{176, 220}, {204, 226}, {190, 300}});
        p.Polygon({{424, 220}, {396, 226}, {410, 300}});
      });
      break;
    case HairBack::kBraids:
    // Only the cap belongs behind the head here; the braids and the side ponytail are drawn whole
    // by FrontPieces.
    case HairBack::kSidePony: parts.push_back([](Pen& p) { TightCap(p); }); break;
  }
  return parts;
}

// Locks, braids and ponytails that fall in front of the shoulders.
void FrontPieces(Pen& pen, const HairStyle& s, const Shades& c) {
  switch (s.back) {
    case HairBack::kLongStraight:
    case HairBack::kLongWavy: {
      const bool wavy = s.back == HairBack::kLongWavy;
      const double bottom = wavy ? 640 : 610;
      for (int side : {-1, 1}) {
        // The lambda refers to locals of this loop, so it may only be used while this call runs.
        pen.Silhouette({[&](Pen& p) { p.Tube(Lock(kCx + side * 112, 206, bottom, 34, side * 8, wavy), true, true); }},
                       HairFill(c, 200, bottom), c.outline, kLine);
        cairo_new_path(pen.Cr());
        for (int k : {-1, 1}) {
          // Only the centre line of this lock is used, as a strand 10 to either side of the
          // middle; the width of 1 plays no part. Lock returns 31 points, so front() has one to
          // give.
          const auto lock = Lock(kCx + side * 112 + k * 10, 260, bottom - 40, 1, side * 8, wavy);
          cairo_move_to(pen.Cr(), lock.front().at.x, lock.front().at.y);
          for (const auto& tp : lock) cairo_line_to(pen.Cr(), tp.at.x, tp.at.y);
        }
        pen.Stroke(c.outline.WithAlpha(0.35), 2.5);
      }
      break;
    }
    case HairBack::kCurlyLong:
      for (int side : {-1, 1}) {
        pen.Silhouette({[side](Pen& p) {
                         for (int i = 0; i < 8; ++i) {
                           // Eight circles run from y = 250 to 516 while the radius shrinks from
                           // 34 to 23.5. Even the last two, with radii of 25 and 23.5, overlap at
                           // a spacing of 38, so the lock has no gaps.
                           p.Circle(kCx + side * (116 + 6 * std::sin(i * 1.7)), 250 + i * 38, 34 - i * 1.5);
                         }
                       }},
                       HairFill(c, 240, 560), c.outline, kLine);
      }
      break;
    case HairBack::kBraids:
      for (int side : {-1, 1}) {
        std::vector<Pen::Shape> links;
        for (int i = 0; i < 9; ++i) {
          const double y = 300 + i * 33;
          const double x = kCx + side * (112 + i * 1.5);
          const double w = 28 - i * 1.2;
          // The links are 33 apart and 42 high, so each overlaps the next by 9, and shifting them
          // 4 left and right in turn gives the plaited look. The values are captured by copy
          // because the shapes are used after this loop ends.
          links.push_back([x, y, w, i](Pen& p) { p.Ellipse(x + ((i % 2 != 0) ? 4 : -4), y, w, 21); });
        }
        links.push_back([side](Pen& p) { p.Tube(Lock(kCx + side * 114, 592, 640, 16, side * 4, false), true, true); });
        pen.Silhouette(links, HairFill(c, 290, 640), c.outline, kLine);
        // The band goes on last to cover the join at y = 592, where the loose tuft begins.
        Band(pen, kCx + side * 114, 592, 20, 10, s.tie);
      }
      break;
    case HairBack::kSidePony:
      pen.Silhouette({[](Pen& p) { p.Tube(Lock(190, 300, 620, 38, -6, true), true, true); }}, HairFill(c, 300, 620), c.outline, kLine);
      Band(pen, 192, 318, 26, 13, s.tie);
      break;
    case HairBack::kPigtails:
      for (int side : {-1, 1}) Ornament::Bow(pen, kCx + side * 130, 238, 30, s.tie, false);
      break;
    case HairBack::kPonytail: Band(pen, 404, 150, 22, 14, s.tie); break;
    // The bands for buns cross the lower part of the bun: this one is centred on y = 122, and the
    // bun, at 78 with a radius of 54, reaches down to 132.
    case HairBack::kTopBun: Band(pen, kCx, 122, 44, 13, s.tie); break;
    case HairBack::kSpaceBuns:
      for (int side : {-1, 1}) Band(pen, kCx + side * 92, 140, 30, 11, s.tie);
      break;
    case HairBack::kCurlyPuffs:
      for (int side : {-1, 1}) Band(pen, kCx + side * 96, 152, 22, 12, s.tie);
      break;
    case HairBack::kBob:
    case HairBack::kPixie: break;
  }
}

// A fringe piece: the open lower edge (stroked as the hairline) and how it closes upwards.
void PaintFringe(Pen& pen, const HairStyle& s, const Shades& c) {
  cairo_t* cr = pen.Cr();
  // Each edge is kept as a function because it is traced twice: once closed into an area for the
  // fill, once on its own for the stroke. Stroking the closed path would also outline its sides
  // and top.
  std::vector<std::function<void()>> edges;
  switch (s.fringe) {
    case Fringe::kStraight:
      edges.push_back([cr] {
        cairo_move_to(cr, 178, 250);
        cairo_curve_to(cr, 182, 226, 188, 206, 196, 194);
        const double xs[] = {196, 238, 280, 320, 362, 404};
        for (int i = 0; i + 1 < 6; ++i) {
          // Each scallop hangs from y = 194 with its control points at 206, so its lowest point is
          // 194 + 0.75 * 12 = 203.
          cairo_curve_to(cr, xs[i] + 10, 206, xs[i + 1] - 10, 206, xs[i + 1], 194);
        }
        cairo_curve_to(cr, 412, 206, 418, 226, 422, 250);
      });
      break;
    case Fringe::kSideSwept:
      edges.push_back([cr] {
        cairo_move_to(cr, 424, 236);
        cairo_curve_to(cr, 404, 196, 340, 180, 290, 200);
        cairo_curve_to(cr, 238, 220, 202, 250, 180, 294);
      });
      break;
    case Fringe::kMiddlePart:
      for (int side : {-1, 1}) {
        // The parting needs two separate edges, each starting 2 from the centre and falling to its
        // own side, so the loop below fills and strokes them one by one.
        edges.push_back([cr, side] {
          cairo_move_to(cr, kCx + side * 2, 118);
          cairo_curve_to(cr, kCx + side * 60, 128, kCx + side * 104, 190, kCx + side * 108, 330);
        });
      }
      break;
    case Fringe::kCurly:
      edges.push_back([cr] {
        cairo_move_to(cr, 180, 246);
        for (int i = 0; i < 7; ++i) {
          const double x0 = 188 + i * 32;
          cairo_curve_to(cr, x0, 176 + ((i % 2 != 0) ? 10 : 0), x0 + 32, 176 + ((i % 2 != 0) ? 10 : 0), x0 + 32, 196);
        }
        cairo_line_to(cr, 420, 246);
      });
      break;
    case Fringe::kWispy:
      edges.push_back([cr] {
        cairo_move_to(cr, 180, 250);
        cairo_line_to(cr, 206, 196);
        const double tips[][2] = {{226, 214}, {248, 184}, {276, 220}, {300, 186}, {330, 218}, {356, 184}, {382, 212}, {400, 190}};
        for (const auto& t : tips) cairo_line_to(cr, t[0], t[1]);
        cairo_line_to(cr, 420, 250);
      });
      break;
  }
  for (std::size_t i = 0; i < edges.size(); ++i) {
    // fill between the hairline and the top of the head, kept inside the head's outline
    cairo_save(cr);
    cairo_new_path(cr);
    Figure::Face(pen, 16);
    cairo_clip(cr);
    cairo_new_path(cr);
    edges[i]();
    double x, y;
    cairo_get_current_point(cr, &x, &y);
    cairo_path_t* path = cairo_copy_path(cr);
    // The first element of a Cairo path is a header and the second its point, so data[1] is where
    // the edge began. The start needs its own height because it can differ from the end: the
    // side-swept edge runs from 236 to 294. The end height stands in if the copy came back empty.
    const double startY = path->num_data > 1 ? path->data[1].point.y : y;
    cairo_path_destroy(path);
    // close the piece through the space above the head, on the side where the edge ends first
    const double side = x < kCx ? -1 : 1;
    // The straight fringe ends at x = 422, right of the centre, so side is 1: the path goes out to
    // kCx + 150 at y = 250, up to 80, across to kCx - 150, down to the start height of 250 and
    // back to the start. These corners may lie outside the head, since the clip cuts the fill.
    cairo_line_to(cr, kCx + side * 150, y);
    cairo_line_to(cr, kCx + side * 150, 80);
    cairo_line_to(cr, kCx - side * 150, 80);
    cairo_line_to(cr, kCx - side * 150, startY);
    cairo_close_path(cr);
    pen.FillGradient(c.base.Lighter(0.12), c.base, 100, 230);
    cairo_restore(cr);
    cairo_new_path(cr);
    edges[i]();
    pen.Stroke(c.outline, kLine * 1.6);
  }
  // a few strands through the fringe, only where there is hair
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_new_path(cr);
  for (int k = 0; k < 3; ++k) {
    const double x = 246 + k * 52;
    cairo_move_to(cr, x, 126);
    cairo_curve_to(cr, x - 6, 150, x - 12, 160, x - 14, 176);
  }
  pen.Stroke(c.outline.WithAlpha(0.3), 2.5);
  cairo_restore(cr);
}

void Shine(Pen& pen, const Shades& c) {
  cairo_t* cr = pen.Cr();
  cairo_save(cr);
  // ATOP paints only where there are pixels already, so the streaks stay on the hair and off the
  // erased face.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_new_path(cr);
  // Both arcs lie left of the top of the head, which is at about -1.57: first a long streak of
  // about 67, then a short one of about 20 nearer the top.
  cairo_arc(cr, kCx, 236, 112, -2.55, -1.95);
  pen.Stroke(c.shine.WithAlpha(0.85), 12);
  cairo_arc(cr, kCx, 236, 112, -1.8, -1.62);
  pen.Stroke(c.shine.WithAlpha(0.85), 12);
  cairo_restore(cr);
}

}  // namespace

void HairPainter::Paint(Pen& pen, const HairStyle& style) {
  cairo_t* cr = pen.Cr();
  const Shades c = ShadesOf(style);
  pen.Silhouette(BackShapes(style), HairFill(c, 80, 450), c.outline, kLine);

  // Free the face, neck and body: hair behind them must not show through.
  const double windowTop = style.fringe == Fringe::kMiddlePart ? 116 : 150;
  cairo_save(cr);
  // CLEAR makes the covered pixels transparent whatever the colour. The clip keeps the hair above
  // windowTop, and the restore ends it before neck and torso are erased.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 0, windowTop, Figure::kWidth, Figure::kHeight);
  cairo_clip(cr);
  cairo_new_path(cr);
  Figure::Face(pen, -1);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  Figure::Neck(pen);
  cairo_fill(cr);
  Figure::Torso(pen, 0, Figure::kHeight);
  cairo_fill(cr);
  // the cut edges get the hair's outline where hair remains
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  // The stroke is 4.8 wide and centred on the cut, but its inner half falls on erased pixels,
  // where ATOP draws nothing, so about 2.4 remains on the hair. Lines of one shape inside another
  // vanish the same way. Starting 20 below windowTop keeps the outline away from the upper end of
  // the cut.
  cairo_rectangle(cr, 0, windowTop + 20, Figure::kWidth, Figure::kHeight);
  cairo_clip(cr);
  cairo_new_path(cr);
  Figure::Face(pen, -1);
  Figure::Neck(pen);
  Figure::Torso(pen, 0, Figure::kHeight);
  pen.Stroke(c.outline, kLine * 1.6);
  cairo_restore(cr);

  // The highlights come before the fringe, whose fill therefore covers any part of them that it
  // reaches.
  Shine(pen, c);
  PaintFringe(pen, style, c);
  // These pieces must come after the erasing, because they hang over the neck and torso area and
  // would be cut away with the rest.
  FrontPieces(pen, style, c);
}

}  // namespace artgen
