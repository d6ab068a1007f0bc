/*
 * Builds small decorations from the pen's shapes and from direct cairo curves, painting back to
 * front so that later pieces hide the joins of earlier ones. Sizes scale with the arguments, while
 * line widths are fixed. Flower and Cloud add to the current path without clearing it and rely on
 * the winding rule, under which overlapping circles merge.
 */
#include "Ornament.h"

#include <cairo.h>

#include <cmath>

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

void Ornament::Bow(Pen& pen, double cx, double cy, double size, const Colour& colour, bool tails) {
  const Colour line = colour.Darker(0.42);
  cairo_t* cr = pen.Cr();
  // s mirrors the offsets, so one set of numbers draws both halves. The tail goes first, to lie
  // under the loop.
  for (int s : {-1, 1}) {
    if (tails) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + s * size * 0.55, cy + size * 1.1);
      cairo_line_to(cr, cx + s * size * 0.2, cy + size * 1.05);
      cairo_close_path(cr);
      pen.Stroke(line, 4, true);
      pen.Fill(colour.Darker(0.08));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    // The curve starts and ends at the knot, and its control points only pull it outwards. With
    // size 100 the loop reaches about 81 from the centre.
    cairo_curve_to(cr, cx + s * size, cy - size * 0.85, cx + s * size * 1.15, cy + size * 0.85, cx, cy);
    cairo_close_path(cr);
    pen.Stroke(line, 4.5, true);
    pen.Fill(colour);
  }
  pen.Circle(cx, cy, size * 0.23);
  pen.Stroke(line, 4, true);
  pen.Fill(colour.Lighter(0.18));
}

void Ornament::Flower(Pen& pen, double cx, double cy, double size, const Colour& petal, const Colour& centre, const Colour& outline) {
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * kPi / 5 - kPi / 2;
    pen.Circle(cx + std::cos(a) * size * 0.55, cy + std::sin(a) * size * 0.55, size * 0.5);
  }
  // The petals share one path, so the stroke comes before the fill, and an opaque petal colour
  // then covers the lines where they overlap. The first petal points straight up.
  if (outline.a > 0) pen.Stroke(outline, 2.5, true);
  pen.Fill(petal);
  pen.Circle(cx, cy, size * 0.32);
  pen.Fill(centre);
}

void Ornament::Cloud(Pen& pen, double x, double y, double s, const Colour& colour) {
  pen.Circle(x, y, 40 * s);
  pen.Circle(x + 45 * s, y - 18 * s, 50 * s);
  pen.Circle(x + 95 * s, y, 42 * s);
  pen.RoundedRect(x - 20 * s, y, 140 * s, 40 * s, 20 * s);
  pen.Fill(colour);
}

void Ornament::Curtain(Pen& pen, int side, double w, double h, const Colour& colour, bool tieBack) {
  cairo_t* cr = pen.Cr();
  // Subtracting side * reach heads inwards from either edge. With w = 1000 the left curtain spans
  // 0 to 240 and the right one 1000 to 760.
  const double edge = side < 0 ? 0 : w, reach = w * 0.24;
  cairo_new_path(cr);
  cairo_move_to(cr, edge, 0);
  cairo_line_to(cr, edge - side * reach, 0);
  cairo_curve_to(cr, edge - side * reach * 0.75, h * 0.3, edge - side * reach * 0.45, h * 0.38, edge - side * reach * 0.55, h * 0.48);
  cairo_curve_to(cr, edge - side * reach * 0.65, h * 0.68, edge - side * reach * 0.88, h * 0.84, edge - side * reach * 0.76, h);
  cairo_line_to(cr, edge, h);
  cairo_close_path(cr);
  cairo_pattern_t* folds = cairo_pattern_create_linear(edge, 0, edge - side * reach, 0);
  // Seven stops alternate between the plain and the darker colour to suggest folds. They carry no
  // alpha, so the cloth is opaque.
  for (int k = 0; k <= 6; ++k) {
    const Colour c = (k % 2 == 0) ? colour : colour.Darker(0.22);
    cairo_pattern_add_color_stop_rgb(folds, k / 6.0, c.r, c.g, c.b);
  }
  cairo_set_source(cr, folds);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(folds);
  pen.Stroke(colour.Darker(0.45), 6);
  if (!tieBack) return;
  // the tie-back
  pen.Ellipse(edge - side * reach * 0.55, h * 0.48, reach * 0.16, reach * 0.07);
  pen.Stroke(Colour::Hex(0xb07a1e), 4, true);
  pen.Fill(Colour::Hex(0xffcf4d));
}

}  // namespace artgen
