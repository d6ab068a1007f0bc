/*
 * Draws the dresses, blouses and skirts, each from a row of a design table that holds its cut,
 * colours, motif and a code for its trimming. A painter picks the row from the item number,
 * collects the garment's outlines as callable shapes, and hands them to the pen's Silhouette with
 * one fill and one outline colour. Side shading and, on dresses and skirts, fold lines go on top
 * of that, and the trimming comes last so that it stays crisp. Widths come from Figure, which is
 * what keeps the clothes on the body.
 */
#include "GarmentPainter.h"

#include <cairo.h>

#include <array>
#include <cmath>

#include "Figure.h"
#include "Ornament.h"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCx = Figure::kCx;
// Outline width in canvas pixels; waistbands and cuffs use 1.4 times this, 4.2.
constexpr double kLine = 3;

enum class Hem { kCurve, kScallop, kZigzag, kRuffle };
enum class Neck { kStraight, kSweetheart, kRound, kVee, kHalter, kOffShoulder, kSquare };

// Heights are canvas pixels and hemHalf is measured from the centre line. A negative bell pulls
// the sides in. The waves count matters only to the scalloped, ruffled and zigzag hems, which need
// at least 1; curved hems pass 0.
struct SkirtCut {
  double top;
  double hemY;
  double hemHalf;
  double bell;  // how much the sides bulge outwards
  Hem hem;
  int waves;
};

// Moves the colour 45 percent towards black and keeps its alpha, so 0xff8fc1 becomes roughly
// 0x8c4f6a.
Colour Outline(const Colour& c) { return c.Darker(0.45); }

// Draws from the right hem corner to the left one. The current point must already be the right
// corner, because the first segment starts from wherever the path stands.
void HemLine(cairo_t* cr, const SkirtCut& c) {
  const double l = kCx - c.hemHalf, r = kCx + c.hemHalf, y = c.hemY;
  switch (c.hem) {
    case Hem::kCurve: cairo_curve_to(cr, r - c.hemHalf * 0.4, y + 16, l + c.hemHalf * 0.4, y + 16, l, y); return;
    case Hem::kScallop:
    case Hem::kRuffle: {
      const double depth = c.hem == Hem::kScallop ? 20 : 9;
      for (int i = 0; i < c.waves; ++i) {
        const double x0 = r - (r - l) * i / c.waves, x1 = r - (r - l) * (i + 1) / c.waves;
        // The middle waves hang lower than the outer ones, which makes the hem look round. With 6
        // waves the first sags by 10 * sin(15°), about 2.6 pixels, and the third by about 9.7.
        const double sag = 10 * std::sin(kPi * (i + 0.5) / c.waves);
        cairo_curve_to(cr, x0 - 2, y + sag + depth, x1 + 2, y + sag + depth, x1, y + sag * 0.9);
      }
      return;
    }
    case Hem::kZigzag:
      for (int i = 0; i < c.waves; ++i) {
        const double x0 = r - (r - l) * i / c.waves, x1 = r - (r - l) * (i + 1) / c.waves;
        const double sag = 10 * std::sin(kPi * (i + 0.5) / c.waves);
        cairo_line_to(cr, (x0 + x1) / 2, y + sag + 22);
        cairo_line_to(cr, x1, y + sag * 0.9);
      }
      return;
  }
}

// A skirt from a waist line at c.top, flaring out to its hem.
void SkirtShape(Pen& pen, const SkirtCut& c, double extra = 7) {
  cairo_t* cr = pen.Cr();
  // The waist is cut a little wider than the body. At a top of 560 TorsoHalf gives about 62.3, so
  // the default extra makes the half width 69.3.
  const double w = Figure::TorsoHalf(c.top) + extra;
  const double h = c.hemY - c.top;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx - w, c.top);
  cairo_line_to(cr, kCx + w, c.top);
  // The bell counts in full near the waist and only 0.3 of it near the hem, so it rounds the hips
  // without changing hemHalf. The closing curve after HemLine mirrors these control points and
  // must change with them.
  cairo_curve_to(cr, kCx + w + 18 + c.bell, c.top + h * 0.3, kCx + c.hemHalf + c.bell * 0.3, c.hemY - h * 0.35, kCx + c.hemHalf, c.hemY);
  HemLine(cr, c);
  cairo_curve_to(cr, kCx - c.hemHalf - c.bell * 0.3, c.hemY - h * 0.35, kCx - w - 18 - c.bell, c.top + h * 0.3, kCx - w, c.top);
  cairo_close_path(cr);
}

// Folds and pleats: a few soft lines from the waist towards the hem.
void Folds(Pen& pen, const SkirtCut& c, const Colour& colour, int count, double alpha = 0.35) {
  cairo_t* cr = pen.Cr();
  cairo_new_path(cr);
  // Draws count - 1 lines, spread evenly and symmetrically: a count of 5 puts f at -0.6, -0.2, 0.2
  // and 0.6. They start 26 pixels below the top, which leaves room for a waistband.
  for (int i = 1; i < count; ++i) {
    const double f = -1 + 2.0 * i / count;
    const double top = Figure::TorsoHalf(c.top) * f * 0.8;
    cairo_move_to(cr, kCx + top, c.top + 26);
    cairo_curve_to(cr, kCx + top * 1.1, c.top + (c.hemY - c.top) * 0.5, kCx + c.hemHalf * f * 0.85, c.hemY - (c.hemY - c.top) * 0.2,
                   kCx + c.hemHalf * f * 0.92, c.hemY + 4);
  }
  pen.Stroke(Outline(colour).WithAlpha(alpha), 2.5);
}

// A bodice from the neckline down to just below the waist.
void Bodice(Pen& pen, Neck neck, double extra = 6, double bottom = Figure::kWaistY + 14) {
  cairo_t* cr = pen.Cr();
  auto half = [extra](double y) { return Figure::TorsoHalf(y) + extra; };
  cairo_new_sub_path(cr);
  double top = 470;  // where the neckline meets the flanks
  // The height is chosen in a switch of its own because the path starts on the left flank at that
  // height, before any of the neckline is drawn.
  switch (neck) {
    case Neck::kStraight: top = 470; break;
    case Neck::kSweetheart: top = 466; break;
    case Neck::kSquare: top = 448; break;
    case Neck::kRound:
    case Neck::kVee: top = 426; break;
    case Neck::kHalter: top = 490; break;
    case Neck::kOffShoulder: top = 452; break;
  }
  cairo_move_to(cr, kCx - half(top), top);
  switch (neck) {
    case Neck::kStraight: cairo_curve_to(cr, kCx - 40, top + 6, kCx + 40, top + 6, kCx + half(top), top); break;
    case Neck::kSweetheart:
      cairo_curve_to(cr, kCx - 70, top - 14, kCx - 22, top - 24, kCx, top + 10);
      cairo_curve_to(cr, kCx + 22, top - 24, kCx + 70, top - 14, kCx + half(top), top);
      break;
    case Neck::kSquare:
      cairo_line_to(cr, kCx - 46, top);
      cairo_line_to(cr, kCx - 46, top + 18);
      cairo_line_to(cr, kCx + 46, top + 18);
      cairo_line_to(cr, kCx + 46, top);
      cairo_line_to(cr, kCx + half(top), top);
      break;
    case Neck::kRound:
      cairo_line_to(cr, kCx - 46, 418);
      cairo_curve_to(cr, kCx - 34, 458, kCx + 34, 458, kCx + 46, 418);
      cairo_line_to(cr, kCx + half(top), top);
      break;
    case Neck::kVee:
      cairo_line_to(cr, kCx - 42, 418);
      cairo_line_to(cr, kCx, 486);
      cairo_line_to(cr, kCx + 42, 418);
      cairo_line_to(cr, kCx + half(top), top);
      break;
    case Neck::kHalter:
      // The halter climbs to 404 at 28 pixels from the centre, just outside the neck's half width
      // of 25.
      cairo_curve_to(cr, kCx - 70, 460, kCx - 40, 430, kCx - 28, 404);
      cairo_line_to(cr, kCx + 28, 404);
      cairo_curve_to(cr, kCx + 40, 430, kCx + 70, 460, kCx + half(top), top);
      break;
    case Neck::kOffShoulder: cairo_curve_to(cr, kCx - 50, top + 12, kCx + 50, top + 12, kCx + half(top), top); break;
  }
  // The neckline ended on the right flank, so the outline goes down the right side and then up the
  // left. Swapping the two calls would make the path cross itself.
  Figure::TorsoFlank(pen, 1, top, bottom, extra);
  Figure::TorsoFlank(pen, -1, bottom, top, extra);
  cairo_close_path(cr);
}

void Straps(Pen& pen, double top, double width, std::vector<Pen::Shape>& parts) {
  for (int side : {-1, 1}) {
    // The values are captured by copy because the shape runs after this function has returned. The
    // strap starts 6 pixels below the given top so that its end is tucked into the bodice.
    parts.push_back([side, top, width](Pen& p) {
      p.Tube({{{kCx + side * 52, top + 6}, width}, {{kCx + side * 56, 440}, width}, {{kCx + side * 58, 414}, width}}, false, true);
    });
  }
  (void)pen;
}

void Buttons(Pen& pen, double x, double y0, double y1, int count, const Colour& colour) {
  for (int i = 0; i < count; ++i) {
    // The first button sits on y0 and the last on y1, so three from 480 to 548 land on 480, 514
    // and 548. The max keeps a single button from dividing by zero and puts it on y0.
    const double y = y0 + (y1 - y0) * i / std::max(1, count - 1);
    pen.Circle(x, y, 6);
    pen.Stroke(Outline(colour), 2.5, true);
    pen.Fill(colour);
  }
}

// Pools of shadow at the sides so flat colour reads as cloth.
void SideShade(Pen& pen, double y0, double y1, double half) {
  cairo_t* cr = pen.Cr();
  cairo_save(cr);
  // ATOP tints only pixels that are already painted, so this has to run after the silhouette; on
  // an empty canvas it would leave nothing. The save and restore bring the previous operator back.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_pattern_t* g = cairo_pattern_create_linear(kCx - half, 0, kCx + half, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.12);
  // The shadow fades out a quarter of the way in: with a half width of 150 it is gone 75 pixels
  // from the edge. Beyond the end stops the gradient holds its last value, which covers the 20
  // pixels the rectangle adds on each side.
  cairo_pattern_add_color_stop_rgba(g, 0.25, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.75, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.12);
  cairo_rectangle(cr, kCx - half - 20, y0, 2 * half + 40, y1 - y0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern once it is the source, so only the one
  // created here is released.
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// Colours are 0xRRGGBB. The extra code selects a case in Dress, so a new kind of trimming needs a
// new case there as well as a row here.
struct DressDesign {
  Neck neck;
  bool straps;
  SkirtCut skirt;
  std::uint32_t colour;
  std::uint32_t accent;
  Motif motif;
  int extra;  // 0 plain, 1 bow at waist, 2 belt, 3 tiers, 4 sparkle, 5 collar buttons, 6 heart, 7 mermaid frill
};

// The position in the table is the item number, counted from 1, so reordering rows changes which
// dress each number draws. The row count also appears as the 10 in Dress's modulo.
constexpr std::array<DressDesign, 10> kDresses = {{
    {Neck::kSweetheart, true, {566, 800, 150, 30, Hem::kScallop, 6}, 0xff8fc1, 0xffffff, Motif::kDots, 1},
    {Neck::kStraight, false, {566, 990, 215, 60, Hem::kCurve, 0}, 0xb58cff, 0xfff4a8, Motif::kSparkles, 4},
    {Neck::kHalter, false, {566, 780, 135, 14, Hem::kCurve, 0}, 0x5fd9a8, 0xffffff, Motif::kFlowers, 2},
    {Neck::kSquare, true, {566, 830, 170, 22, Hem::kRuffle, 9}, 0xffd84d, 0xff9f5a, Motif::kChecks, 3},
    {Neck::kRound, false, {566, 790, 160, 40, Hem::kZigzag, 9}, 0x5cb8ff, 0xffffff, Motif::kStars, 6},
    {Neck::kVee, false, {566, 880, 150, 10, Hem::kCurve, 0}, 0xe05297, 0xffd0e6, Motif::kHearts, 1},
    {Neck::kStraight, true, {566, 960, 118, -20, Hem::kRuffle, 10}, 0x3cc6c6, 0xbff5ef, Motif::kPlain, 7},
    {Neck::kRound, false, {566, 810, 150, 24, Hem::kCurve, 0}, 0xff7a6b, 0xffffff, Motif::kStripes, 5},
    {Neck::kOffShoulder, false, {566, 860, 190, 50, Hem::kScallop, 8}, 0x8c9bff, 0xffffff, Motif::kPlain, 3},
    {Neck::kSweetheart, false, {566, 800, 175, 44, Hem::kZigzag, 11}, 0xffa94d, 0xfff1a8, Motif::kZigzag, 4},
}};

}  // namespace

void GarmentPainter::Waistband(Pen& pen, double y, double h, const Colour& colour, double extra) {
  cairo_t* cr = pen.Cr();
  cairo_new_path(cr);
  // The band is a trapezium that takes the torso's width separately at its upper and lower edge,
  // so its ends lean with the flanks.
  cairo_move_to(cr, kCx - Figure::TorsoHalf(y) - extra, y);
  cairo_line_to(cr, kCx + Figure::TorsoHalf(y) + extra, y);
  cairo_line_to(cr, kCx + Figure::TorsoHalf(y + h) + extra, y + h);
  cairo_line_to(cr, kCx - Figure::TorsoHalf(y + h) - extra, y + h);
  cairo_close_path(cr);
  pen.Stroke(Outline(colour), kLine * 1.4, true);
  pen.Fill(colour);
}

void GarmentPainter::Dress(Pen& pen, int item) {
  // Items count from 1 and wrap round after ten: 10 takes the last row and 11 the first again. The
  // item must be at least 1, since smaller numbers do not map to a row.
  const DressDesign& d = kDresses[static_cast<std::size_t>((item - 1) % 10)];
  const Colour main = Colour::Hex(d.colour), accent = Colour::Hex(d.accent);
  const Colour line = Outline(main);
  std::vector<Pen::Shape> parts;
  if (d.straps) Straps(pen, d.neck == Neck::kSquare ? 448 : 468, 8, parts);
  // Capturing the design by reference is sound because it refers to an entry of a constant table
  // that lives as long as the program.
  parts.push_back([&d](Pen& p) { Bodice(p, d.neck); });
  if (d.extra == 7) {
    // a mermaid skirt: slim to the knee, then a wide frill
    parts.push_back([](Pen& p) { SkirtShape(p, {566, 840, 90, -10, Hem::kCurve, 0}); });
    // The frill starts at 820, 20 pixels above the slim skirt's hem, so the two overlap. Below the
    // crotch TorsoHalf stays at 80, and the extra of -10 narrows the frill's top to 70, which
    // hides it inside the slim skirt. Its hem half width is 118 + 40 = 158.
    parts.push_back([&d](Pen& p) { SkirtShape(p, {820, d.skirt.hemY, d.skirt.hemHalf + 40, 10, d.skirt.hem, d.skirt.waves}, -10); });
  } else {
    parts.push_back([&d](Pen& p) { SkirtShape(p, d.skirt); });
  }
  pen.Silhouette(parts, Fill::Of(main, 420, d.skirt.hemY, d.motif, accent.WithAlpha(0.85), 16), line, kLine);
  SideShade(pen, 420, d.skirt.hemY + 30, d.skirt.hemHalf);
  // Skirts wider than 180 at the hem get six fold lines instead of four, which here means the
  // second and ninth designs.
  Folds(pen, d.skirt, main, d.skirt.hemHalf > 180 ? 7 : 5);
  cairo_t* cr = pen.Cr();
  switch (d.extra) {
    case 1:
      // A white accent is swapped for shades of the dress itself: the band goes 12 percent darker
      // and the bow 45 percent lighter. The first design takes that path, while the sixth keeps
      // its pale pink accent for both.
      Waistband(pen, 562, 16, accent.a > 0 && d.accent != 0xffffff ? accent : main.Darker(0.12));
      Ornament::Bow(pen, kCx, 570, 26, d.accent == 0xffffff ? main.Lighter(0.45) : accent, true);
      break;
    case 2:
      Waistband(pen, 560, 18, Colour::Hex(0xfff1c2));
      pen.Circle(kCx + 40, 569, 12);
      pen.Stroke(Outline(main), 3, true);
      pen.Fill(Colour::Hex(0xff8fc1));
      break;
    case 3: {
      for (int tier = 1; tier <= 2; ++tier) {
        const double y = d.skirt.top + (d.skirt.hemY - d.skirt.top) * tier / 3.0;
        cairo_new_path(cr);
        // Estimates the skirt's half width at this tier, because the real side is a curve. For the
        // fourth design the two lines fall at 654 and 742, with half widths of about 129 and 158.
        const double half = Figure::TorsoHalf(std::min(y, 700.0)) + 18 + (d.skirt.hemHalf - 80) * tier / 3.0;
        cairo_move_to(cr, kCx - half, y);
        for (int i = 0; i < 8; ++i) {
          const double x0 = kCx - half + 2 * half * i / 8, x1 = kCx - half + 2 * half * (i + 1) / 8;
          cairo_curve_to(cr, x0 + 4, y + 14, x1 - 4, y + 14, x1, y);
        }
        pen.Stroke(line.WithAlpha(0.7), 3);
      }
      Waistband(pen, 562, 14, accent);
      break;
    }
    case 4:
      for (int i = 0; i < 9; ++i) {
        // Steps of 2.4 radians are close to the golden angle, so the twinkles spread out without
        // lining up. The remainder varies the distance (40, 77, 114, 151, then 68), and nothing is
        // random, so each build gives the same picture.
        const double a = i * 2.4, r = 40 + (i * 37) % 120;
        pen.Twinkle(kCx + std::cos(a) * r * 0.9, 680 + std::sin(a) * r * 0.6 + i * 12, 9 + (i % 3) * 3, colours::kWhite.WithAlpha(0.9));
      }
      Waistband(pen, 562, 12, accent);
      break;
    case 5:
      // a white collar with buttons down the bodice
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx, 446);
        cairo_curve_to(cr, kCx + side * 20, 470, kCx + side * 56, 460, kCx + side * 50, 420);
        cairo_line_to(cr, kCx + side * 12, 436);
        cairo_close_path(cr);
        pen.Stroke(Outline(main), 3, true);
        pen.Fill(colours::kWhite);
      }
      // The last button ends at 554, clear of the band that starts at 562.
      Buttons(pen, kCx, 480, 548, 3, colours::kWhite);
      Waistband(pen, 562, 14, main.Darker(0.15));
      break;
    case 6:
      pen.Heart(kCx, 500, 44);
      pen.Stroke(Outline(main), 3, true);
      pen.Fill(Colour::Hex(0xff8fc1));
      Waistband(pen, 562, 14, colours::kWhite);
      break;
    case 7: Waistband(pen, 562, 12, accent); break;
    default: break;
  }
}

// The hem is a canvas height, and the sleeve is a fraction along Figure's arm. With puff set, a
// sleeve of 0.25 or less draws the puff alone.
struct BlouseDesign {
  Neck neck;
  double sleeve;  // 0 none, else arm fraction the sleeve reaches
  bool puff;
  double hem;
  std::uint32_t colour;
  std::uint32_t accent;
  Motif motif;
  int extra;  // 0 none, 1 heart print, 2 round collar, 3 hood, 4 star, 5 ruffle, 6 shirt collar, 7 cardigan, 8 sailor, 9 bow
};

constexpr std::array<BlouseDesign, 10> kBlouses = {{
    {Neck::kRound, 0.3, false, 652, 0xff8fc1, 0xffffff, Motif::kPlain, 1},
    {Neck::kRound, 0.16, true, 646, 0xffe27a, 0xffffff, Motif::kDots, 2},
    {Neck::kRound, 0.96, false, 660, 0x5cb8ff, 0xffffff, Motif::kStripes, 0},
    {Neck::kVee, 0.97, false, 668, 0xb58cff, 0xe9dcff, Motif::kPlain, 3},
    {Neck::kStraight, 0, false, 648, 0x5fd9a8, 0xffffff, Motif::kPlain, 4},
    {Neck::kOffShoulder, 0.22, true, 646, 0xff7a6b, 0xffffff, Motif::kPlain, 5},
    {Neck::kVee, 0.55, false, 660, 0x3cc6c6, 0xffffff, Motif::kChecks, 6},
    {Neck::kVee, 0.96, false, 666, 0xe05297, 0xffd0e6, Motif::kHearts, 7},
    {Neck::kRound, 0.3, false, 652, 0xf7f9ff, 0x4b5fc9, Motif::kPlain, 8},
    {Neck::kRound, 0.3, true, 650, 0xffb98a, 0xff8fc1, Motif::kFlowers, 9},
}};

void GarmentPainter::Blouse(Pen& pen, int item) {
  const BlouseDesign& d = kBlouses[static_cast<std::size_t>((item - 1) % 10)];
  const Colour main = Colour::Hex(d.colour), accent = Colour::Hex(d.accent);
  // Mixing in 30 percent plum keeps the outline tinted even on the nearly white sailor blouse,
  // where darkening alone would give a plain grey.
  const Colour line = Outline(main).Mix(Colour::Hex(0x5b3a5e), 0.3);
  cairo_t* cr = pen.Cr();
  std::vector<Pen::Shape> parts;
  const double hem = d.hem;
  parts.push_back([&d, hem](Pen& p) {
    // The bodice stops 20 pixels above the hem while the flared panel starts 40 above it, so for a
    // hem of 652 they share 612 to 632. Both outlines run clockwise, and under cairo's default
    // winding rule the overlap stays filled; reversing one would cut a hole there.
    Bodice(p, d.neck, 8, hem - 20);
    // the hem flares a little over the hips
    cairo_t* c = p.Cr();
    cairo_new_sub_path(c);
    const double top = hem - 40;
    cairo_move_to(c, kCx - Figure::TorsoHalf(top) - 8, top);
    cairo_line_to(c, kCx + Figure::TorsoHalf(top) + 8, top);
    cairo_line_to(c, kCx + Figure::TorsoHalf(hem) + 14, hem);
    cairo_curve_to(c, kCx + 40, hem + 8, kCx - 40, hem + 8, kCx - Figure::TorsoHalf(hem) - 14, hem);
    cairo_close_path(c);
  });
  // Blouses have no strap flag; the straight neckline alone brings straps.
  if (d.neck == Neck::kStraight) Straps(pen, 468, 9, parts);
  for (int side : {-1, 1}) {
    if (d.sleeve > 0 && !d.puff) {
      const double s = d.sleeve;
      parts.push_back([side, s](Pen& p) { p.Tube(Figure::Arm(side, 0, s, 8), true, false); });
    }
    if (d.puff) {
      parts.push_back([side](Pen& p) { p.Ellipse(kCx + side * 90, 458, 38, 34); });
      // Of the puffed designs only the last, at 0.3, passes this test. Its tube starts at 0.1 so
      // that the upper end is hidden in the puff.
      if (d.sleeve > 0.25) {
        const double s = d.sleeve;
        parts.push_back([side, s](Pen& p) { p.Tube(Figure::Arm(side, 0.1, s, 7), false, false); });
      }
    }
  }
  if (d.extra == 3) {
    // the hood lies behind the neck
    parts.insert(parts.begin(), [](Pen& p) { p.Ellipse(kCx, 418, 78, 30); });
  }
  pen.Silhouette(parts, Fill::Of(main, 410, hem, d.motif, d.motif == Motif::kStripes ? accent.WithAlpha(0.7) : accent, 14), line, kLine);
  SideShade(pen, 410, hem + 10, 100);
  if (d.sleeve > 0.5) {
    // cuffs
    for (int side : {-1, 1}) {
      // A cuff covers the last 0.07 of the sleeve, for instance 0.48 to 0.55, and is one pixel
      // wider than the sleeve's 8 so that it wraps round it.
      const auto cuff = Figure::Arm(side, d.sleeve - 0.07, d.sleeve, 9);
      pen.Tube(cuff, false, false);
      pen.Stroke(line, kLine * 1.4, true);
      pen.Fill(d.extra == 7 ? accent : main.Darker(0.1));
    }
  }
  // a band along the hem
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - Figure::TorsoHalf(hem) - 12, hem - 6);
  cairo_curve_to(cr, kCx - 40, hem + 2, kCx + 40, hem + 2, kCx + Figure::TorsoHalf(hem) + 12, hem - 6);
  pen.Stroke(line.WithAlpha(0.5), 2.5);
  switch (d.extra) {
    case 1:
      pen.Heart(kCx, 520, 56);
      pen.Stroke(line, 3, true);
      pen.Fill(colours::kWhite);
      // The inner heart is drawn after the white one and without an outline, which leaves a white
      // border around it.
      pen.Heart(kCx, 521, 36);
      pen.Fill(Colour::Hex(0xff5ca8));
      break;
    case 2:
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx, 452);
        cairo_curve_to(cr, kCx + side * 16, 486, kCx + side * 62, 476, kCx + side * 50, 420);
        cairo_curve_to(cr, kCx + side * 30, 440, kCx + side * 10, 446, kCx, 452);
        cairo_close_path(cr);
        pen.Stroke(line, 3, true);
        pen.Fill(colours::kWhite);
      }
      break;
    case 3:
      cairo_new_path(cr);
      pen.RoundedRect(kCx - 52, 580, 104, 50, 14);
      pen.Stroke(line, 3, true);
      pen.Fill(main.Darker(0.08));
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 16, 440);
        cairo_line_to(cr, kCx + side * 20, 520);
        pen.Stroke(colours::kWhite, 5);
        pen.Circle(kCx + side * 20, 524, 6);
        pen.Fill(colours::kWhite);
      }
      break;
    case 4:
      pen.Star(kCx, 540, 40, 18, 5);
      pen.Stroke(line, 3, true);
      pen.Fill(Colour::Hex(0xffe066));
      break;
    case 5: {
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 120, 452);
      // Ten lobes of 24 pixels span exactly the 240 from -120 to +120, where the closing curve
      // takes over. Changing the count or the width means changing both ends too.
      for (int i = 0; i < 10; ++i) {
        const double x0 = kCx - 120 + 24 * i;
        cairo_curve_to(cr, x0 + 4, 490, x0 + 20, 490, x0 + 24, 452);
      }
      cairo_curve_to(cr, kCx + 60, 440, kCx - 60, 440, kCx - 120, 452);
      cairo_close_path(cr);
      pen.Stroke(line, 3, true);
      pen.Fill(colours::kWhite);
      break;
    }
    case 6:
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // 486 is the point of the V neckline in Bodice, so the two collar flaps meet exactly at
        // its tip. The cardigan's front line below starts from the same point.
        cairo_move_to(cr, kCx, 486);
        cairo_line_to(cr, kCx + side * 46, 416);
        cairo_line_to(cr, kCx + side * 62, 430);
        cairo_line_to(cr, kCx + side * 36, 470);
        cairo_close_path(cr);
        pen.Stroke(line, 3, true);
        pen.Fill(colours::kWhite);
      }
      Buttons(pen, kCx, 506, 630, 4, colours::kWhite);
      break;
    case 7:
      cairo_new_path(cr);
      cairo_move_to(cr, kCx, 486);
      cairo_line_to(cr, kCx, hem + 4);
      pen.Stroke(line, 3);
      // The buttons sit 12 pixels to one side of the opening, so the front line stays visible
      // beside them.
      Buttons(pen, kCx + 12, 506, 630, 4, accent);
      break;
    case 8:
      // a sailor collar and a red knot
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 46, 418);
      cairo_line_to(cr, kCx - 96, 440);
      cairo_line_to(cr, kCx - 80, 500);
      cairo_line_to(cr, kCx, 500);
      cairo_line_to(cr, kCx + 80, 500);
      cairo_line_to(cr, kCx + 96, 440);
      cairo_line_to(cr, kCx + 46, 418);
      // This edge retraces the round neckline from Bodice in the opposite direction, with the same
      // 418 and 458 heights, so the collar follows the opening without a gap.
      cairo_curve_to(cr, kCx + 34, 458, kCx - 34, 458, kCx - 46, 418);
      cairo_close_path(cr);
      pen.Stroke(Outline(accent), 3, true);
      pen.Fill(accent);
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 84, 448);
      cairo_line_to(cr, kCx - 74, 490);
      cairo_line_to(cr, kCx + 74, 490);
      cairo_line_to(cr, kCx + 84, 448);
      pen.Stroke(colours::kWhite, 4);
      Ornament::Bow(pen, kCx, 500, 22, Colour::Hex(0xff5c6c), true);
      for (int side : {-1, 1}) {  // stripes on the sleeves
        // The stripes end at 0.26, inside this design's sleeve of 0.3, and are a pixel wider than
        // the sleeve so that they reach across it.
        pen.Tube(Figure::Arm(side, 0.22, 0.26, 9), false, false);
        pen.Fill(accent);
      }
      break;
    case 9: Ornament::Bow(pen, kCx, 450, 28, accent, true); break;
    default: break;
  }
}

struct SkirtDesign {
  SkirtCut cut;
  std::uint32_t colour;
  std::uint32_t accent;
  Motif motif;
  int extra;  // 0 none, 1 pleats, 2 tutu layers, 3 denim, 4 tiers, 5 bow, 6 buttons
};

// Each cut starts at 560, and Skirt repeats that number for its gradients and tiers, so a row with
// another top needs those changed as well. As with the dresses, the position in the table is the
// item number.
constexpr std::array<SkirtDesign, 10> kSkirts = {{
    {{560, 760, 150, 26, Hem::kCurve, 0}, 0xff8fc1, 0xffffff, Motif::kDots, 5},
    {{560, 750, 140, 10, Hem::kZigzag, 12}, 0xb58cff, 0xffffff, Motif::kChecks, 1},
    {{560, 730, 180, 50, Hem::kZigzag, 14}, 0xffb3d9, 0xffffff, Motif::kSparkles, 2},
    {{560, 740, 118, 0, Hem::kCurve, 0}, 0x5a8ee0, 0xffd36b, Motif::kPlain, 3},
    {{560, 790, 160, 24, Hem::kRuffle, 10}, 0x5fd9a8, 0xffffff, Motif::kPlain, 4},
    {{560, 920, 150, 10, Hem::kCurve, 0}, 0xffd84d, 0xff8fc1, Motif::kFlowers, 0},
    {{560, 740, 150, 40, Hem::kCurve, 0}, 0xff7a6b, 0xffffff, Motif::kPlain, 6},
    {{560, 770, 156, 24, Hem::kScallop, 7}, 0x3cc6c6, 0xffffff, Motif::kHearts, 0},
    {{560, 780, 150, 22, Hem::kCurve, 0}, 0x4a6fd6, 0xffe066, Motif::kStars, 0},
    {{560, 800, 140, 16, Hem::kScallop, 5}, 0xe05297, 0xffffff, Motif::kStripes, 5},
}};

void GarmentPainter::Skirt(Pen& pen, int item) {
  const SkirtDesign& d = kSkirts[static_cast<std::size_t>((item - 1) % 10)];
  const Colour main = Colour::Hex(d.colour), accent = Colour::Hex(d.accent);
  const Colour line = Outline(main);
  cairo_t* cr = pen.Cr();
  if (d.extra == 2) {
    // a tutu: three stiff layers of net
    for (int layer = 2; layer >= 0; --layer) {
      SkirtCut c = d.cut;
      c.hemY -= layer * 26;
      c.hemHalf -= layer * 10;
      pen.Silhouette({[c](Pen& p) { SkirtShape(p, c); }}, Fill::Of(main.Lighter(0.15 * layer), 560, c.hemY), line, kLine);
    }
  }
  pen.Silhouette({[&d](Pen& p) { SkirtShape(p, d.cut); }},
                 Fill::Of(main, 556, d.cut.hemY, d.motif, d.motif == Motif::kStripes ? accent.WithAlpha(0.6) : accent, 15), line,
                 d.extra == 2 ? 0 : kLine);
  SideShade(pen, 556, d.cut.hemY + 30, d.cut.hemHalf);
  // Pleats are the ordinary folds with more and stronger lines: eight at 0.6 instead of four at
  // 0.35.
  Folds(pen, d.cut, main, d.extra == 1 ? 9 : 5, d.extra == 1 ? 0.6 : 0.35);
  // Covers 554 to 572 and so hides the skirt's cut edge at 560; it has to come after the
  // silhouette and the shading.
  Waistband(pen, 554, 18, d.extra == 3 ? main.Darker(0.1) : main.Darker(0.15));
  switch (d.extra) {
    case 3: {
      // denim: stitching and a front seam
      cairo_new_path(cr);
      // 572 is the lower edge of the waistband, so the seam starts right beneath it.
      cairo_move_to(cr, kCx, 572);
      cairo_line_to(cr, kCx, d.cut.hemY + 6);
      pen.Stroke(accent, 3);
      const double dash[] = {8, 6};
      // Dashes of 8 with gaps of 6 stay set on the cairo context until they are cleared. Without
      // the reset after the hem stitching, the pocket curves and later strokes would be dashed
      // too.
      cairo_set_dash(cr, dash, 2, 0);
      cairo_new_path(cr);
      // The 118 equals the hem half width of the one denim design and does not follow the row if
      // that is changed.
      cairo_move_to(cr, kCx - 118, d.cut.hemY - 10);
      cairo_curve_to(cr, kCx - 60, d.cut.hemY + 4, kCx + 60, d.cut.hemY + 4, kCx + 118, d.cut.hemY - 10);
      pen.Stroke(accent, 3);
      cairo_set_dash(cr, nullptr, 0, 0);
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + side * 26, 580);
        cairo_curve_to(cr, kCx + side * 34, 612, kCx + side * 60, 614, kCx + side * 72, 600);
        pen.Stroke(accent, 3);
      }
      break;
    }
    case 4:
      for (int tier = 1; tier <= 2; ++tier) {
        const double y = 560 + (d.cut.hemY - 560) * tier / 3.0;
        // Widens in a straight line from the waist to the hem, plus 16 pixels. With a hem at 790
        // and a half width of 160, the lines lie at about 637 and 713, with half widths of 116 and
        // 146.
        const double half = 70 + (d.cut.hemHalf - 70) * (tier / 3.0) + 16;
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - half, y);
        for (int i = 0; i < 7; ++i) {
          const double x0 = kCx - half + 2 * half * i / 7, x1 = kCx - half + 2 * half * (i + 1) / 7;
          cairo_curve_to(cr, x0 + 4, y + 14, x1 - 4, y + 14, x1, y);
        }
        pen.Stroke(line.WithAlpha(0.7), 3);
      }
      break;
    case 5: Ornament::Bow(pen, kCx + 40, 564, 22, accent == colours::kWhite ? main.Lighter(0.5) : accent, true); break;
    // The last button stays 30 pixels above the hem; with a hem at 740 the four sit at 590, 630,
    // 670 and 710.
    case 6: Buttons(pen, kCx, 590, d.cut.hemY - 30, 4, colours::kWhite); break;
    default: break;
  }
}

}  // namespace artgen
