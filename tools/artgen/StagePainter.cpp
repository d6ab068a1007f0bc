/*
 * Draws one stage layer per call by switching on a design number and painting straight onto the
 * cairo context behind the Pen; nothing else is kept between calls. Designs are built from back to
 * front, so later shapes cover or tint earlier ones. Walls and Floor put a base rectangle on the
 * path before the switch, for the chosen design to paint or clip with. Scattered details take
 * their places from a Dice with a fixed seed, so adding, dropping or reordering a draw moves what
 * follows it.
 */
#include "StagePainter.h"

#include <cairo.h>

#include <cmath>

#include "Dice.h"
#include "Ornament.h"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kW = StagePainter::kWidth;
constexpr double kH = StagePainter::kHeight;
constexpr double kTop = StagePainter::kFloorTop;

// Every third star is a twinkle; the rest are five-pointed and take two more draws, one for the
// turn and one that scales the colour's own alpha by 0.5 to 1. Changing the i % 3 test therefore
// also rearranges the stars after it.
void Stars(Pen& pen, int count, std::uint32_t seed, double y0, double y1, const Colour& colour) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    const double x = dice.Between(0, kW), y = dice.Between(y0, y1), s = dice.Between(6, 18);
    if (i % 3 == 0) {
      pen.Twinkle(x, y, s * 1.3, colour);
    } else {
      pen.Star(x, y, s, s * 0.45, 5, dice.Between(0, 1));
      pen.Fill(colour.WithAlpha(colour.a * dice.Between(0.5, 1)));
    }
  }
}

}  // namespace

// The base rectangle covers the whole canvas and each case, the default included, paints it first,
// so the wall works as a full bottom layer. Each case also has to end with an empty path, because
// the shadow after the switch adds its own rectangle to whatever is left.
void StagePainter::Walls(Pen& pen, int value) {
  cairo_t* cr = pen.Cr();
  cairo_rectangle(cr, 0, 0, kW, kH);
  switch (value) {
    case 0: {
      pen.FillGradient(Colour::Hex(0xffe3f1), Colour::Hex(0xffc6e2), 0, kH);
      for (int k = 0; k < 14; ++k) cairo_rectangle(cr, k * 80 + 20, 0, 36, kH);
      pen.Fill(colours::kWhite.WithAlpha(0.35));
      for (int i = 0; i < 3; ++i) {  // framed pictures
        const double x = 180 + i * 360, y = 260 + (i % 2) * 60;
        pen.RoundedRect(x - 80, y - 90, 160, 180, 16);
        // Stroking first and keeping the path lets the fill cover the inner half of the line, so 5
        // of its 10 units remain outside the picture as a frame. Other outlined shapes here use
        // the same order.
        pen.Stroke(Colour::Hex(0xd4a24c), 10, true);
        pen.Fill(Colour::Hex(0xfffaf0));
        pen.Heart(x, y, 90);
        pen.Fill(i == 1 ? Colour::Hex(0xb58cff) : Colour::Hex(0xff5c8a));
      }
      break;
    }
    case 1:
      pen.FillGradient(Colour::Hex(0x2b2366), Colour::Hex(0x8a5cc7), 0, kH);
      Stars(pen, 90, 11, 0, kTop, Colour::Hex(0xfff4c2));
      pen.Circle(820, 220, 110);
      pen.Fill(Colour::Hex(0xfff1b8));
      // The crescent comes from covering the moon with a smaller disc in sky tones, shifted 50
      // right and 30 up. Its gradient runs from 90 to 290, the disc's own height (190 plus or
      // minus 100), so moving the disc means moving those numbers too.
      pen.Circle(870, 190, 100);
      pen.FillGradient(Colour::Hex(0x2e2570), Colour::Hex(0x3a2d7a), 90, 290);
      break;
    case 2: {
      pen.FillGradient(Colour::Hex(0x8fd3ff), Colour::Hex(0xe8f7ff), 0, kH);
      const Colour rainbow[] = {Colour::Hex(0xff7a7a), Colour::Hex(0xffb35c), Colour::Hex(0xffe066),
                                Colour::Hex(0x7fe0a0), Colour::Hex(0x6cc4ff), Colour::Hex(0xb58cff)};
      for (int k = 0; k < 6; ++k) {
        cairo_new_path(cr);
        // Angles from pi to 2 pi trace the upper half, since y grows downwards. Radii shrink by 34
        // from 620 to 450 while the line is 36 wide, so neighbouring bands overlap by 2 and no sky
        // shows between them.
        cairo_arc(cr, kW / 2, 980, 620 - k * 34, kPi, 2 * kPi);
        pen.Stroke(rainbow[k].WithAlpha(0.85), 36);
      }
      Ornament::Cloud(pen, 90, 240, 1.3, colours::kWhite);
      Ornament::Cloud(pen, 700, 160, 1.6, colours::kWhite);
      Ornament::Cloud(pen, 380, 420, 0.9, colours::kWhite.WithAlpha(0.9));
      for (int k = 0; k < 9; ++k) pen.Circle(k * 135, 900, 110);  // the hedge
      pen.Fill(Colour::Hex(0x6fcf8a));
      break;
    }
    case 3:
      pen.FillGradient(Colour::Hex(0xe9dcff), Colour::Hex(0xd0b8ff), 0, kH);
      for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 8; ++c) pen.Heart(c * 150 + ((r % 2 != 0) ? 75 : 0), r * 110 + 40, 46);
      }
      pen.Fill(colours::kWhite.WithAlpha(0.45));
      for (int i = 0; i < 2; ++i) {  // giant lollipops
        const double x = i == 0 ? 150 : 930;
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 10, 400, 20, 520);
        pen.Fill(colours::kWhite);
        pen.Circle(x, 360, 110);
        pen.Stroke(Colour::Hex(0xd9488f), 8, true);
        pen.Fill(Colour::Hex(0xff8fc1));
        cairo_new_path(cr);
        // With no current point after cairo_new_path, the first cairo_line_to starts the spiral.
        // Its radius grows to about 5.5 * 18.8 = 103, and half the stroke width brings that to
        // about 109, just inside the sweet's radius of 110.
        for (double a = 0; a < 6 * kPi; a += 0.1) cairo_line_to(cr, x + std::cos(a) * a * 5.5, 360 + std::sin(a) * a * 5.5);
        pen.Stroke(colours::kWhite, 12);
      }
      break;
    case 4:
      pen.FillRadial(Colour::Hex(0xffe9a8), Colour::Hex(0xf2a65a), kW / 2, 500, 900);
      Ornament::Curtain(pen, -1, kW, kH, Colour::Hex(0xe8456f));
      Ornament::Curtain(pen, 1, kW, kH, Colour::Hex(0xe8456f));
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 0);
      for (int k = 0; k <= 9; ++k) cairo_curve_to(cr, k * 120 - 80, 150, k * 120 - 40, 150, k * 120, 0);
      cairo_line_to(cr, kW, 0);
      cairo_close_path(cr);
      pen.Stroke(Colour::Hex(0x8f1f43), 6, true);
      pen.Fill(Colour::Hex(0xc72f5c));
      break;
    case 5: {
      pen.FillGradient(Colour::Hex(0xffa77a), Colour::Hex(0xff7fb8), 0, kTop);
      cairo_rectangle(cr, 0, kTop - 10, kW, kH);
      pen.Fill(Colour::Hex(0xff7fb8));
      pen.Circle(kW / 2, 620, 170);
      pen.Fill(Colour::Hex(0xfff0a0, 0.9));
      Dice dice(5);
      double x = -20;
      while (x < kW) {
        const double w = dice.Between(90, 170), h = dice.Between(260, 560);
        pen.RoundedRect(x, kTop - h, w, h + 20, 10);
        pen.Fill(Colour::Hex(0x6b4a9e).Mix(Colour::Hex(0x9a5fb8), dice.Next()));
        // Windows start 18 in from the left and must begin more than 30 short of the right side:
        // with w = 130 they sit at 18, 58 and 98, the last ending at 118. A draw is taken for each
        // window, lit or not.
        for (double wy = kTop - h + 30; wy < kTop - 40; wy += 54) {
          for (double wx = x + 18; wx < x + w - 30; wx += 40) {
            if (dice.Next() < 0.6) {
              pen.RoundedRect(wx, wy, 20, 28, 4);
              pen.Fill(Colour::Hex(0xffe38a, 0.9));
            }
          }
        }
        x += w + dice.Between(4, 20);
      }
      break;
    }
    default: pen.Fill(colours::kWhite); break;
  }
  // a soft shadow where the floor will meet the wall
  cairo_rectangle(cr, 0, kTop - 80, kW, 100);
  pen.FillGradient(Colour::Hex(0x000000, 0), Colour::Hex(0x4a2a55, 0.18), kTop - 80, kTop + 20);
}

void StagePainter::Floor(Pen& pen, int value) {
  cairo_t* cr = pen.Cr();
  cairo_rectangle(cr, 0, kTop, kW, kH - kTop);
  switch (value) {
    case 0:
      pen.FillGradient(Colour::Hex(0xf2c27a), Colour::Hex(0xc98a45), kTop, kH);
      cairo_new_path(cr);
      for (int k = -10; k <= 10; ++k) {
        cairo_move_to(cr, kW / 2 + k * 40, kTop);
        cairo_line_to(cr, kW / 2 + k * 150, kH);
      }
      pen.Stroke(Colour::Hex(0x9c6330, 0.45), 4);
      cairo_rectangle(cr, 0, kTop, kW, 14);
      pen.Fill(Colour::Hex(0x9c6330, 0.6));
      break;
    case 1:
      pen.FillGradient(Colour::Hex(0xfff0f7), Colour::Hex(0xf6d2e6), kTop, kH);
      // The tiers go from bottom to top: k = 2 is the lowest and narrowest, and each later ellipse
      // sits 26 higher and covers most of the one before, leaving its front rim visible. The top
      // tier is lightened most, by 0.2.
      for (int k = 2; k >= 0; --k) {
        pen.Ellipse(kW / 2, 1080 + k * 26, 420 - k * 10, 120);
        pen.Stroke(Colour::Hex(0xd9488f), 6, true);
        pen.FillGradient(Colour::Hex(0xff9dd0).Lighter(0.1 * (2 - k)), Colour::Hex(0xff6fb0), 960, 1240);
      }
      pen.Ellipse(kW / 2, 1080, 330, 84);
      pen.Fill(colours::kWhite.WithAlpha(0.3));
      break;
    case 2: {
      cairo_save(cr);
      // cairo_clip turns the floor rectangle into the clip and empties the path. Tiles near the
      // front run far past the sides, so the clip trims them, and the save and restore keep it
      // from affecting later drawing.
      cairo_clip(cr);
      for (int row = 0; row < 8; ++row) {
        // The power 1.3 makes rows deepen towards the viewer, from about 27 at the back to 64 at
        // the front. Columns widen as well, from 60 at the floor line to 240 at the bottom edge.
        const double y0 = kTop + (kH - kTop) * std::pow(row / 8.0, 1.3), y1 = kTop + (kH - kTop) * std::pow((row + 1) / 8.0, 1.3);
        for (int col = -8; col < 8; ++col) {
          auto xAt = [&](double y, int c) { return kW / 2 + c * (60 + (y - kTop) * 0.45); };
          cairo_new_path(cr);
          cairo_move_to(cr, xAt(y0, col), y0);
          cairo_line_to(cr, xAt(y0, col + 1), y0);
          cairo_line_to(cr, xAt(y1, col + 1), y1);
          cairo_line_to(cr, xAt(y1, col), y1);
          cairo_close_path(cr);
          // Comparing with 0 also works for negative columns, where an odd sum can give -1 instead
          // of 1.
          pen.Fill(((row + col) % 2 == 0) ? Colour::Hex(0xffffff) : Colour::Hex(0xff9fd0));
        }
      }
      cairo_restore(cr);
      break;
    }
    case 3: {
      pen.FillGradient(Colour::Hex(0x8fe39a), Colour::Hex(0x4fbf6a), kTop, kH);
      Dice dice(3);
      for (int i = 0; i < 60; ++i) {
        const double x = dice.Between(0, kW), y = dice.Between(kTop + 20, kH - 10), s = 8 + (y - kTop) * 0.03;
        const Colour petal = i % 3 == 0 ? Colour::Hex(0xffffff) : (i % 3 == 1 ? Colour::Hex(0xff9fd0) : Colour::Hex(0xffe066));
        Ornament::Flower(pen, x, y, s * 1.6, petal, Colour::Hex(0xffb347), Colour::Hex(0, 0));
      }
      break;
    }
    case 4:
      pen.FillGradient(Colour::Hex(0xf4f0fb), Colour::Hex(0xd9d0ea), kTop, kH);
      cairo_new_path(cr);
      cairo_move_to(cr, kW / 2 - 150, kTop);
      cairo_line_to(cr, kW / 2 + 150, kTop);
      cairo_line_to(cr, kW / 2 + 420, kH);
      cairo_line_to(cr, kW / 2 - 420, kH);
      cairo_close_path(cr);
      pen.Stroke(Colour::Hex(0xffcf4d), 10, true);
      pen.FillGradient(Colour::Hex(0xe0405a), Colour::Hex(0xb5173f), kTop, kH);
      break;
    case 5:
      pen.FillGradient(Colour::Hex(0xd8f0ff, 0), Colour::Hex(0xd8f0ff, 0.5), kTop, kH);
      for (int k = 0; k < 10; ++k) Ornament::Cloud(pen, k * 120 - 60, 1000 + (k % 3) * 40, 1.4, colours::kWhite);
      for (int k = 0; k < 8; ++k) Ornament::Cloud(pen, k * 150 - 40, 1140 + (k % 2) * 30, 1.6, Colour::Hex(0xf3f9ff));
      break;
    default: break;
  }
}

void StagePainter::Lights(Pen& pen, int value) {
  cairo_t* cr = pen.Cr();
  // A beam is a 40 wide slot at the lamp that opens to twice the spread at 120 above the bottom
  // edge, losing most of its alpha on the way, plus a flat pool where it lands. Sideways the
  // pool's light fades out at the spread, just inside the ellipse's edge; above and below, the
  // ellipse cuts it off. A spread of 200 gives a pool 420 by 112.
  auto beam = [&](double x, double y, double tx, double spread, const Colour& colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 20, y);
    cairo_line_to(cr, tx - spread, kH - 120);
    cairo_line_to(cr, tx + spread, kH - 120);
    cairo_line_to(cr, x + 20, y);
    cairo_close_path(cr);
    pen.FillGradient(colour.WithAlpha(0.55), colour.WithAlpha(0.05), y, kH - 120);
    pen.Ellipse(tx, kH - 120, spread * 1.05, spread * 0.28);
    pen.FillRadial(colour.WithAlpha(0.45), colour.WithAlpha(0), tx, kH - 120, spread);
  };
  switch (value) {
    case 0:
      pen.Ellipse(kW / 2, 0, 700, 380);
      pen.FillRadial(Colour::Hex(0xfff6d8, 0.55), Colour::Hex(0xfff6d8, 0), kW / 2, 0, 700);
      break;
    case 1:
      beam(80, 0, 470, 200, Colour::Hex(0xfffbe8));
      beam(kW - 80, 0, 610, 200, Colour::Hex(0xfffbe8));
      break;
    case 2:
      beam(120, 0, 420, 170, Colour::Hex(0xff8fc1));
      beam(kW / 2, 0, kW / 2, 190, Colour::Hex(0xfff3c4));
      beam(kW - 120, 0, 660, 170, Colour::Hex(0x8fd3ff));
      break;
    case 3: {
      for (int row = 0; row < 2; ++row) {
        cairo_new_path(cr);
        const double y0 = 60 + row * 130;
        cairo_move_to(cr, 0, y0);
        cairo_curve_to(cr, kW * 0.3, y0 + 120, kW * 0.7, y0 + 120, kW, y0);
        pen.Stroke(Colour::Hex(0x4a7d4a), 4);
        const Colour bulbs[] = {Colour::Hex(0xff7a9a), Colour::Hex(0xffe066), Colour::Hex(0x8fd3ff), Colour::Hex(0x7fe0a0),
                                Colour::Hex(0xc49bff)};
        for (int k = 0; k <= 14; ++k) {
          const double t = k / 14.0, u = 1 - t;
          // This is the cord's own cubic curve worked out at t, so the bulbs hang from it; a
          // change to the curve's control points must be repeated here. The start term is left out
          // for x because the cord begins at 0. At t = 0.5 the point is x = 540, y = y0 + 90.
          const double x = 3 * u * u * t * kW * 0.3 + 3 * u * t * t * kW * 0.7 + t * t * t * kW;
          const double y = u * u * u * y0 + 3 * u * u * t * (y0 + 120) + 3 * u * t * t * (y0 + 120) + t * t * t * y0;
          const Colour& c = bulbs[(k + row) % 5];
          pen.Circle(x, y + 16, 40);
          pen.FillRadial(c.WithAlpha(0.6), c.WithAlpha(0), x, y + 16, 40);
          pen.Ellipse(x, y + 16, 9, 13);
          pen.Fill(c.Lighter(0.3));
        }
      }
      break;
    }
    case 4: {
      pen.Circle(kW / 2, 110, 150);
      pen.FillRadial(Colour::Hex(0xffffff, 0.5), Colour::Hex(0xffffff, 0), kW / 2, 110, 150);
      cairo_new_path(cr);
      cairo_move_to(cr, kW / 2, 0);
      cairo_line_to(cr, kW / 2, 40);
      pen.Stroke(Colour::Hex(0x8a8aa0), 4);
      pen.Circle(kW / 2, 110, 72);
      pen.Stroke(Colour::Hex(0x8a8aa0), 4, true);
      pen.FillRadial(Colour::Hex(0xffffff), Colour::Hex(0xb8c0d8), kW / 2 - 20, 90, 90);
      // The grid lines run past the ball's outline and the clip cuts them to it; the restore lifts
      // that clip before the light spots are scattered over the stage.
      cairo_save(cr);
      pen.Circle(kW / 2, 110, 72);
      cairo_clip(cr);
      cairo_new_path(cr);
      for (int k = -4; k <= 4; ++k) {
        cairo_move_to(cr, kW / 2 + k * 18, 30);
        cairo_line_to(cr, kW / 2 + k * 18, 190);
        cairo_move_to(cr, kW / 2 - 80, 110 + k * 18);
        cairo_line_to(cr, kW / 2 + 80, 110 + k * 18);
      }
      pen.Stroke(Colour::Hex(0x8a8aa0, 0.6), 2);
      cairo_restore(cr);
      Dice dice(44);
      const Colour spots[] = {Colour::Hex(0xffffff), Colour::Hex(0xff9fd0), Colour::Hex(0x9fdcff), Colour::Hex(0xfff09f)};
      for (int i = 0; i < 70; ++i) {
        const double x = dice.Between(0, kW), y = dice.Between(200, kH - 60), r = dice.Between(6, 16);
        pen.Circle(x, y, r * 2.2);
        pen.FillRadial(spots[i % 4].WithAlpha(0.55), spots[i % 4].WithAlpha(0), x, y, r * 2.2);
        pen.Twinkle(x, y, r, spots[i % 4].WithAlpha(0.9));
      }
      break;
    }
    case 5: {
      const Colour rainbow[] = {Colour::Hex(0xff7a7a), Colour::Hex(0xffb35c), Colour::Hex(0xffe066),
                                Colour::Hex(0x7fe0a0), Colour::Hex(0x6cc4ff), Colour::Hex(0xb58cff)};
      for (int k = 0; k < 6; ++k) {
        const double tx = 120 + k * 168;
        cairo_new_path(cr);
        cairo_move_to(cr, kW / 2 - 10, 0);
        cairo_line_to(cr, tx - 80, kH);
        cairo_line_to(cr, tx + 80, kH);
        cairo_line_to(cr, kW / 2 + 10, 0);
        cairo_close_path(cr);
        pen.FillGradient(rainbow[k].WithAlpha(0.5), rainbow[k].WithAlpha(0.08), 0, kH);
      }
      break;
    }
    default: break;
  }
}

void StagePainter::Confetti(Pen& pen, int value) {
  cairo_t* cr = pen.Cr();
  Dice dice(static_cast<std::uint32_t>(value * 97));
  const Colour party[] = {Colour::Hex(0xff5c8a), Colour::Hex(0xffd84d), Colour::Hex(0x5cb8ff),
                          Colour::Hex(0x5fd9a8), Colour::Hex(0xb58cff), Colour::Hex(0xffa94d)};
  const int count = value == 5 ? 140 : 110;
  for (int i = 0; i < count; ++i) {
    // Place, turn and size are drawn before the switch and no case draws more, so a shape can be
    // restyled without moving any piece.
    const double x = dice.Between(10, kW - 10), y = dice.Between(10, kH - 10), a = dice.Between(0, kPi);
    const double s = dice.Between(0.7, 1.3);
    const Colour& c = party[i % 6];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    // The path is not part of what cairo_save keeps, so it is cleared here. The restore at the end
    // of the pass undoes the shift and turn, which would otherwise add up from piece to piece.
    cairo_new_path(cr);
    switch (value) {
      case 1:
        cairo_rectangle(cr, -9 * s, -15 * s, 18 * s, 30 * s);
        pen.Fill(c);
        break;
      case 2:
        pen.Star(0, 0, 20 * s, 9 * s, 5);
        pen.Stroke(c.Darker(0.3), 2, true);
        pen.Fill(i % 2 == 0 ? Colour::Hex(0xffd84d) : c);
        break;
      case 3:
        pen.Heart(0, 0, 34 * s);
        pen.Fill(i % 3 == 0 ? Colour::Hex(0xff5c8a) : c.Lighter(0.2));
        break;
      case 4:
        // One piece in four is a wavy streamer, 80 * s long and centred on the origin so that it
        // turns about its middle; the others are dots.
        if (i % 4 == 0) {
          cairo_move_to(cr, -40 * s, 0);
          for (int k = 0; k <= 16; ++k) cairo_line_to(cr, -40 * s + k * 5 * s, std::sin(k * 0.9) * 10 * s);
          pen.Stroke(c, 7 * s);
        } else {
          pen.Circle(0, 0, 9 * s);
          pen.Fill(c);
        }
        break;
      default: pen.Twinkle(0, 0, 16 * s, i % 2 == 0 ? Colour::Hex(0xfffbe0) : Colour::Hex(0xffd84d)); break;
    }
    cairo_restore(cr);
  }
}

}  // namespace artgen
