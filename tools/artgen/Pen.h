// The drawing vocabulary the painters share on top of cairo: soft shapes (rounded boxes,
// hearts, stars, tubes for limbs and sleeves), outlined silhouettes with gradient and printed
// fills, and outlined lettering. Keeping it in one place keeps the outlines, shading and
// lettering of every screen in one style.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Colour.h"
#include "Fill.h"
#include "Geometry.h"
#include "Lettering.h"

namespace artgen {

class Pen {
 public:
  using Shape = std::function<void(Pen&)>;  // adds one closed path to the context

  explicit Pen(cairo_t* cr) : cr_(cr) {}
  Pen(const Pen&) = delete;
  Pen& operator=(const Pen&) = delete;

  cairo_t* Cr() const { return cr_; }

  // Paths (added to the current path; nothing is painted).
  void RoundedRect(double x, double y, double w, double h, double radius);
  void Ellipse(double cx, double cy, double rx, double ry);
  void Circle(double cx, double cy, double r) { Ellipse(cx, cy, r, r); }
  void Star(double cx, double cy, double outer, double inner, int points, double rotation = -1.5707963267948966);
  void Heart(double cx, double cy, double size);
  void Polygon(const std::vector<Point>& points);
  // A smooth closed outline around a spine with a half width at every sample.
  void Tube(const std::vector<TubePoint>& spine, bool roundStart, bool roundEnd);

  // Painting the current path.
  void Fill(const Colour& colour, bool keepPath = false);
  void Stroke(const Colour& colour, double width, bool keepPath = false);
  void FillGradient(const Colour& top, const Colour& bottom, double y0, double y1, bool keepPath = false);
  void FillRadial(const Colour& inner, const Colour& outer, double cx, double cy, double r, bool keepPath = false);

  // Draws the union of `parts` as one figure: one outline around the whole silhouette (no seams
  // where the parts overlap), then the fill with its gradient and printed motif.
  void Silhouette(const std::vector<Shape>& parts, const artgen::Fill& fill, const Colour& outline, double lineWidth);
  // Draws a motif over the current clip, on a grid fixed to the canvas so adjacent parts line up.
  void Print(Motif motif, const Colour& accent, double size);

  // A glossy highlight: a soft white band over the upper part of a shape already on the path.
  void Gloss(double x, double y, double w, double h, double strength = 0.45);
  // A sparkle (four-pointed twinkle).
  void Twinkle(double cx, double cy, double size, const Colour& colour);

  // Lettering centred on cx with its baseline at `baseline`; returns the width it took.
  double Text(const std::string& text, double cx, double baseline, const Lettering& style);
  // Lettering along an arc around (cx, cy) with the given radius, centred on the top of it.
  void TextOnArc(const std::string& text, double cx, double cy, double radius, const Lettering& style);

 private:
  void SelectFont(const Lettering& style, double size);

  cairo_t* cr_;
};

}  // namespace artgen
