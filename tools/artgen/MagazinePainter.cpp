/*
 * Draws the layers that lie over a 900 x 1200 cover: a border, a wide band near the top, a ribbon,
 * badge or band for a second line, and a tint over the whole area. Each public method picks a
 * design by number and paints nothing for a number outside 1 to 8. Shapes gather in the path of
 * the pen's cairo context until a Fill or Stroke paints them, so the order of calls decides what
 * covers what. Path and fill rule are state shared through that context: Title, Subtitle and
 * Filter start from an empty path, and Frame sets the rule back to winding.
 */
#include "MagazinePainter.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kW = MagazinePainter::kWidth;
constexpr double kH = MagazinePainter::kHeight;

// The band of the border: the whole cover minus a rounded window.
void Border(Pen& pen, double inset, double radius) {
  // Leaves the path unpainted, so the caller must fill it next. Under the even-odd rule the band
  // lies inside one outline and is painted, while the window lies inside two and stays clear. The
  // rule is still even-odd when this returns, and Frame resets it.
  cairo_t* cr = pen.Cr();
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, kW, kH);
  pen.RoundedRect(inset, inset, kW - 2 * inset, kH - 2 * inset, radius);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// Places `count` points evenly around the border band at distance `inset` from the edge.
template <typename F>
void AroundEdge(double inset, double step, F&& at) {
  // The extra 0.5 keeps a last point that lands on the far corner from being lost to rounding.
  // With inset 30 and step 60, x runs 30, 90 and so on to 870, which is 15 points per row.
  for (double x = inset; x <= kW - inset + 0.5; x += step) {
    at(x, inset);
    at(x, kH - inset);
  }
  // The columns start one step down and stop half a step short because the rows already hold the
  // corners. With inset 30 and step 60, y runs from 90 to 1110. A mark added twice to one path
  // would cancel itself out under the even-odd rule.
  for (double y = inset + step; y < kH - inset - step / 2; y += step) {
    at(inset, y);
    at(kW - inset, y);
  }
}

}  // namespace

void MagazinePainter::Frame(Pen& pen, int value) {
  cairo_t* cr = pen.Cr();
  switch (value) {
    case 1:
      Border(pen, 34, 30);
      pen.Fill(Colour::Hex(0xff8fc1));
      AroundEdge(17, 44, [&](double x, double y) { pen.Circle(x, y, 7); });
      pen.Fill(colours::kWhite);
      break;
    case 2:
      Border(pen, 30, 0);
      pen.FillGradient(Colour::Hex(0xffe69a), Colour::Hex(0xd9a23a), 0, kH);
      pen.RoundedRect(42, 42, kW - 84, kH - 84, 12);
      pen.Stroke(Colour::Hex(0xb07a1e), 6);
      for (int i = 0; i < 4; ++i) {
        // The low bit of i picks left or right and i / 2 picks top or bottom, so i = 2 gives the
        // bottom left corner at (60, 1140).
        const double x = (i % 2 == 0) ? 60 : kW - 60, y = (i / 2 == 0) ? 60 : kH - 60;
        pen.Star(x, y, 34, 14, 4, 0);
        pen.Stroke(Colour::Hex(0xb07a1e), 4, true);
        pen.Fill(Colour::Hex(0xfff3c4));
      }
      break;
    case 3:
      cairo_new_path(cr);
      cairo_rectangle(cr, 0, 0, kW, kH);
      // The window ends at y = 1044, which leaves a strip 156 high at the bottom. The hearts sit
      // on its middle line, y = 1122, at x = 250 to 650.
      pen.RoundedRect(44, 44, kW - 88, kH - 200, 10);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      pen.Fill(Colour::Hex(0xfffdf8));
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      for (int k = 0; k < 5; ++k) pen.Heart(kW / 2 - 200 + k * 100, kH - 78, 40);
      pen.Fill(Colour::Hex(0xff8fc1));
      // The line is 4 wide and centred 2 from the edge, so it covers 0 to 4 and none of it falls
      // off the canvas.
      pen.RoundedRect(2, 2, kW - 4, kH - 4, 8);
      pen.Stroke(Colour::Hex(0xe8d5e0), 4);
      break;
    case 4:
      cairo_new_path(cr);
      cairo_rectangle(cr, 0, 0, kW, kH);
      cairo_new_sub_path(cr);
      {
        // a scalloped window
        const int across = 12, down = 16;
        const double l = 50, t = 50, r = kW - 50, b = kH - 50;
        // The window is traced clockwise as one outline, each loop starting where the one before
        // it ended. Both control points of a scallop lie 22 inside the window, so its curve bulges
        // in by three quarters of that, 16.5. Across the top a scallop is 800 / 12, about 67 wide,
        // and down the side 1100 / 16, about 69.
        cairo_move_to(cr, l, t);
        for (int i = 0; i < across; ++i) {
          const double x0 = l + (r - l) * i / across, x1 = l + (r - l) * (i + 1) / across;
          cairo_curve_to(cr, x0, t + 22, x1, t + 22, x1, t);
        }
        for (int i = 0; i < down; ++i) {
          const double y0 = t + (b - t) * i / down, y1 = t + (b - t) * (i + 1) / down;
          cairo_curve_to(cr, r - 22, y0, r - 22, y1, r, y1);
        }
        for (int i = 0; i < across; ++i) {
          const double x0 = r - (r - l) * i / across, x1 = r - (r - l) * (i + 1) / across;
          cairo_curve_to(cr, x0, b - 22, x1, b - 22, x1, b);
        }
        for (int i = 0; i < down; ++i) {
          const double y0 = b - (b - t) * i / down, y1 = b - (b - t) * (i + 1) / down;
          cairo_curve_to(cr, l + 22, y0, l + 22, y1, l, y1);
        }
        cairo_close_path(cr);
      }
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      pen.Fill(Colour::Hex(0xc7a6ff));
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      break;
    case 5:
      Border(pen, 30, 20);
      pen.Fill(Colour::Hex(0xffd6e8));
      // The inset equals the border's own, so the hearts straddle the band's inner edge. They are
      // stroked first and filled after, which hides the half of the line that falls inside them.
      AroundEdge(30, 60, [&](double x, double y) { pen.Heart(x, y, 44); });
      pen.Stroke(Colour::Hex(0xd9488f), 4, true);
      pen.Fill(Colour::Hex(0xff5c8a));
      break;
    case 6:
      Border(pen, 36, 0);
      pen.Fill(Colour::Hex(0x3b3a7a));
      AroundEdge(18, 50, [&](double x, double y) { pen.Star(x, y, 14, 6, 5); });
      pen.Fill(Colour::Hex(0xffd84d));
      break;
    case 7:
      for (int side : {0, 1}) {
        const double x = side == 0 ? 0 : kW - 70;
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 0, 70, kH);
        pen.Fill(Colour::Hex(0x2e2a3a));
        // The holes are 30 wide in a 70 wide bar, with 20 left on either side. The last one starts
        // at y = 1192 and is cut off by the canvas edge.
        for (double y = 16; y < kH; y += 56) pen.RoundedRect(x + 20, y, 30, 34, 6);
        pen.Fill(colours::kWhite.WithAlpha(0.9));
      }
      cairo_rectangle(cr, 70, 0, kW - 140, 18);
      cairo_rectangle(cr, 70, kH - 18, kW - 140, 18);
      pen.Fill(Colour::Hex(0x2e2a3a));
      break;
    case 8:
      Border(pen, 24, 16);
      pen.Fill(Colour::Hex(0x7fe0c4));
      for (int i = 0; i < 4; ++i) {
        const double x = (i % 2 == 0) ? 0 : kW, y = (i / 2 == 0) ? 0 : kH;
        cairo_new_path(cr);
        // The signs turn both offsets towards the canvas, giving a slanting strip between 110 and
        // 170 from the corner. At the top right it runs through (900, 170), (730, 0), (790, 0) and
        // (900, 110).
        cairo_move_to(cr, x, y + (y == 0 ? 170 : -170));
        cairo_line_to(cr, x + (x == 0 ? 170 : -170), y);
        cairo_line_to(cr, x + (x == 0 ? 110 : -110), y);
        cairo_line_to(cr, x, y + (y == 0 ? 110 : -110));
        cairo_close_path(cr);
        pen.Stroke(Colour::Hex(0xb5173f), 4, true);
        pen.Fill(Colour::Hex(0xff5c8a));
      }
      break;
    default: break;
  }
  // Designs that use Border arrive here with the even-odd rule still set. Left in place, it would
  // punch holes where shapes overlap in whatever is drawn next.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The titles and subtitles carry no words: the game writes them over these pictures in the player's
// language (album/CoverWords.cpp places each one inside the band or badge drawn here, so a change of
// place is made in both). What is drawn is the masthead's band and its ornaments.
void MagazinePainter::Title(Pen& pen, int value) {
  static const std::array<std::uint32_t, 8> kBands = {0xff6fb0, 0xffb020, 0x7a4bff, 0x2fa88a, 0x7a4bff, 0xff9a3a, 0xff8fc1, 0x2f86d6};
  // This check must come before the table lookup, which uses value - 1 as its index.
  if (value < 1 || value > 8) return;
  const Colour band = Colour::Hex(kBands[static_cast<std::size_t>(value - 1)]);
  pen.RoundedRect(40, 60, kW - 80, 270, 60);
  pen.Stroke(colours::kWhite.WithAlpha(0.9), 8, true);
  // The fill is translucent, so the cover shows through the band. The gradient's ends, 60 and 330,
  // are the band's top and bottom and must move with it.
  pen.FillGradient(band.Lighter(0.55).WithAlpha(0.55), band.WithAlpha(0.35), 60, 330);
  switch (value) {
    case 2:
      pen.Star(110, 110, 40, 16, 5);
      pen.Fill(Colour::Hex(0xffd84d));
      pen.Star(kW - 110, 280, 30, 12, 5);
      pen.Fill(Colour::Hex(0xffd84d));
      break;
    case 3:
      for (int k = 0; k < 6; ++k) {
        cairo_t* cr = pen.Cr();
        cairo_new_path(cr);
        cairo_arc(cr, kW / 2, 380, 330 - k * 14, kPi * 1.08, kPi * 1.92);
        static const std::array<std::uint32_t, 6> kArc = {0xff5c5c, 0xffa04d, 0xffe066, 0x6fdc8c, 0x6cc4ff, 0xb58cff};
        pen.Stroke(Colour::Hex(kArc[static_cast<std::size_t>(k)], 0.55), 12);
      }
      break;
    case 5:
      for (int k = 0; k < 5; ++k) pen.Twinkle(110 + k * 170, 50 + (k % 2) * 260, 22, Colour::Hex(0xfff4b0));
      break;
    case 6:
      pen.Circle(kW - 120, 120, 50);
      pen.Fill(Colour::Hex(0xffd84d));
      for (int k = 0; k < 8; ++k) {
        // Eight dots, 45 degrees apart. Their inner edge is at 72 - 9 = 63, clear of the disc of
        // radius 50.
        const double a = k * kPi / 4;
        pen.Circle(kW - 120 + std::cos(a) * 72, 120 + std::sin(a) * 72, 9);
        pen.Fill(Colour::Hex(0xffd84d));
      }
      break;
    case 7:
      pen.Star(kW / 2, 40, 30, 12, 5);
      pen.Fill(Colour::Hex(0xffd84d));
      break;
    default: break;
  }
}

void MagazinePainter::Subtitle(Pen& pen, int value) {
  cairo_t* cr = pen.Cr();
  auto ribbon = [&](double y, const Colour& colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, 60, y - 50);
    cairo_line_to(cr, kW - 60, y - 50);
    cairo_line_to(cr, kW - 90, y);
    cairo_line_to(cr, kW - 60, y + 50);
    cairo_line_to(cr, 60, y + 50);
    cairo_line_to(cr, 90, y);
    cairo_close_path(cr);
    pen.Stroke(colour.Darker(0.35), 5, true);
    pen.Fill(colour);
  };
  auto badge = [&](double x, double y, double r, const Colour& colour) {
    // An inner radius this close to the outer one gives 18 shallow teeth instead of a spiky star.
    pen.Star(x, y, r, r * 0.86, 18);
    pen.Stroke(colour.Darker(0.35), 5, true);
    pen.Fill(colour);
  };
  auto band = [&](double y0, double y1, const Colour& colour) {
    // A radius of half the height makes both ends half circles.
    pen.RoundedRect(60, y0, kW - 120, y1 - y0, (y1 - y0) / 2);
    pen.Stroke(colours::kWhite, 6, true);
    pen.Fill(colour);
  };
  switch (value) {
    case 1: ribbon(1040, Colour::Hex(0x7fe0a0)); break;
    case 2:
      band(950, 1120, Colour::Hex(0xffc94d, 0.55));
      pen.Star(100, 960, 34, 14, 5);
      pen.Fill(Colour::Hex(0xfff07a));
      break;
    case 3: badge(730, 400, 120, Colour::Hex(0xff5c8a)); break;
    case 4: ribbon(1050, Colour::Hex(0xb58cff)); break;
    case 5:
      band(1010, 1140, Colour::Hex(0xffb3d9, 0.6));
      for (int k = 0; k < 4; ++k) {
        pen.Heart(120 + k * 220, 1000 + (k % 2) * 150, 34);
        pen.Fill(Colour::Hex(0xff5ca8));
      }
      break;
    case 6: badge(170, 420, 110, Colour::Hex(0xffd84d)); break;
    case 7:
      pen.RoundedRect(110, 990, kW - 220, 110, 55);
      pen.Stroke(colours::kWhite, 8, true);
      pen.FillGradient(Colour::Hex(0x8fd3ff), Colour::Hex(0x3c9ee8), 990, 1100);
      break;
    case 8:
      band(1010, 1130, Colour::Hex(0xffcf4d, 0.45));
      for (int k = 0; k < 6; ++k) pen.Twinkle(120 + k * 130, 980 + (k % 2) * 170, 16, Colour::Hex(0xfff4b0));
      break;
    default: break;
  }
}

void MagazinePainter::Filter(Pen& pen, int value) {
  cairo_t* cr = pen.Cr();
  // Each design paints this one rectangle. The default case drops it, so that it does not leak
  // into the next shape drawn.
  cairo_rectangle(cr, 0, 0, kW, kH);
  switch (value) {
    case 1: pen.Fill(Colour::Hex(0xff7aa8, 0.2)); break;
    case 2: pen.Fill(Colour::Hex(0x6cc4ff, 0.2)); break;
    case 3: pen.FillGradient(Colour::Hex(0xffd27a, 0.28), Colour::Hex(0xff9a5a, 0.18), 0, kH); break;
    case 4: pen.Fill(Colour::Hex(0x5fd9a8, 0.2)); break;
    case 5: pen.Fill(Colour::Hex(0xb58cff, 0.22)); break;
    case 6: pen.Fill(Colour::Hex(0xa8753f, 0.26)); break;
    // Clear in the middle and strongest towards the corners. The radius is 744 and the corners are
    // 750 away, so they take the full outer colour.
    case 7: pen.FillRadial(Colour::Hex(0xff8fc1, 0), Colour::Hex(0xff5ca8, 0.45), kW / 2, kH / 2, kH * 0.62); break;
    case 8: {
      cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kW, kH);
      const std::array<Colour, 6> rainbow = {Colour::Hex(0xff7a7a), Colour::Hex(0xffb35c), Colour::Hex(0xffe066),
                                             Colour::Hex(0x7fe0a0), Colour::Hex(0x6cc4ff), Colour::Hex(0xb58cff)};
      for (std::size_t k = 0; k < rainbow.size(); ++k) {
        // Six colours need five gaps, so the stops fall at 0, 0.2 and so on up to 1.
        cairo_pattern_add_color_stop_rgba(g, k / 5.0, rainbow[k].r, rainbow[k].g, rainbow[k].b, 0.22);
      }
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      break;
    }
    default: cairo_new_path(cr); break;
  }
  (void)kPi;
}

}  // namespace artgen
