/*
 * Paints one bag, necklace or crown per call onto a Pen, with cairo paths in canvas coordinates
 * where y grows downwards. The item number picks a row of a constant table, and that row gives the
 * colours and the number of the switch case that draws the design. Later strokes cover earlier
 * ones, so each case works from back to front: handle, chain or headband first, then the body,
 * then details. Bags hang from the figure's hand, necklaces follow a curve around the neck, and
 * headband designs take their positions from the band's own circle.
 */
#include "AccessoryPainter.h"

#include <cairo.h>

#include <array>
#include <cmath>

#include "Figure.h"
#include "Ornament.h"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCx = Figure::kCx;
constexpr double kLine = 3;
const Colour kGoldLine = Colour::Hex(0xb07a1e);

// Borders are a darker shade of the part's own colour, so a new colour in a table brings its
// matching border with it.
Colour Outline(const Colour& c) { return c.Darker(0.45); }

// y0 and y1 are the vertical span given to the fill, and callers pass about the top and bottom of
// the shape. The round bag, with centre top + 56 and radius 56, passes top and top + 112. Move a
// shape and its span has to move too.
void Shape(Pen& pen, const Pen::Shape& shape, const Colour& colour, double y0, double y1, Motif motif = Motif::kPlain,
           const Colour& accent = colours::kWhite) {
  pen.Silhouette({shape}, Fill::Of(colour, y0, y1, motif, accent, 12), Outline(colour), kLine);
}

// The border is stroked first with the path kept (the true argument), so the fill then covers the
// inner half of the line. Light falls from the upper left: for r = 10 the gradient centre sits 3
// left and 3 up with radius 12, and the white glint 3.5 left and 3.5 up with radius 2.8.
void Gem(Pen& pen, double x, double y, double r, const Colour& colour) {
  pen.Circle(x, y, r);
  pen.Stroke(Outline(colour), 2.5, true);
  pen.FillRadial(colour.Lighter(0.6), colour, x - r * 0.3, y - r * 0.3, r * 1.2);
  pen.Circle(x - r * 0.35, y - r * 0.35, r * 0.28);
  pen.Fill(colours::kWhite.WithAlpha(0.85));
}

// ---- bags: held in the hand on the right of the canvas

struct BagDesign {
  int shape;  // 0 handbag, 1 heart, 2 star, 3 round, 4 tote, 5 clutch, 6 bucket, 7 bunny, 8 flower, 9 box
  std::uint32_t colour;
  std::uint32_t accent;
  Motif motif;
};

// Only shapes 3, 4, 6 and 9 hand the motif on to the fill, so a motif set on another row changes
// nothing. Shapes 0 and 2 do not use the accent either.
constexpr std::array<BagDesign, 10> kBags = {{
    {0, 0xff8fc1, 0xffffff, Motif::kPlain},
    {1, 0xff5c8a, 0xffffff, Motif::kPlain},
    {2, 0xffd84d, 0xffffff, Motif::kPlain},
    {3, 0x5cb8ff, 0xffffff, Motif::kDots},
    {4, 0x5fd9a8, 0xff8fc1, Motif::kStripes},
    {5, 0xb58cff, 0xffe066, Motif::kPlain},
    {6, 0xff9f5a, 0xffffff, Motif::kChecks},
    {7, 0xfff4fa, 0xff9fca, Motif::kPlain},
    {8, 0x3cc6c6, 0xffe066, Motif::kPlain},
    {9, 0xe05297, 0xffe066, Motif::kHearts},
}};

// Draws an arch whose ends are at top + drop. Its highest point is at top + drop / 4 - 7.5, since
// a cubic curve gets only three quarters of the way to its control points. With drop 40 that is
// top + 2.5.
void Handle(Pen& pen, double x, double top, double width, double drop, const Colour& colour) {
  cairo_t* cr = pen.Cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x - width / 2, top + drop);
  cairo_curve_to(cr, x - width / 2, top - 10, x + width / 2, top - 10, x + width / 2, top + drop);
  pen.Stroke(Outline(colour), 13);
  // The first stroke used up the path, so it is built again. Colour 7 wide over a border 13 wide
  // leaves 3 of border on each side.
  cairo_move_to(cr, x - width / 2, top + drop);
  cairo_curve_to(cr, x - width / 2, top - 10, x + width / 2, top - 10, x + width / 2, top + drop);
  pen.Stroke(colour, 7);
}

}  // namespace

void AccessoryPainter::Bag(Pen& pen, int item) {
  // Items count from 1 and wrap after ten: item 1 and item 11 both give row 0. The item must be at
  // least 1, because the remainder of a negative number is negative and would become a huge index.
  // The 10 has to match the table's size.
  const BagDesign& d = kBags[static_cast<std::size_t>((item - 1) % 10)];
  const Colour main = Colour::Hex(d.colour), accent = Colour::Hex(d.accent);
  const Point hand = Figure::Hand(1);
  const double x = hand.x + 4, top = hand.y + 28;  // the bag's top edge, just below the hand
  cairo_t* cr = pen.Cr();
  switch (d.shape) {
    case 0:
      // The handle goes first so that the body hides its ends. Here they reach hand.y + 32, which
      // is 4 below the bag's top edge at hand.y + 28.
      Handle(pen, x, hand.y - 8, 56, 40, main.Darker(0.1));
      Shape(
          pen,
          [=](Pen& p) {
            // The callback only adds a path to the pen it is given; stroking and filling are left
            // to Shape. The control points lie outside the corners, which makes the sides bulge.
            cairo_new_sub_path(p.Cr());
            cairo_move_to(p.Cr(), x - 48, top);
            cairo_line_to(p.Cr(), x + 48, top);
            cairo_curve_to(p.Cr(), x + 62, top + 40, x + 64, top + 96, x + 50, top + 100);
            cairo_line_to(p.Cr(), x - 50, top + 100);
            cairo_curve_to(p.Cr(), x - 64, top + 96, x - 62, top + 40, x - 48, top);
            cairo_close_path(p.Cr());
          },
          main, top, top + 100);
      cairo_new_path(cr);
      cairo_move_to(cr, x - 50, top + 30);
      // The seam's lowest point is at top + 49.5, so the clasp at top + 46 sits on it.
      cairo_curve_to(cr, x - 20, top + 56, x + 20, top + 56, x + 50, top + 30);
      pen.Stroke(Outline(main), 3);
      Gem(pen, x, top + 46, 9, Colour::Hex(0xffe066));
      break;
    case 1:
      Handle(pen, x, hand.y - 8, 40, 46, main.Darker(0.1));
      Shape(
          pen, [=](Pen& p) { p.Heart(x, top + 46, 118); }, main, top, top + 100);
      pen.Heart(x, top + 44, 60);
      pen.Fill(accent.WithAlpha(0.45));
      break;
    case 2:
      Handle(pen, x, hand.y - 8, 36, 50, main.Darker(0.15));
      Shape(
          pen, [=](Pen& p) { p.Star(x, top + 56, 66, 34, 5); }, main, top, top + 110);
      // Both eyes are gathered in one path and filled together.
      pen.Circle(x - 8, top + 50, 5);
      pen.Circle(x + 8, top + 50, 5);
      pen.Fill(Colour::Hex(0x3a2436));
      cairo_new_path(cr);
      // With y pointing down, angles between 0 and pi are the lower half of a circle, so this arc
      // is a smile. The round bag's seam uses angles from 1.1 pi to 1.9 pi and therefore curves
      // over the top.
      cairo_arc(cr, x, top + 60, 10, 0.3, kPi - 0.3);
      pen.Stroke(Colour::Hex(0x3a2436), 3);
      break;
    case 3:
      Handle(pen, x, hand.y - 8, 30, 40, main.Darker(0.2));
      Shape(
          pen, [=](Pen& p) { p.Circle(x, top + 56, 56); }, main, top, top + 112, d.motif, accent);
      cairo_new_path(cr);
      cairo_arc(cr, x, top + 56, 40, kPi * 1.1, kPi * 1.9);
      pen.Stroke(Outline(main), 3);
      break;
    case 4:
      Handle(pen, x, hand.y - 8, 70, 46, main.Darker(0.15));
      Shape(
          pen, [=](Pen& p) { p.RoundedRect(x - 58, top + 4, 116, 112, 14); }, main, top, top + 116, d.motif, accent);
      pen.Heart(x, top + 60, 40);
      pen.Stroke(Outline(main), 3, true);
      pen.Fill(accent);
      break;
    case 5:
      // a clutch held straight in the hand
      Shape(
          pen, [=](Pen& p) { p.RoundedRect(x - 62, hand.y - 20, 124, 64, 14); }, main, hand.y - 20, hand.y + 44);
      // The flap is a V whose point lies at hand.y + 18, where the gem then covers the corner.
      cairo_new_path(cr);
      cairo_move_to(cr, x - 60, hand.y - 16);
      cairo_line_to(cr, x, hand.y + 18);
      cairo_line_to(cr, x + 60, hand.y - 16);
      pen.Stroke(Outline(main), 3);
      Gem(pen, x, hand.y + 18, 9, accent);
      break;
    case 6:
      Handle(pen, x, hand.y - 8, 50, 40, main.Darker(0.1));
      Shape(
          pen,
          [=](Pen& p) {
            cairo_new_sub_path(p.Cr());
            cairo_move_to(p.Cr(), x - 44, top);
            cairo_line_to(p.Cr(), x + 44, top);
            // Both halves reach the bottom point with a control point at the same height, so they
            // meet there in a smooth curve without a corner.
            cairo_curve_to(p.Cr(), x + 58, top + 60, x + 44, top + 116, x, top + 116);
            cairo_curve_to(p.Cr(), x - 44, top + 116, x - 58, top + 60, x - 44, top);
            cairo_close_path(p.Cr());
          },
          main, top, top + 116, d.motif, accent);
      // The opening is an ellipse 88 wide, the same as the straight top edge from x - 44 to x +
      // 44.
      pen.Ellipse(x, top + 2, 44, 10);
      pen.Stroke(Outline(main), 3, true);
      pen.Fill(main.Darker(0.15));
      break;
    case 7:
      Handle(pen, x, hand.y - 8, 36, 44, accent);
      // Ears before head: they reach down to top + 48 and the head starts at top + 18, so the head
      // hides their lower ends.
      for (int k : {-1, 1}) {
        Shape(
            pen, [=](Pen& p) { p.Ellipse(x + k * 24, top + 10, 14, 38); }, main, top - 30, top + 40);
        pen.Ellipse(x + k * 24, top + 12, 7, 26);
        pen.Fill(accent);
      }
      Shape(
          pen, [=](Pen& p) { p.Circle(x, top + 72, 54); }, main, top + 20, top + 126);
      pen.Circle(x - 18, top + 66, 5);
      pen.Circle(x + 18, top + 66, 5);
      pen.Fill(Colour::Hex(0x3a2436));
      pen.Ellipse(x, top + 80, 7, 5);
      pen.Fill(accent);
      break;
    case 8:
      Handle(pen, x, hand.y - 8, 34, 44, main.Darker(0.15));
      Shape(
          pen,
          [=](Pen& p) {
            // Six petals, 60 degrees apart, with radius 30 and their centres 34 from the middle.
            // Neighbouring centres are also 34 apart, so the petals overlap, but a hole of radius
            // 4 stays in the middle; the disc of radius 26 drawn afterwards covers it.
            for (int k = 0; k < 6; ++k) {
              const double a = k * kPi / 3;
              p.Circle(x + std::cos(a) * 34, top + 60 + std::sin(a) * 34, 30);
            }
          },
          main, top, top + 120);
      pen.Circle(x, top + 60, 26);
      pen.Stroke(Outline(accent), 3, true);
      pen.Fill(accent);
      break;
    case 9:
      Handle(pen, x, hand.y - 8, 40, 40, Colour::Hex(0xffd36b));
      Shape(
          pen, [=](Pen& p) { p.RoundedRect(x - 56, top + 2, 112, 90, 10); }, main, top, top + 92, d.motif, accent.WithAlpha(0.6));
      // The lid takes the top 28 of the box. The clasp runs from top + 22 to top + 40, so it
      // straddles the lid's lower edge at top + 30 and has to come after it.
      pen.RoundedRect(x - 56, top + 2, 112, 28, 10);
      pen.Stroke(Outline(main), 3, true);
      pen.Fill(main.Darker(0.12));
      pen.RoundedRect(x - 12, top + 22, 24, 18, 4);
      pen.Stroke(kGoldLine, 2.5, true);
      pen.Fill(accent);
      break;
    default: break;
  }
}

namespace {

// Not every kind uses both colours: the pearls and the locket ignore the accent, and the rainbow
// beads ignore both and bring their own list.
struct NecklaceDesign {
  int kind;  // 0 pearls, 1 heart, 2 star, 3 rainbow beads, 4 choker bow, 5 flower lei, 6 candy, 7 gem drop, 8 locket, 9 butterfly
  std::uint32_t colour;
  std::uint32_t accent;
};

constexpr std::array<NecklaceDesign, 10> kNecklaces = {{
    {0, 0xfffaf0, 0xffd9ec},
    {1, 0xffcf4d, 0xff5c8a},
    {2, 0xe6ecf5, 0x5cb8ff},
    {3, 0xff8fc1, 0x5fd9a8},
    {4, 0xff5ca8, 0xffffff},
    {5, 0xff9fca, 0xffe066},
    {6, 0xffd84d, 0xff7a6b},
    {7, 0xffcf4d, 0xa066ff},
    {8, 0xffcf4d, 0xffe9a8},
    {9, 0xe6ecf5, 0x3cc6c6},
}};

// The chain's curve around the neck, from one side of the neck to the other.
Point ChainAt(double t, double depth) {
  // t runs from 0 to 1: 0 gives (kCx - 40, 412), 0.5 the lowest point (kCx, 412 + depth), and 1
  // gives (kCx + 40, 412). Equal steps of t are equal steps of angle, not of length along the
  // curve.
  const double a = kPi * t;
  return {kCx - 40 * std::cos(a), 412 + depth * std::sin(a)};
}

void Chain(Pen& pen, double depth, const Colour& colour) {
  cairo_t* cr = pen.Cr();
  cairo_new_path(cr);
  // Thirty short lines stand in for the curve. After cairo_new_path there is no current point, so
  // the first cairo_line_to acts as a move and no stray line leads in.
  for (int i = 0; i <= 30; ++i) {
    const Point p = ChainAt(i / 30.0, depth);
    cairo_line_to(cr, p.x, p.y);
  }
  pen.Stroke(Outline(colour), 7);
  cairo_new_path(cr);
  for (int i = 0; i <= 30; ++i) {
    const Point p = ChainAt(i / 30.0, depth);
    cairo_line_to(cr, p.x, p.y);
  }
  pen.Stroke(colour, 3.5);
}

// Places count + 1 beads, as both ends get one: a count of 16 gives 17 pearls. The count must be
// above 0, since it is a divisor, and the colour list must not be empty. The pearls lie about 8 to
// 11 apart but are 16 wide, so each one overlaps the bead before it.
void Beads(Pen& pen, double depth, int count, double r, const std::vector<Colour>& colours) {
  for (int i = 0; i <= count; ++i) {
    const Point p = ChainAt(static_cast<double>(i) / count, depth);
    const Colour& c = colours[static_cast<std::size_t>(i) % colours.size()];
    pen.Circle(p.x, p.y, r);
    pen.Stroke(Outline(c), 2.5, true);
    pen.FillRadial(c.Lighter(0.7), c, p.x - r * 0.3, p.y - r * 0.3, r * 1.3);
  }
}

}  // namespace

void AccessoryPainter::Necklace(Pen& pen, int item) {
  const NecklaceDesign& d = kNecklaces[static_cast<std::size_t>((item - 1) % 10)];
  const Colour main = Colour::Hex(d.colour), accent = Colour::Hex(d.accent);
  cairo_t* cr = pen.Cr();
  // Pendants hang from a point at y = 472. The chains below use depths of 50 or 52 and end at 462
  // or 464, so the pendant shapes place themselves around a point just under the chain.
  const Point bottom = ChainAt(0.5, 60);
  switch (d.kind) {
    case 0: Beads(pen, 58, 16, 8, {main}); break;
    case 1:
      Chain(pen, 52, main);
      Shape(
          pen, [=](Pen& p) { p.Heart(bottom.x, bottom.y + 10, 40); }, accent, bottom.y - 10, bottom.y + 30);
      break;
    case 2:
      Chain(pen, 52, main);
      Shape(
          pen, [=](Pen& p) { p.Star(bottom.x, bottom.y + 12, 24, 11, 5); }, accent, bottom.y - 10, bottom.y + 36);
      break;
    case 3: {
      const std::vector<Colour> rainbow = {Colour::Hex(0xff7a7a), Colour::Hex(0xffb35c), Colour::Hex(0xffe066),
                                           Colour::Hex(0x7fe0a0), Colour::Hex(0x6cc4ff), Colour::Hex(0xb58cff)};
      // Fifteen beads over six colours: beads 0, 6 and 12 share the first one.
      Beads(pen, 58, 14, 9, rainbow);
      break;
    }
    case 4:
      cairo_new_path(cr);
      cairo_move_to(cr, kCx - 27, 384);
      // The band's middle sags to y = 390, close to the bow's centre at 392.
      cairo_curve_to(cr, kCx - 10, 392, kCx + 10, 392, kCx + 27, 384);
      pen.Stroke(Outline(main), 16);
      cairo_move_to(cr, kCx - 27, 384);
      cairo_curve_to(cr, kCx - 10, 392, kCx + 10, 392, kCx + 27, 384);
      pen.Stroke(main, 10);
      // One loop for each side, mirrored by s. The curve starts and ends at the same point, and
      // the two control points alone open it into a loop. The gem comes last as the knot over the
      // place where both loops meet.
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx, 392);
        cairo_curve_to(cr, kCx + s * 24, 374, kCx + s * 28, 412, kCx, 392);
        cairo_close_path(cr);
        pen.Stroke(Outline(main), 3, true);
        pen.Fill(main);
      }
      Gem(pen, kCx, 392, 6, accent);
      break;
    case 5:
      // Ten flowers from end to end. Even ones are white and odd ones take the main colour, so the
      // two ends differ.
      for (int i = 0; i <= 9; ++i) {
        const Point p = ChainAt(i / 9.0, 62);
        Ornament::Flower(pen, p.x, p.y, 14, (i % 2 != 0) ? main : Colour::Hex(0xffffff), accent, Outline(main));
      }
      break;
    case 6: {
      const std::vector<Colour> candy = {main, accent, Colour::Hex(0x8fd3ff), Colour::Hex(0xffffff)};
      Beads(pen, 60, 10, 12, candy);
      break;
    }
    case 7:
      Chain(pen, 50, main);
      Shape(
          pen,
          [=](Pen& p) {
            cairo_new_sub_path(p.Cr());
            cairo_move_to(p.Cr(), bottom.x, bottom.y - 8);
            // The right half runs down from the tip and the left half runs back up with mirrored
            // numbers. A change to one curve needs the same change in the other.
            cairo_curve_to(p.Cr(), bottom.x + 22, bottom.y + 14, bottom.x + 16, bottom.y + 34, bottom.x, bottom.y + 36);
            cairo_curve_to(p.Cr(), bottom.x - 16, bottom.y + 34, bottom.x - 22, bottom.y + 14, bottom.x, bottom.y - 8);
            cairo_close_path(p.Cr());
          },
          accent, bottom.y - 8, bottom.y + 36);
      pen.Ellipse(bottom.x - 5, bottom.y + 14, 4, 8);
      pen.Fill(colours::kWhite.WithAlpha(0.7));
      break;
    case 8:
      Chain(pen, 50, main);
      Shape(
          pen, [=](Pen& p) { p.Circle(bottom.x, bottom.y + 14, 20); }, main, bottom.y - 6, bottom.y + 34);
      pen.Heart(bottom.x, bottom.y + 14, 18);
      pen.Fill(Colour::Hex(0xff5c8a));
      break;
    case 9:
      Chain(pen, 50, main);
      // Upper and lower wing of a side form one shape. The upper wings just touch on the centre
      // line, and the dark body drawn after the loop covers that join.
      for (int s : {-1, 1}) {
        Shape(
            pen,
            [=](Pen& p) {
              p.Ellipse(bottom.x + s * 14, bottom.y + 4, 14, 12);
              p.Ellipse(bottom.x + s * 11, bottom.y + 22, 10, 9);
            },
            accent, bottom.y - 6, bottom.y + 30);
      }
      pen.Ellipse(bottom.x, bottom.y + 12, 4, 14);
      pen.Fill(Colour::Hex(0x3a2436));
      break;
    default: break;
  }
}

namespace {

// The unicorn design ignores the first colour: its band and flowers have fixed colours and its
// horn takes the accent.
struct CrownDesign {
  int kind;  // 0 crown, 1 tiara, 2 flower crown, 3 bow, 4 cat ears, 5 star tiara, 6 heart crown, 7 unicorn, 8 bunny ears, 9 tall crown
  std::uint32_t colour;
  std::uint32_t accent;
};

constexpr std::array<CrownDesign, 10> kCrowns = {{
    {0, 0xffcf4d, 0xff5c8a},
    {1, 0xe6ecf5, 0x8fd3ff},
    {2, 0x7fe0a0, 0xff9fca},
    {3, 0xff5ca8, 0xffffff},
    {4, 0x3d3550, 0xff9fca},
    {5, 0xffcf4d, 0xfff4a8},
    {6, 0xff7a9a, 0xffe066},
    {7, 0xfff4fa, 0xffd36b},
    {8, 0xffffff, 0xff9fca},
    {9, 0xc49bff, 0xffe066},
}};

// A headband lying over the top of the hair.
void Headband(Pen& pen, const Colour& colour) {
  cairo_t* cr = pen.Cr();
  cairo_new_path(cr);
  // The arc runs over the top of a circle, from 0.42 radians above the horizontal on the left to
  // the same on the right. Its highest point is y = 104 and its ends are near y = 183. The new
  // path before it matters, because cairo_arc draws a line from any point still current.
  cairo_arc(cr, kCx, 238, 134, -kPi + 0.42, -0.42);
  pen.Stroke(Outline(colour), 22);
  cairo_arc(cr, kCx, 238, 134, -kPi + 0.42, -0.42);
  pen.Stroke(colour, 15);
}

// Uses the same centre and radius as Headband, so both must change together or the ornaments leave
// the band. An angle of -pi / 2 is the top of the head, and adding to it moves to the right.
Point OnBand(double angle) { return {kCx + 134 * std::cos(angle), 238 + 134 * std::sin(angle)}; }

}  // namespace

void AccessoryPainter::Crown(Pen& pen, int item) {
  const CrownDesign& d = kCrowns[static_cast<std::size_t>((item - 1) % 10)];
  const Colour main = Colour::Hex(d.colour), accent = Colour::Hex(d.accent);
  cairo_t* cr = pen.Cr();
  const double base = 112;  // where a crown sits on the hair
  switch (d.kind) {
    case 0:
    case 9: {
      // Two crowns share one outline: kind 0 is 62 high with half-width 84, kind 9 is 96 high with
      // half-width 70. The middle point stands 12 above the outer ones.
      const double h = d.kind == 0 ? 62 : 96, w = d.kind == 0 ? 84 : 70;
      Shape(
          pen,
          [=](Pen& p) {
            cairo_t* c = p.Cr();
            cairo_new_sub_path(c);
            cairo_move_to(c, kCx - w, base);
            cairo_line_to(c, kCx - w - 6, base - h);
            cairo_line_to(c, kCx - w * 0.5, base - h * 0.55);
            cairo_line_to(c, kCx, base - h - 12);
            cairo_line_to(c, kCx + w * 0.5, base - h * 0.55);
            cairo_line_to(c, kCx + w + 6, base - h);
            cairo_line_to(c, kCx + w, base);
            cairo_curve_to(c, kCx + w * 0.5, base + 10, kCx - w * 0.5, base + 10, kCx - w, base);
            cairo_close_path(c);
          },
          main, base - h, base);
      // The gems repeat the outline's three points. For kind 0 these are (kCx - 90, 50), (kCx, 38)
      // and (kCx + 90, 50), so a change to the outline's points has to be made here as well.
      for (double f : {-1.0, 0.0, 1.0}) {
        const double px = kCx + f * (w + 6) * (f == 0 ? 0 : 1);
        const double py = f == 0 ? base - h - 12 : base - h;
        Gem(pen, px, py, 8, colours::kWhite);
      }
      for (int k = -1; k <= 1; ++k) Gem(pen, kCx + k * w * 0.55, base - 16, k == 0 ? 11 : 8, k == 0 ? accent : Colour::Hex(0x6cc4ff));
      break;
    }
    case 1:
      Shape(
          pen,
          [=](Pen& p) {
            cairo_t* c = p.Cr();
            cairo_new_sub_path(c);
            cairo_move_to(c, kCx - 96, base + 10);
            cairo_curve_to(c, kCx - 70, base - 30, kCx - 30, base - 56, kCx, base - 60);
            cairo_curve_to(c, kCx + 30, base - 56, kCx + 70, base - 30, kCx + 96, base + 10);
            cairo_curve_to(c, kCx + 60, base - 6, kCx - 60, base - 6, kCx - 96, base + 10);
            cairo_close_path(c);
          },
          main, base - 60, base + 10);
      for (int k = -2; k <= 2; ++k) {
        // Heights follow the tiara's rise: the outer gems sit at y = 92, the next pair at 80 and
        // the middle one at 68.
        const double px = kCx + k * 34, py = base - 20 - (2 - std::abs(k)) * 12;
        Gem(pen, px, py, k == 0 ? 12 : 7, k == 0 ? accent : colours::kWhite);
      }
      break;
    case 2:
      for (int i = 0; i <= 8; ++i) {
        // Nine flowers spread evenly over the band's circle, with number 4 exactly at the top.
        // Each leaf is painted before its own flower, which leaves it peeping out at the lower
        // right.
        const Point p = OnBand(-kPi + 0.45 + (kPi - 0.9) * i / 8);
        cairo_new_path(cr);
        pen.Ellipse(p.x + 10, p.y + 8, 12, 6);
        pen.Stroke(Outline(main), 2.5, true);
        pen.Fill(main);
        const Colour petal = (i % 2 != 0) ? accent : Colour::Hex(0xfff4a8);
        Ornament::Flower(pen, p.x, p.y, 20, petal, Colour::Hex(0xffc94d), Outline(petal));
      }
      break;
    case 3: {
      // The bow sits left of the middle. Both loops begin and end at this point, and the knot is
      // drawn last to hide where they meet.
      const double bx = kCx - 70, by = 120;
      for (int s : {-1, 1}) {
        Shape(
            pen,
            [=](Pen& p) {
              cairo_new_sub_path(p.Cr());
              cairo_move_to(p.Cr(), bx, by);
              cairo_curve_to(p.Cr(), bx + s * 70, by - 70, bx + s * 84, by + 60, bx, by);
              cairo_close_path(p.Cr());
            },
            main, by - 50, by + 40, Motif::kDots, accent);
      }
      Shape(
          pen, [=](Pen& p) { p.Circle(bx, by, 16); }, main.Darker(0.08), by - 16, by + 16);
      break;
    }
    case 4:
    case 8:
      Headband(pen, main);
      for (int s : {-1, 1}) {
        // 0.62 radians to each side of the top puts the ears about 78 from the middle at y = 129.
        // The headband is already there, so the ears stand in front of it.
        const Point p = OnBand(-kPi / 2 + s * 0.62);
        if (d.kind == 4) {
          Shape(
              pen,
              [=](Pen& q) {
                // The tip moves outwards by s * 10, so the two ears lean apart. The callback's pen
                // is called q because p is the point on the band.
                q.Polygon({{p.x - 30, p.y + 8}, {p.x + s * 10, p.y - 62}, {p.x + 30, p.y + 4}});
              },
              main, p.y - 60, p.y + 8);
          pen.Polygon({{p.x - 16, p.y}, {p.x + s * 6, p.y - 40}, {p.x + 16, p.y - 2}});
          pen.Fill(accent);
        } else {
          // The ellipse reaches from p.y - 122 to p.y + 6, so its foot overlaps the band and no
          // gap shows.
          Shape(
              pen, [=](Pen& q) { q.Ellipse(p.x + s * 8, p.y - 58, 22, 64); }, main, p.y - 120, p.y);
          pen.Ellipse(p.x + s * 8, p.y - 54, 11, 46);
          pen.Fill(accent);
        }
      }
      // Cat and bunny ears share this case, but only the bunny gets the small disc, a little to
      // the right of the top.
      if (d.kind == 8) {
        const Point p = OnBand(-kPi / 2 + 0.2);
        Shape(
            pen, [=](Pen& q) { q.Circle(p.x, p.y, 12); }, accent, p.y - 12, p.y + 12);
      }
      break;
    case 5:
      Headband(pen, main);
      Shape(
          pen, [=](Pen& p) { p.Star(kCx, 76, 50, 22, 5); }, main, 26, 120);
      Gem(pen, kCx, 80, 10, accent);
      for (int s : {-1, 1}) {
        const Point p = OnBand(-kPi / 2 + s * 0.6);
        Shape(
            pen, [=](Pen& q) { q.Star(p.x, p.y - 6, 22, 10, 5); }, main, p.y - 30, p.y + 20);
      }
      break;
    case 6:
      Headband(pen, main.Darker(0.05));
      for (int k = -2; k <= 2; ++k) {
        // Five hearts, 0.33 radians apart, with the larger one at the top. The upward shift is a
        // share of the heart's size, so the big heart is raised further than the small ones.
        const Point p = OnBand(-kPi / 2 + k * 0.33);
        const double size = k == 0 ? 58 : 34;
        Shape(
            pen, [=](Pen& q) { q.Heart(p.x, p.y - size * 0.35, size); }, k == 0 ? main : accent, p.y - size, p.y);
      }
      break;
    case 7: {
      Headband(pen, Colour::Hex(0xffb3d9));
      // the horn: a cone with spiral stripes
      Shape(
          pen,
          [=](Pen& p) {
            p.Polygon({{kCx - 22, 108}, {kCx, 10}, {kCx + 22, 108}});
          },
          accent, 10, 108);
      cairo_new_path(cr);
      // Each stripe is 22 higher and 4.5 narrower per side than the last, following the horn's
      // taper: half-width 20 at y = 96, then 6.5 at y = 30. The moves keep the four lines separate
      // within one path, so a single stroke paints them all.
      for (int k = 0; k < 4; ++k) {
        const double y = 96 - k * 22, w = 20 - k * 4.5;
        cairo_move_to(cr, kCx - w, y);
        cairo_line_to(cr, kCx + w, y - 10);
      }
      pen.Stroke(Outline(accent).WithAlpha(0.7), 3);
      for (int s : {-1, 1}) {
        for (int k = 0; k < 2; ++k) {
          // The inner flowers, at 0.3 radians, have their centres about 40 from the middle, clear
          // of the horn's half-width of 22. The outer ones follow at 0.58.
          const Point p = OnBand(-kPi / 2 + s * (0.3 + k * 0.28));
          const Colour petal = k == 0 ? Colour::Hex(0xff9fca) : Colour::Hex(0xb58cff);
          Ornament::Flower(pen, p.x, p.y, 18, petal, Colour::Hex(0xffe066), Outline(petal));
        }
      }
      break;
    }
    default: break;
  }
}

}  // namespace artgen
