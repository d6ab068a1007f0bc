/*
 * Paints one flag, chosen by a language code, over a whole canvas. Paint clips the cairo context
 * to a rounded rectangle, lays the flag down from back to front with bands, discs, stars and
 * lines, then lifts the clip and strokes a rim. Shapes are sized as fractions of the canvas, so a
 * flag scales with it. The helpers share the context's path, colour and line width, and each one
 * that fills or strokes uses up the path it built.
 */
#include "FlagPainter.h"

#include <cmath>

namespace artgen {
namespace {

struct Rgb {
  double r, g, b;
};

// Splits 0xRRGGBB into the 0 to 1 channels cairo takes: 0xFF9933 gives 1, 0.6 and 0.2.
Rgb Hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

void Set(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void Box(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  Set(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void Stripes(cairo_t* cr, double w, double h, bool vertical, std::initializer_list<unsigned> colours) {
  const double n = static_cast<double>(colours.size());
  double at = 0;
  for (unsigned c : colours) {
    // The extra half pixel hides the seam where an edge falls between pixels, and the next band
    // paints over it. With w = 300 and three colours, bands 100.5 wide start at 0, 100 and 200.
    if (vertical) Box(cr, at, 0, w / n + 0.5, h, Hex(c));
    else Box(cr, 0, at, w, h / n + 0.5, Hex(c));
    at += (vertical ? w : h) / n;
  }
}

void Disc(cairo_t* cr, double x, double y, double r, Rgb c) {
  Set(cr, c);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
}

// Ten corners 36 degrees apart alternate between r and 0.4 r, which makes five points. The first
// point faces the angle turn; y grows downwards, so -M_PI / 2 points up and M_PI points left.
void Star(cairo_t* cr, double x, double y, double r, double turn, Rgb c) {
  Set(cr, c);
  for (int k = 0; k < 10; ++k) {
    const double a = turn + k * M_PI / 5;
    const double rr = k % 2 == 0 ? r : r * 0.4;
    if (k == 0) cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    else cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
  Set(cr, c);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

void UnionFlag(cairo_t* cr, double w, double h) {
  const Rgb blue = Hex(0x012169), red = Hex(0xC8102E), white{1, 1, 1};
  Box(cr, 0, 0, w, h, blue);
  Line(cr, 0, 0, w, h, h * 0.2, white);
  Line(cr, w, 0, 0, h, h * 0.2, white);
  // Red goes over the wider white diagonals, and both crosses then cover the diagonals, so this
  // order matters. At h = 300 the upright cross is 100 white under 60 red, leaving 20 white on
  // each side.
  Line(cr, 0, 0, w, h, h * 0.07, red);
  Line(cr, w, 0, 0, h, h * 0.07, red);
  Box(cr, w / 2 - h / 6, 0, h / 3, h, white);
  Box(cr, 0, h / 3, w, h / 3, white);
  Box(cr, w / 2 - h / 10, 0, h / 5, h, red);
  Box(cr, 0, h / 2 - h / 10, w, h / 5, red);
}

void RoundedOutline(cairo_t* cr, double w, double h, double round) {
  // Without a new sub-path, cairo would draw a line from any current point to the first arc. The
  // path is left for the caller to clip or stroke.
  cairo_new_sub_path(cr);
  cairo_arc(cr, w - round, round, round, -M_PI / 2, 0);
  cairo_arc(cr, w - round, h - round, round, 0, M_PI / 2);
  cairo_arc(cr, round, h - round, round, M_PI / 2, M_PI);
  cairo_arc(cr, round, round, round, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

}  // namespace

// Each code needs a branch with the same spelling in Paint. The count of 12 is repeated in the
// header.
const char* const FlagPainter::kCodes[12] = {"en", "es", "pt", "fr", "de", "it", "ro", "ru", "tr", "ar", "hi", "ja"};

void FlagPainter::Paint(Canvas& canvas, const std::string& code) {
  cairo_t* cr = canvas.Context();
  const double w = canvas.Width(), h = canvas.Height(), round = h * 0.1;
  cairo_save(cr);
  RoundedOutline(cr, w, h, round);
  cairo_clip(cr);
  const Rgb white{1, 1, 1};
  if (code == "en") {
    UnionFlag(cr, w, h);
  } else if (code == "es") {
    Box(cr, 0, 0, w, h, Hex(0xAA151B));
    Box(cr, 0, h / 4, w, h / 2, Hex(0xF1BF00));
  } else if (code == "pt") {
    // Brazil's: the game's Portuguese is Brazilian.
    Box(cr, 0, 0, w, h, Hex(0x009C3B));
    Set(cr, Hex(0xFFDF00));
    cairo_move_to(cr, w * 0.08, h / 2);
    cairo_line_to(cr, w / 2, h * 0.1);
    cairo_line_to(cr, w * 0.92, h / 2);
    cairo_line_to(cr, w / 2, h * 0.9);
    cairo_close_path(cr);
    cairo_fill(cr);
    Disc(cr, w / 2, h / 2, h * 0.22, Hex(0x002776));
  } else if (code == "fr") {
    Stripes(cr, w, h, true, {0x002654, 0xFFFFFF, 0xCE1126});
  } else if (code == "de") {
    Stripes(cr, w, h, false, {0x000000, 0xDD0000, 0xFFCE00});
  } else if (code == "it") {
    Stripes(cr, w, h, true, {0x009246, 0xFFFFFF, 0xCE2B37});
  } else if (code == "ro") {
    Stripes(cr, w, h, true, {0x002B7F, 0xFCD116, 0xCE1126});
  } else if (code == "ru") {
    Stripes(cr, w, h, false, {0xFFFFFF, 0x0039A6, 0xD52B1E});
  } else if (code == "tr") {
    const Rgb red = Hex(0xE30A17);
    Box(cr, 0, 0, w, h, red);
    Disc(cr, w * 0.36, h / 2, h * 0.25, white);
    // The red disc sits to the right inside the white one and leaves a crescent open towards the
    // star.
    Disc(cr, w * 0.40, h / 2, h * 0.2, red);
    Star(cr, w * 0.6, h / 2, h * 0.12, M_PI, white);
  } else if (code == "ar") {
    const Rgb green = Hex(0x006C35);
    Box(cr, 0, 0, w, h, green);
    Disc(cr, w * 0.46, h / 2, h * 0.27, white);
    Disc(cr, w * 0.51, h * 0.46, h * 0.24, green);
    Star(cr, w * 0.62, h * 0.44, h * 0.09, -M_PI / 2, white);
  } else if (code == "hi") {
    Stripes(cr, w, h, false, {0xFF9933, 0xFFFFFF, 0x138808});
    const Rgb navy = Hex(0x000080);
    Set(cr, navy);
    cairo_set_line_width(cr, h * 0.025);
    cairo_arc(cr, w / 2, h / 2, h * 0.14, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int k = 0; k < 12; ++k) {
      const double a = k * M_PI / 6;
      Line(cr, w / 2, h / 2, w / 2 + h * 0.14 * std::cos(a), h / 2 + h * 0.14 * std::sin(a), h * 0.012, navy);
    }
  } else if (code == "ja") {
    Box(cr, 0, 0, w, h, white);
    Disc(cr, w / 2, h / 2, h * 0.3, Hex(0xBC002D));
  } else {
    // An unknown code gets a plain panel instead of an error.
    Box(cr, 0, 0, w, h, Hex(0xCCCCDD));
  }
  // Restoring drops the clip, so the rim is not cut to its inner half at the rounded corners.
  cairo_restore(cr);
  // A thin rim, so white flags stand out from a white card.
  RoundedOutline(cr, w, h, round);
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.4, 0.5);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace artgen
