/*
 * Wraps a cairo context with shapes, paints, printed patterns and lettering. Most shape methods
 * only append a closed outline to the current path, so several can be gathered and painted by one
 * Fill or Stroke, which clears the path unless told to keep it. Twinkle, Text and TextOnArc paint
 * at once. Silhouette ties the parts together: it outlines a set of shapes, fills them with a
 * gradient, then clips to each one for Print.
 */
#include "Pen.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

void SetColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace

void Pen::RoundedRect(double x, double y, double w, double h, double radius) {
  // Capping the radius at half the shorter side keeps the corners from overlapping: 100 x 40 with
  // radius 60 uses 20 and has round ends.
  const double r = std::min({radius, w / 2, h / 2});
  // Without a new sub-path the first arc would be joined by a line to the end of the previous
  // shape. Between the four arcs that joining is wanted, as it draws the straight sides.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr_);
}

void Pen::Ellipse(double cx, double cy, double rx, double ry) {
  // Scaling by zero would put the cairo context into an error state, and later drawing would fail.
  if (rx <= 0 || ry <= 0) return;
  cairo_new_sub_path(cr_);
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
  // The path keeps its stretched points, but the scale is undone here so that a later stroke has
  // an even width.
  cairo_restore(cr_);
  cairo_close_path(cr_);
}

void Pen::Star(double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr_);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // Outer and inner corners alternate at pi / points apart, 36 degrees for five points. Rotation
    // 0 puts the first tip to the right, and -pi / 2 puts it on top.
    const double a = rotation + i * kPi / points;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr_, x, y);
    } else {
      cairo_line_to(cr_, x, y);
    }
  }
  cairo_close_path(cr_);
}

void Pen::Heart(double cx, double cy, double size) {
  // size is the full width; the point sits at cy + 0.45 size, the lobes reach cy - 0.4 size.
  const double s = size / 2;
  cairo_new_sub_path(cr_);
  // The path climbs the left side to the notch at cy - 0.5 s and returns as its mirror image. With
  // size 40 the tip is at cy + 18, the notch at cy - 10 and the sides at cx - 20 and cx + 20.
  cairo_move_to(cr_, cx, cy + 0.9 * s);
  cairo_curve_to(cr_, cx - 0.2 * s, cy + 0.6 * s, cx - s, cy + 0.25 * s, cx - s, cy - 0.3 * s);
  cairo_curve_to(cr_, cx - s, cy - 0.75 * s, cx - 0.45 * s, cy - 0.95 * s, cx, cy - 0.5 * s);
  cairo_curve_to(cr_, cx + 0.45 * s, cy - 0.95 * s, cx + s, cy - 0.75 * s, cx + s, cy - 0.3 * s);
  cairo_curve_to(cr_, cx + s, cy + 0.25 * s, cx + 0.2 * s, cy + 0.6 * s, cx, cy + 0.9 * s);
  cairo_close_path(cr_);
}

void Pen::Polygon(const std::vector<Point>& points) {
  if (points.empty()) return;
  cairo_new_sub_path(cr_);
  cairo_move_to(cr_, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
  cairo_close_path(cr_);
}

void Pen::Tube(const std::vector<TubePoint>& spine, bool roundStart, bool roundEnd) {
  const std::size_t n = spine.size();
  if (n < 2) return;
  std::vector<Point> normals(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a point is taken from its two neighbours, which smooths bends. An end point
    // stands in for its own missing neighbour.
    const Point& a = spine[i == 0 ? 0 : i - 1].at;
    const Point& b = spine[i + 1 == n ? n - 1 : i + 1].at;
    double tx = b.x - a.x, ty = b.y - a.y;
    const double len = std::hypot(tx, ty);
    // If the neighbours coincide the normal stays zero, which avoids a division by zero and
    // pinches the tube to its spine there.
    if (len > 0) {
      tx /= len;
      ty /= len;
    }
    normals[i] = {-ty, tx};
  }
  auto side = [&](std::size_t i, double sign) {
    return Point{spine[i].at.x + sign * normals[i].x * spine[i].halfWidth, spine[i].at.y + sign * normals[i].y * spine[i].halfWidth};
  };
  cairo_new_sub_path(cr_);
  Point p = side(0, 1);
  cairo_move_to(cr_, p.x, p.y);
  for (std::size_t i = 1; i < n; ++i) {
    p = side(i, 1);
    cairo_line_to(cr_, p.x, p.y);
  }
  const double endAngle = std::atan2(normals[n - 1].y, normals[n - 1].x);
  if (roundEnd) {
    // For a spine running right the normal points down, at pi / 2. Going backwards through 0 to
    // -pi / 2 carries the cap round the front of the tip, where a forward arc would cut back into
    // the tube.
    cairo_arc_negative(cr_, spine[n - 1].at.x, spine[n - 1].at.y, spine[n - 1].halfWidth, endAngle, endAngle - kPi);
  } else {
    p = side(n - 1, -1);
    cairo_line_to(cr_, p.x, p.y);
  }
  // The test comes before the decrement, so the unsigned index reaches 0 without wrapping below
  // it.
  for (std::size_t i = n; i-- > 0;) {
    p = side(i, -1);
    cairo_line_to(cr_, p.x, p.y);
  }
  const double startAngle = std::atan2(normals[0].y, normals[0].x);
  if (roundStart) {
    cairo_arc_negative(cr_, spine[0].at.x, spine[0].at.y, spine[0].halfWidth, startAngle + kPi, startAngle);
  }
  cairo_close_path(cr_);
}

void Pen::Fill(const Colour& colour, bool keepPath) {
  SetColour(cr_, colour);
  keepPath ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
}

void Pen::Stroke(const Colour& colour, double width, bool keepPath) {
  SetColour(cr_, colour);
  cairo_set_line_width(cr_, width);
  keepPath ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

void Pen::FillGradient(const Colour& top, const Colour& bottom, double y0, double y1, bool keepPath) {
  // A gradient needs some length, so an empty or reversed range becomes one unit: 60 to 60 is
  // drawn as 60 to 61.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1 > y0 ? y1 : y0 + 1);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr_, gradient);
  keepPath ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  // The context holds its own reference to the pattern, so ours can be released here.
  cairo_pattern_destroy(gradient);
}

void Pen::FillRadial(const Colour& inner, const Colour& outer, double cx, double cy, double r, bool keepPath) {
  cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(gradient, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr_, gradient);
  keepPath ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  cairo_pattern_destroy(gradient);
}

// The type is written artgen::Fill because plain Fill names the method inside this class. A part
// may be called twice and must add the same path each time without painting it.
void Pen::Silhouette(const std::vector<Shape>& parts, const artgen::Fill& fill, const Colour& outline, double lineWidth) {
  // Outlines of all parts come before any fill, so the fills hide the lines where parts meet. A
  // stroke is centred on the path, hence the doubling: a lineWidth of 4 strokes 8 and leaves 4
  // showing outside.
  if (lineWidth > 0) {
    for (const Shape& part : parts) {
      cairo_new_path(cr_);
      part(*this);
      Stroke(outline, lineWidth * 2);
    }
  }
  for (const Shape& part : parts) {
    cairo_new_path(cr_);
    part(*this);
    FillGradient(fill.top, fill.bottom, fill.y0, fill.y1, true);
    if (fill.motif != Motif::kPlain) {
      // cairo_clip uses up the path kept by the gradient fill and confines the print to this part.
      // The restore lifts the clip again before the next part.
      cairo_save(cr_);
      cairo_clip(cr_);
      Print(fill.motif, fill.accent, fill.motifSize);
      cairo_restore(cr_);
    }
    cairo_new_path(cr_);
  }
}

void Pen::Print(Motif motif, const Colour& accent, double size) {
  double x0, y0, x1, y1;
  cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
  // The grid starts from the origin and not from the shape, so the print runs on unbroken across
  // neighbouring parts. One more row and column at each end covers motifs cut by the border: with
  // size 10 the step is 22, and a clip from y = 50 to 120 gives rows 1 to 7.
  const double step = size * 2.2;
  cairo_new_path(cr_);
  const int firstRow = static_cast<int>(std::floor(y0 / step)) - 1;
  const int lastRow = static_cast<int>(std::ceil(y1 / step)) + 1;
  const int firstCol = static_cast<int>(std::floor(x0 / step)) - 1;
  const int lastCol = static_cast<int>(std::ceil(x1 / step)) + 1;
  switch (motif) {
    case Motif::kPlain: return;
    case Motif::kStripes:
      for (int c = firstCol; c <= lastCol; ++c) cairo_rectangle(cr_, c * step, y0, size * 0.8, y1 - y0);
      Fill(accent);
      return;
    case Motif::kChecks:
      for (int r = firstRow; r <= lastRow; ++r) cairo_rectangle(cr_, x0, r * step, x1 - x0, size * 1.1);
      for (int c = firstCol; c <= lastCol; ++c) cairo_rectangle(cr_, c * step, y0, size * 1.1, y1 - y0);
      // Rows and columns are filled as one path, so the translucent accent is not darker where
      // they cross.
      Fill(accent.WithAlpha(accent.a * 0.45));
      return;
    case Motif::kZigzag:
      for (int r = firstRow; r <= lastRow; ++r) {
        const double y = r * step;
        cairo_move_to(cr_, firstCol * step, y);
        for (int c = firstCol; c <= lastCol; ++c) {
          cairo_line_to(cr_, c * step + step / 2, y + size * 0.7);
          cairo_line_to(cr_, (c + 1) * step, y);
        }
      }
      Stroke(accent, size * 0.35);
      return;
    default: break;
  }
  for (int r = firstRow; r <= lastRow; ++r) {
    for (int c = firstCol; c <= lastCol; ++c) {
      // Odd rows shift by half a step. The test is against 0 because a negative odd row gives -1
      // as its remainder.
      const double x = c * step + ((r % 2 != 0) ? step / 2 : 0);
      const double y = r * step;
      switch (motif) {
        case Motif::kDots: Circle(x, y, size * 0.32); break;
        case Motif::kHearts: Heart(x, y, size * 0.8); break;
        case Motif::kStars: Star(x, y, size * 0.5, size * 0.22, 5); break;
        case Motif::kSparkles: Star(x, y, size * 0.45, size * 0.1, 4, 0); break;
        case Motif::kFlowers:
          for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * kPi / 5;
            Circle(x + std::cos(a) * size * 0.28, y + std::sin(a) * size * 0.28, size * 0.2);
          }
          break;
        default: break;
      }
    }
  }
  Fill(accent);
  if (motif == Motif::kFlowers) {
    // The centres need a second pass in their own colour, on top of the petals, and must repeat
    // the position formula above.
    for (int r = firstRow; r <= lastRow; ++r) {
      for (int c = firstCol; c <= lastCol; ++c) Circle(c * step + ((r % 2 != 0) ? step / 2 : 0), r * step, size * 0.14);
    }
    Fill(colours::kLemon);
  }
}

void Pen::Gloss(double x, double y, double w, double h, double strength) {
  cairo_save(cr_);
  // Clips to the current path, so the caller must leave the shape's outline in place; it is used
  // up here. With h = 100 the highlight spans y + 6 to y + 58 and has faded out by y + 55.
  cairo_clip(cr_);
  Ellipse(x + w / 2, y + h * 0.32, w * 0.42, h * 0.26);
  FillGradient(colours::kWhite.WithAlpha(strength), colours::kWhite.WithAlpha(0), y + h * 0.06, y + h * 0.55);
  cairo_restore(cr_);
}

void Pen::Twinkle(double cx, double cy, double size, const Colour& colour) {
  cairo_new_sub_path(cr_);
  cairo_move_to(cr_, cx, cy - size);
  // Both control points share one spot near the centre, which draws each side inwards into a thin
  // ray.
  cairo_curve_to(cr_, cx + size * 0.12, cy - size * 0.12, cx + size * 0.12, cy - size * 0.12, cx + size, cy);
  cairo_curve_to(cr_, cx + size * 0.12, cy + size * 0.12, cx + size * 0.12, cy + size * 0.12, cx, cy + size);
  cairo_curve_to(cr_, cx - size * 0.12, cy + size * 0.12, cx - size * 0.12, cy + size * 0.12, cx - size, cy);
  cairo_curve_to(cr_, cx - size * 0.12, cy - size * 0.12, cx - size * 0.12, cy - size * 0.12, cx, cy - size);
  cairo_close_path(cr_);
  Fill(colour);
}

void Pen::SelectFont(const Lettering& style, double size) {
  cairo_select_font_face(cr_, style.family.c_str(), style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size);
}

double Pen::Text(const std::string& text, double cx, double baseline, const Lettering& style) {
  double size = style.size;
  cairo_text_extents_t ext;
  SelectFont(style, size);
  cairo_text_extents(cr_, text.c_str(), &ext);
  if (style.maxWidth > 0 && ext.x_advance > style.maxWidth) {
    size *= style.maxWidth / ext.x_advance;
    SelectFont(style, size);
    cairo_text_extents(cr_, text.c_str(), &ext);
  }
  const double x = cx - ext.x_advance / 2;
  cairo_new_path(cr_);
  if (style.shadowOffset > 0) {
    cairo_move_to(cr_, x + style.shadowOffset * 0.4, baseline + style.shadowOffset);
    cairo_text_path(cr_, text.c_str());
    if (style.outlineWidth > 0) Stroke(style.shadow, style.outlineWidth * 2, true);
    Fill(style.shadow);
  }
  cairo_move_to(cr_, x, baseline);
  cairo_text_path(cr_, text.c_str());
  // Half of the doubled line is covered by the fill, so outlineWidth is what shows outside the
  // letters.
  if (style.outlineWidth > 0) Stroke(style.outline, style.outlineWidth * 2, true);
  // y_bearing is negative for letters that rise above the baseline, so the gradient runs from
  // their top down to it. Anything lower keeps the bottom colour.
  FillGradient(style.top, style.bottom, baseline + ext.y_bearing, baseline);
  return ext.x_advance;
}

void Pen::TextOnArc(const std::string& text, double cx, double cy, double radius, const Lettering& style) {
  SelectFont(style, style.size);
  cairo_text_extents_t whole;
  cairo_text_extents(cr_, text.c_str(), &whole);
  // Starts half the text's arc before the top of the circle, which centres the line there. A width
  // of 200 on radius 400 spans 0.5 radians and starts 0.25 to the left.
  double angle = -kPi / 2 - (whole.x_advance / radius) / 2;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Each byte is set as one letter, so the text must be plain ASCII.
    const std::string letter(1, text[i]);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, letter.c_str(), &ext);
    const double half = (ext.x_advance / 2) / radius;
    // Half a letter's arc is added before drawing and half after, so each letter is centred on its
    // own angle.
    angle += half;
    cairo_save(cr_);
    cairo_translate(cr_, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    // At the top the angle is -pi / 2, which gives no rotation and an upright letter; the others
    // tilt along the circle.
    cairo_rotate(cr_, angle + kPi / 2);
    Lettering one = style;
    // Turns off shrinking, so that a narrow limit cannot make wide letters smaller than their
    // neighbours.
    one.maxWidth = 0;
    Text(letter, 0, 0, one);
    cairo_restore(cr_);
    angle += half;
  }
}

}  // namespace artgen
