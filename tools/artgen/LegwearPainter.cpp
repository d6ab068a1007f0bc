/*
 * Paints trousers, shorts, tights, socks and shoes over the shared figure, whose leg, torso and
 * foot geometry sets most of the outlines. Item numbers count from 1 and pick a row from a ten-row
 * design table. Trousers and Shorts pass their row to Legwear, while Tights and Shoes do their own
 * painting. The painters share one order: collect the parts as shape callbacks, draw them as one
 * silhouette, then lay seams, bands and ornaments on top. Each part is mirrored through side,
 * which is -1 or 1.
 */
#include "LegwearPainter.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "Figure.h"
#include "GarmentPainter.h"

namespace artgen {
namespace {

constexpr double kCx = Figure::kCx;
constexpr double kLine = 3;

Colour Outline(const Colour& c) { return c.Darker(0.45); }

// One trouser leg: the leg's tube from the hip down to `length`, `extra` wider, flaring by
// `flare` pixels towards the hem.
std::vector<TubePoint> TrouserLeg(int side, double length, double extra, double flare) {
  auto spine = Figure::Leg(side, 0, length, extra);
  // t runs from 0 at the hip to 1 at the hem, so the spine needs at least two points for the
  // division.
  for (std::size_t i = 0; i < spine.size(); ++i) {
    const double t = static_cast<double>(i) / (spine.size() - 1);
    // Squaring t keeps the thigh close to the leg and opens the hem. With a flare of 34, the half
    // width grows by 8.5 halfway down and by the full 34 at the end; a negative flare narrows the
    // leg instead.
    spine[i].halfWidth += flare * t * t;
    spine[i].at.x += side * flare * 0.3 * t * t;  // flares open outwards
  }
  return spine;
}

// The seat: the torso from the waistband down to the crotch.
void Seat(Pen& pen, double top, double extra) {
  cairo_t* cr = pen.Cr();
  // This adds to the path instead of clearing it, so the seat can be combined with other shapes by
  // whoever calls it.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx - Figure::TorsoHalf(top) - extra, top);
  cairo_line_to(cr, kCx + Figure::TorsoHalf(top) + extra, top);
  // The right flank is followed downwards and the left one back up, with the two heights swapped,
  // so the outline is one continuous loop. Between them it dips to a point 16 below the crotch on
  // the centre line.
  Figure::TorsoFlank(pen, 1, top, Figure::kCrotchY, extra);
  cairo_line_to(cr, kCx, Figure::kCrotchY + 16);
  Figure::TorsoFlank(pen, -1, Figure::kCrotchY, top, extra);
  cairo_close_path(cr);
}

// Colours the end of a leg by rebuilding it with TrouserLeg and keeping the last three spine
// points. The band therefore follows the flare, and its height depends on how closely the spine is
// sampled. The spine must have at least three points.
void Cuff(Pen& pen, int side, double length, double extra, double flare, const Colour& colour) {
  auto hem = TrouserLeg(side, length, extra, flare);
  const std::vector<TubePoint> band(hem.end() - 3, hem.end());
  pen.Tube(band, false, false);
  pen.Stroke(Outline(colour), kLine * 1.4, true);
  pen.Fill(colour);
}

void Pocket(Pen& pen, int side, const Colour& colour, const Colour& line) {
  cairo_t* cr = pen.Cr();
  cairo_new_path(cr);
  // The height is fixed and not derived from the waistband, so it has to be revisited if the tops
  // of 554 and 560 passed in by Trousers and Shorts change.
  cairo_move_to(cr, kCx + side * 30, 590);
  cairo_curve_to(cr, kCx + side * 36, 624, kCx + side * 62, 628, kCx + side * 76, 612);
  pen.Stroke(line, 3);
  (void)colour;
}

// One row of the trouser or shorts table. extra widens the leg evenly in pixels, while flare acts
// mainly towards the hem.
struct LegDesign {
  double length;  // leg fraction the hem reaches
  double extra;
  double flare;
  std::uint32_t colour;
  std::uint32_t accent;
  Motif motif;
  // Picks the case in Legwear's switch. The bib is the one value that also adds shapes to the
  // silhouette beforehand.
  int detail;  // 0 none, 1 denim, 2 cuffs, 3 side stripe, 4 bib, 5 ruffle, 6 bow belt, 7 cargo pockets, 8 sparkle
};

// Paints one pair from the waist height top down. The parts come first as a single silhouette,
// then the inseam, then the waistband over the seat, and last the ornament chosen by detail.
void Legwear(Pen& pen, const LegDesign& d, double top) {
  const Colour main = Colour::Hex(d.colour), accent = Colour::Hex(d.accent), line = Outline(main);
  cairo_t* cr = pen.Cr();
  std::vector<Pen::Shape> parts;
  // The bib and straps join the parts list so that they share the trousers' outline; their pocket
  // and buttons are added after the silhouette. The bib ends at y = 580, which is below the
  // trousers' top of 554, so no gap opens at the waist.
  if (d.detail == 4) {
    parts.push_back([](Pen& p) { p.RoundedRect(kCx - 56, 470, 112, 110, 10); });
    for (int side : {-1, 1}) {
      parts.push_back([side](Pen& p) {
        p.Tube({{{kCx + side * 46, 480}, 8}, {{kCx + side * 58, 440}, 8}, {{kCx + side * 62, 416}, 8}}, false, true);
      });
    }
  }
  // d is captured by reference, which holds because the callbacks are used and dropped within this
  // call.
  parts.push_back([top, &d](Pen& p) { Seat(p, top, d.extra); });
  for (int side : {-1, 1}) {
    parts.push_back([side, &d](Pen& p) { p.Tube(TrouserLeg(side, d.length, d.extra, d.flare), true, false); });
  }
  // Turns the leg fraction into a height: 0 is the hip and 1 the ankle, so shorts with 0.26 end
  // about a quarter of the way down.
  const double bottom = Figure::kHipY + (Figure::kAnkleY - Figure::kHipY) * d.length;
  pen.Silhouette(parts, Fill::Of(main, top, bottom, d.motif, accent, 14), line, kLine);
  // the inseam, down to where the legs part
  cairo_new_path(cr);
  cairo_move_to(cr, kCx, Figure::kCrotchY - 30);
  // The wider the legs, the lower they part: an extra of 2 lets the line run 78 below the crotch
  // and 14 lets it run 126. The min stops it at the hem when the legs are short.
  cairo_line_to(cr, kCx, std::min(bottom, Figure::kCrotchY + 70 + d.extra * 4));
  pen.Stroke(line, 3);
  GarmentPainter::Waistband(pen, top, 18, d.detail == 1 ? main.Darker(0.1) : main.Darker(0.14), d.extra + 1);
  switch (d.detail) {
    case 1: {
      const double dash[] = {8, 6};
      // The dashes make the pocket edges and leg seams look stitched. Nothing here saves the
      // context, so without the reset after the loop later strokes would be dashed too.
      cairo_set_dash(cr, dash, 2, 0);
      for (int side : {-1, 1}) {
        Pocket(pen, side, main, accent);
        cairo_new_path(cr);
        // The seam follows the bare leg, without extra or flare, at 0.55 of its half width towards
        // the outside. It starts at 0.05 to leave room for the waistband.
        const auto spine = Figure::Leg(side, 0.05, d.length, 0);
        cairo_move_to(cr, spine.front().at.x + side * 16, spine.front().at.y);
        for (const auto& s : spine) cairo_line_to(cr, s.at.x + side * (s.halfWidth * 0.55), s.at.y);
        pen.Stroke(accent, 2.5);
      }
      cairo_set_dash(cr, nullptr, 0, 0);
      pen.Circle(kCx, top + 9, 5);
      pen.Fill(accent);
      break;
    }
    case 2:
      // The cuff is 2 wider than the leg, so it covers the leg's own edge and looks turned up.
      for (int side : {-1, 1}) Cuff(pen, side, d.length, d.extra + 2, d.flare, accent);
      break;
    case 3:
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        const auto spine = TrouserLeg(side, d.length, d.extra, d.flare);
        // After cairo_new_path the first cairo_line_to acts as a move, so no separate start is
        // needed. The stripe's centre is 6 inside the outer edge and it is 8 wide, so it covers
        // from 2 to 10 pixels in.
        for (const auto& s : spine) cairo_line_to(cr, s.at.x + side * (s.halfWidth - 6), s.at.y);
        pen.Stroke(accent, 8);
      }
      break;
    case 4:
      pen.RoundedRect(kCx - 26, 490, 52, 36, 8);
      pen.Stroke(line, 3, true);
      pen.Fill(main.Darker(0.08));
      for (int side : {-1, 1}) {
        pen.Circle(kCx + side * 44, 482, 7);
        pen.Stroke(line, 2.5, true);
        pen.Fill(Colour::Hex(0xffd36b));
      }
      break;
    case 5:
      for (int side : {-1, 1}) {
        const auto spine = TrouserLeg(side, d.length, d.extra, d.flare);
        const auto& end = spine.back();
        cairo_new_path(cr);
        const double l = end.at.x - end.halfWidth - 6, r = end.at.x + end.halfWidth + 6;
        cairo_move_to(cr, l, end.at.y - 14);
        cairo_line_to(cr, r, end.at.y - 14);
        // The top edge was drawn left to right, so the five scallops run back from r to l and
        // close the frill. If it were 50 wide, i = 0 would cover the 10 pixels nearest r. From the
        // second on, each hangs about 11.5 below the hem.
        for (int i = 0; i < 5; ++i) {
          const double x0 = r - (r - l) * i / 5, x1 = r - (r - l) * (i + 1) / 5;
          cairo_curve_to(cr, x0, end.at.y + 16, x1, end.at.y + 16, x1, end.at.y - 2);
        }
        cairo_close_path(cr);
        pen.Stroke(Outline(accent), 3, true);
        pen.Fill(accent);
      }
      break;
    case 6: {
      const Colour bow = accent;
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx, top + 9);
        // Each loop leaves the knot and returns to it. The knot is painted afterwards to cover the
        // point where both meet, and top + 9 is the middle of the 18-pixel waistband.
        cairo_curve_to(cr, kCx + s * 26, top - 12, kCx + s * 30, top + 30, kCx, top + 9);
        cairo_close_path(cr);
        pen.Stroke(Outline(bow), 3, true);
        pen.Fill(bow);
      }
      pen.Circle(kCx, top + 9, 6);
      pen.Fill(bow.Darker(0.1));
      break;
    }
    case 7:
      for (int side : {-1, 1}) {
        const auto spine = TrouserLeg(side, d.length, d.extra, d.flare);
        // Two thirds of the way through the spine's points, so the pocket moves with the hem when
        // the length changes.
        const auto& mid = spine[spine.size() * 2 / 3];
        pen.RoundedRect(mid.at.x + side * 4 - 20, mid.at.y - 26, 40, 40, 6);
        pen.Stroke(line, 3, true);
        pen.Fill(main.Darker(0.08));
      }
      break;
    case 8:
      for (int i = 0; i < 10; ++i) {
        const int side = (i % 2 != 0) ? 1 : -1;
        const auto spine = TrouserLeg(side, d.length, d.extra, d.flare);
        // Stepping by 7 scatters the sparkles without random numbers, so a design comes out the
        // same each time. The index starts at 3 and stops one short of the last point, which keeps
        // sparkles off the waistband and hem; the spine needs more than four points.
        const auto& s = spine[static_cast<std::size_t>(3 + (i * 7) % (spine.size() - 4))];
        pen.Twinkle(s.at.x + ((i % 3) - 1) * s.halfWidth * 0.5, s.at.y, 7 + (i % 3) * 2, colours::kWhite.WithAlpha(0.9));
      }
      break;
    default: break;
  }
}

// Row order is the item number, so moving a row changes what that item looks like. Keep ten rows:
// the lookup wraps at 10, and a missing row would be filled with zeros and drawn as black with no
// length.
constexpr std::array<LegDesign, 10> kTrousers = {{
    {1.0, 6, 4, 0x4f7fd6, 0xffc55a, Motif::kPlain, 1},
    {1.0, 5, 34, 0xff8fc1, 0xffffff, Motif::kPlain, 0},
    {1.0, 14, 26, 0xffd84d, 0xffffff, Motif::kDots, 0},
    {1.0, 8, -2, 0x5fd9a8, 0xe6fff4, Motif::kPlain, 2},
    {1.0, 2, 0, 0x8a5cf0, 0xffe066, Motif::kStars, 0},
    {1.0, 7, 10, 0xf7f9ff, 0x5b7be0, Motif::kStripes, 0},
    {1.0, 7, 6, 0xff6b6b, 0xffffff, Motif::kChecks, 0},
    {0.78, 6, 6, 0xff9f5a, 0xffffff, Motif::kPlain, 3},
    {1.0, 9, 8, 0x7fb2ff, 0xffffff, Motif::kPlain, 4},
    {1.0, 6, 12, 0x3cc6c6, 0xffffff, Motif::kPlain, 8},
}};

// Same columns as the trousers, with hems between 0.22 and 0.46 of the leg.
constexpr std::array<LegDesign, 10> kShorts = {{
    {0.26, 8, 8, 0x4f7fd6, 0xffc55a, Motif::kPlain, 1},
    {0.22, 10, 14, 0xff8fc1, 0xffffff, Motif::kPlain, 5},
    {0.3, 8, 6, 0x5cb8ff, 0xffffff, Motif::kPlain, 3},
    {0.34, 8, 8, 0xffd84d, 0xffffff, Motif::kDots, 2},
    {0.28, 9, 10, 0x5fd9a8, 0xff8fc1, Motif::kPlain, 6},
    {0.4, 12, 12, 0xb58cff, 0xffffff, Motif::kFlowers, 0},
    {0.46, 9, 4, 0xff9f5a, 0xffffff, Motif::kPlain, 7},
    {0.3, 8, 10, 0x8fd3ff, 0xff5ca8, Motif::kHearts, 2},
    {0.24, 8, 10, 0xe05297, 0xffffff, Motif::kPlain, 8},
    {0.34, 9, 6, 0x3cc6c6, 0xffffff, Motif::kChecks, 0},
}};

// Covers both tights and socks: from decides which, and Tights adds the seat or a folded cuff to
// match.
struct TightsDesign {
  double from;  // leg fraction where they start (0: tights up to the waist)
  std::uint32_t colour;
  std::uint32_t accent;
  Motif motif;
  bool bands;  // horizontal hoops
};

// Rows starting at 0 are tights. The others are socks, from above mid-leg height at 0.52 down to
// the ankle at 0.86.
constexpr std::array<TightsDesign, 10> kTights = {{
    {0, 0xff9fca, 0xffffff, Motif::kPlain, false},
    {0, 0xffffff, 0xff5ca8, Motif::kHearts, false},
    {0.52, 0xffffff, 0x5cb8ff, Motif::kPlain, true},
    {0, 0xb58cff, 0xffffff, Motif::kDots, false},
    {0.52, 0x5fd9a8, 0xffffff, Motif::kPlain, true},
    {0, 0x5a5478, 0xffe066, Motif::kStars, false},
    {0.86, 0xffffff, 0xff8fc1, Motif::kPlain, false},
    {0, 0xffd84d, 0xff9f5a, Motif::kPlain, true},
    {0.6, 0xe05297, 0xffffff, Motif::kHearts, false},
    {0, 0x8fd3ff, 0xffffff, Motif::kSparkles, false},
}};

}  // namespace

// Item 11 wraps round to the first row. The item must be at least 1, because 0 would give -1 % 10,
// which is -1, and become a huge index once cast.
void LegwearPainter::Trousers(Pen& pen, int item) { Legwear(pen, kTrousers[static_cast<std::size_t>((item - 1) % 10)], 554); }

void LegwearPainter::Shorts(Pen& pen, int item) { Legwear(pen, kShorts[static_cast<std::size_t>((item - 1) % 10)], 560); }

void LegwearPainter::Tights(Pen& pen, int item) {
  const TightsDesign& d = kTights[static_cast<std::size_t>((item - 1) % 10)];
  const Colour main = Colour::Hex(d.colour), accent = Colour::Hex(d.accent), line = Outline(main).Mix(Colour::Hex(0x5b3a5e), 0.4);
  cairo_t* cr = pen.Cr();
  std::vector<Pen::Shape> parts;
  // The exact comparison works because the table writes a literal 0. The seat begins at 600, below
  // the waist of trousers and shorts, and the extras of 1 and 1.5 are smaller than any in their
  // tables, so the tights sit closer to the body.
  if (d.from == 0) parts.push_back([](Pen& p) { Seat(p, 600, 1); });
  for (int side : {-1, 1}) {
    const double from = d.from;
    parts.push_back([side, from](Pen& p) { p.Tube(Figure::Leg(side, from, 1, 1.5), from == 0, false); });
    parts.push_back([side](Pen& p) { Figure::Foot(p, side, 1.5); });
  }
  const double top = d.from == 0 ? 600 : Figure::kHipY + (Figure::kAnkleY - Figure::kHipY) * d.from;
  pen.Silhouette(parts, Fill::Of(main, top, Figure::kSoleY, d.motif, accent, 12), line, 2.5);
  if (d.bands) {
    cairo_save(cr);
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      pen.Tube(Figure::Leg(side, d.from, 1, 1.5), false, false);
      Figure::Foot(pen, side, 1.5);
      // Hoops are drawn as plain bars across the canvas and cut to the shape of one leg and foot.
      cairo_clip(cr);
      cairo_new_path(cr);
      // Bars of 15 every 34 pixels leave gaps of 19, and the first starts 10 below the top edge.
      for (double y = top + 10; y < Figure::kSoleY; y += 34) cairo_rectangle(cr, 0, y, Figure::kWidth, 15);
      pen.Fill(accent);
      // Clips only ever shrink by intersection, so the second leg would show nothing if the first
      // leg's clip stayed. The reset also drops a clip set by the caller, which the cairo_restore
      // after the loop brings back.
      cairo_reset_clip(cr);
    }
    cairo_restore(cr);
  }
  if (d.from > 0) {
    // a folded cuff at the top of each sock
    for (int side : {-1, 1}) {
      // The cuff spans 0.05 of the leg and is 3 wider than the bare leg against the sock's 1.5, so
      // it stands out at the rim.
      const auto spine = Figure::Leg(side, d.from, d.from + 0.05, 3);
      pen.Tube(spine, false, false);
      pen.Stroke(line, 2.5, true);
      pen.Fill(d.bands ? accent : main.Darker(0.06));
    }
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx, Figure::kCrotchY - 20);
    cairo_line_to(cr, kCx, Figure::kCrotchY + 14);
    pen.Stroke(line, 2.5);
  }
}

namespace {

enum class ShoeKind { kSneaker, kFlat, kMaryJane, kKneeBoot, kAnkleBoot, kSandal, kRainBoot, kBunny, kParty, kSkate };

struct ShoeDesign {
  ShoeKind kind;
  std::uint32_t colour;
  std::uint32_t accent;
};

// Each kind appears once, and the colours belong to the row; Shoes branches on the kind and never
// on the item number.
constexpr std::array<ShoeDesign, 10> kShoes = {{
    {ShoeKind::kSneaker, 0xff8fc1, 0xffffff},
    {ShoeKind::kFlat, 0xffd84d, 0xff8fc1},
    {ShoeKind::kMaryJane, 0xe0405a, 0xffffff},
    {ShoeKind::kKneeBoot, 0xb58cff, 0xffe066},
    {ShoeKind::kAnkleBoot, 0xa0673c, 0xffd7a8},
    {ShoeKind::kSandal, 0x5fd9a8, 0xffffff},
    {ShoeKind::kRainBoot, 0x5cb8ff, 0xfff07a},
    {ShoeKind::kBunny, 0xfff4fa, 0xff9fca},
    {ShoeKind::kParty, 0xffc94d, 0xffffff},
    {ShoeKind::kSkate, 0x3cc6c6, 0xff8fc1},
}};

}  // namespace

// Paints both shoes, one foot at a time: it picks the upper's parts by kind, draws them as a
// silhouette, puts the sole over the lower edge, then adds the ornaments. Items wrap and start at
// 1 as for the trousers.
void LegwearPainter::Shoes(Pen& pen, int item) {
  const ShoeDesign& d = kShoes[static_cast<std::size_t>((item - 1) % 10)];
  const Colour main = Colour::Hex(d.colour), accent = Colour::Hex(d.accent), line = Outline(main).Mix(Colour::Hex(0x5b3a5e), 0.3);
  cairo_t* cr = pen.Cr();
  for (int side : {-1, 1}) {
    const double fx = Figure::LegX(side) + side * 5;
    std::vector<Pen::Shape> parts;
    // Boots set this to 0 as a marker that there is no opening: they get a leg shaft and the whole
    // foot instead of the low outline.
    double top = 1022;  // where the shoe's opening sits on the foot
    switch (d.kind) {
      case ShoeKind::kKneeBoot:
        parts.push_back([side](Pen& p) { p.Tube(Figure::Leg(side, 0.55, 1, 5), false, false); });
        top = 0;
        break;
      case ShoeKind::kRainBoot:
        parts.push_back([side](Pen& p) { p.Tube(Figure::Leg(side, 0.66, 1, 9), false, false); });
        top = 0;
        break;
      case ShoeKind::kAnkleBoot:
      case ShoeKind::kSkate:
        parts.push_back([side](Pen& p) { p.Tube(Figure::Leg(side, 0.86, 1, 6), false, false); });
        top = 0;
        break;
      case ShoeKind::kSneaker: top = 1000; break;
      default: break;
    }
    const double extra = d.kind == ShoeKind::kBunny ? 10 : 5;
    if (top == 0) {
      parts.push_back([side, extra](Pen& p) { Figure::Foot(p, side, extra); });
    } else {
      // a low shoe: the foot's outline below the opening, closed with a curved top
      parts.push_back([top, extra, fx](Pen& p) {
        cairo_t* c = p.Cr();
        cairo_new_sub_path(c);
        cairo_move_to(c, fx - 25 - extra, top + 8);
        // Pulls the opening up between its two corners: with top at 1022 the corners are at 1030
        // and the curve's middle is at 1021, so top is roughly the highest point of the shoe.
        cairo_curve_to(c, fx - 12, top - 4, fx + 12, top - 4, fx + 25 + extra, top + 8);
        cairo_curve_to(c, fx + 27 + extra, 1040, fx + 26 + extra, 1046, fx + 25 + extra, 1048);
        cairo_curve_to(c, fx + 24 + extra, Figure::kSoleY + extra, fx - 24 - extra, Figure::kSoleY + extra, fx - 25 - extra, 1048);
        cairo_curve_to(c, fx - 26 - extra, 1046, fx - 27 - extra, 1040, fx - 25 - extra, top + 8);
        cairo_close_path(c);
      });
    }
    if (d.kind == ShoeKind::kSandal) {
      // The low upper has already been added by the branch above, so it is thrown away and
      // replaced by two straps and a short upright bar.
      parts.clear();
      for (double y : {1022.0, 1040.0}) {
        parts.push_back([fx, y](Pen& p) { p.RoundedRect(fx - 28, y, 56, 9, 4); });
      }
      parts.push_back([fx](Pen& p) { p.RoundedRect(fx - 4, 1000, 8, 30, 4); });
    }
    pen.Silhouette(parts, Fill::Of(main, 900, Figure::kSoleY), line, kLine);
    // soles
    const double e = extra;
    cairo_new_path(cr);
    if (d.kind == ShoeKind::kSandal) {
      pen.RoundedRect(fx - 29, 1052, 58, 12, 6);
    } else {
      cairo_move_to(cr, fx - 26 - e, 1046);
      // The upper edge follows the shoe's bottom curve and the lower edge sits further down, which
      // makes the sole about 9 thick in the middle for an extra of 5.
      cairo_curve_to(cr, fx - 24 - e, Figure::kSoleY + e + 2, fx + 24 + e, Figure::kSoleY + e + 2, fx + 26 + e, 1046);
      cairo_line_to(cr, fx + 25 + e, 1054 + e);
      cairo_curve_to(cr, fx + 22 + e, Figure::kSoleY + e + 10, fx - 22 - e, Figure::kSoleY + e + 10, fx - 25 - e, 1054 + e);
      cairo_close_path(cr);
    }
    pen.Stroke(line, kLine * 1.4, true);
    pen.Fill(d.kind == ShoeKind::kSneaker ? colours::kWhite : main.Darker(0.25));
    switch (d.kind) {
      case ShoeKind::kSneaker:
        pen.Ellipse(fx, 1040, 18, 10);
        pen.Stroke(line, 2.5, true);
        pen.Fill(colours::kWhite);
        cairo_new_path(cr);
        for (double y : {1010.0, 1020.0}) {
          cairo_move_to(cr, fx - 10, y);
          cairo_line_to(cr, fx + 10, y);
        }
        pen.Stroke(accent, 4);
        break;
      case ShoeKind::kFlat:
      case ShoeKind::kParty:
        pen.Circle(fx, 1024, 8);
        pen.Stroke(line, 2.5, true);
        pen.Fill(accent);
        if (d.kind == ShoeKind::kParty) {
          for (int k = 0; k < 3; ++k) pen.Twinkle(fx - 14 + k * 14, 1040 + (k % 2) * 6, 6, colours::kWhite);
        }
        break;
      case ShoeKind::kMaryJane:
        // The strap lies at 1006 to 1015, above the opening at 1022, so it crosses the foot
        // itself. The buckle goes on the outer side of each shoe.
        pen.RoundedRect(fx - 26, 1006, 52, 9, 4);
        pen.Stroke(line, 2.5, true);
        pen.Fill(main);
        pen.Circle(fx + side * 16, 1010, 4.5);
        pen.Fill(accent);
        break;
      case ShoeKind::kKneeBoot:
      case ShoeKind::kRainBoot: {
        // These fractions must match the shaft starts used for the silhouette above, or the trim
        // leaves the boot's rim. The trim is also 2 wider than its shaft, 7 over 5 and 11 over 9.
        const double from = d.kind == ShoeKind::kKneeBoot ? 0.55 : 0.66;
        pen.Tube(Figure::Leg(side, from, from + 0.05, d.kind == ShoeKind::kKneeBoot ? 7 : 11), false, false);
        pen.Stroke(line, kLine * 1.4, true);
        pen.Fill(accent);
        if (d.kind == ShoeKind::kRainBoot) {
          pen.Ellipse(fx - side * 8, 960, 5, 22);
          pen.Fill(colours::kWhite.WithAlpha(0.55));
        }
        break;
      }
      case ShoeKind::kAnkleBoot:
        // The skate has the same shaft as this boot, but the contrasting rim is drawn for the
        // ankle boot alone.
        pen.Tube(Figure::Leg(side, 0.86, 0.9, 8), false, false);
        pen.Stroke(line, kLine * 1.4, true);
        pen.Fill(accent);
        break;
      case ShoeKind::kBunny:
        for (int k : {-1, 1}) {
          // The ears span 978 to 1022, so they stand above the slipper's opening, with the eyes
          // and nose on the upper below them.
          pen.Ellipse(fx + k * 12, 1000, 8, 22);
          pen.Stroke(line, 2.5, true);
          pen.Fill(main);
          pen.Ellipse(fx + k * 12, 1002, 4, 14);
          pen.Fill(accent);
        }
        pen.Circle(fx - 8, 1030, 3.5);
        pen.Circle(fx + 8, 1030, 3.5);
        pen.Fill(Colour::Hex(0x3a2436));
        pen.Circle(fx, 1038, 4);
        pen.Fill(accent);
        break;
      case ShoeKind::kSkate:
        // The two wheels come after the sole and therefore overlap it in front.
        for (int k : {-1, 1}) {
          pen.Circle(fx + k * 14, 1076, 10);
          pen.Stroke(line, 2.5, true);
          pen.Fill(accent);
        }
        pen.Star(fx, 1030, 10, 4.5, 5);
        pen.Fill(colours::kWhite);
        break;
      case ShoeKind::kSandal:
        pen.Circle(fx, 1024, 6);
        pen.Fill(Colour::Hex(0xff8fc1));
        break;
    }
  }
}

}  // namespace artgen
