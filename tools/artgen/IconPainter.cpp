/*
 * Draws one button pictogram per call: Paint moves and scales the cairo context so that each icon
 * is laid out in the same grid, then runs the switch case for the requested Icon. Apart from
 * kFilters, every case passes at least one shape through the local lambdas, fill for solid shapes
 * and strokeThick for lines, which give them a shared outline. Pen and the direct cairo calls work
 * on one context and one current path, so a path begun by one is finished by the other. Order
 * inside a case matters, because later shapes cover earlier ones.
 */
#include "IconPainter.h"

#include <cairo.h>

#include <cmath>

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

void IconPainter::Paint(Pen& pen, Icon icon, double cx, double cy, double size, const Colour& c, const Colour& line) {
  cairo_t* cr = pen.Cr();
  const double s = size / 100.0;  // icons are laid out on a 100 x 100 grid around the centre
  // The lambdas divide lw by s again, so the outline stays 10 grid units wide whatever the size:
  // at size 200, s is 2, lw is 10 and lw / s * 2 is 10. The size must be above zero, since s is
  // both a scale factor and a divisor.
  const double lw = 5 * s;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // The current path is not part of what cairo_save stores, so anything the caller left in it
  // would otherwise be drawn with the icon.
  cairo_new_path(cr);
  // The outline goes down first, centred on the edge, and the colour then covers its inner half,
  // leaving 5 units showing outside. Edges where overlapping parts of one path meet are hidden the
  // same way, so the parts read as one shape. This relies on Stroke keeping the path when its last
  // argument is true.
  auto fill = [&] {
    pen.Stroke(line, lw / s * 2, true);
    pen.Fill(c);
  };
  // For open paths: the darker stroke is 10 units wider than the coloured one on top, so 5 units
  // show on each side, matching the border that fill leaves.
  auto strokeThick = [&](double w) {
    pen.Stroke(line, w + lw / s * 2, true);
    pen.Stroke(c, w);
  };
  // There is no default, so a new Icon value draws nothing until it gets a case here.
  switch (icon) {
    case Icon::kPlay:
      cairo_move_to(cr, -24, -34);
      cairo_line_to(cr, 38, 0);
      cairo_line_to(cr, -24, 34);
      cairo_close_path(cr);
      fill();
      break;
    case Icon::kAlbum:
      pen.RoundedRect(-34, -38, 68, 76, 8);
      fill();
      pen.RoundedRect(-34, -38, 14, 76, 6);
      pen.Fill(line.WithAlpha(0.35));
      pen.Heart(8, -2, 34);
      pen.Fill(line);
      break;
    case Icon::kSettings:
      // Eight teeth, 45 degrees apart. Cairo fixes points to the transform in force when they are
      // added, so each tooth stays turned after the restore. The teeth reach in to radius 24 and
      // the hub out to 31, and that overlap of 7 lets the single fill below join them.
      for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_save(cr);
        cairo_rotate(cr, a);
        pen.RoundedRect(-9, -44, 18, 24, 4);
        cairo_restore(cr);
      }
      pen.Circle(0, 0, 31);
      fill();
      pen.Circle(0, 0, 12);
      pen.Fill(line);
      break;
    case Icon::kMore:
      // Bit-like indexing of a 2 by 2 grid: i % 2 picks the column and i / 2 the row, so i = 3
      // puts the last square's corner at (2, 2). Squares of 32 on a step of 38 leave gaps of 6.
      for (int i = 0; i < 4; ++i) pen.RoundedRect((i % 2) * 38 - 36, (i / 2) * 38 - 36, 32, 32, 9);
      fill();
      break;
    case Icon::kPrivacy:
      cairo_move_to(cr, 0, -42);
      cairo_curve_to(cr, 16, -32, 30, -32, 36, -30);
      cairo_curve_to(cr, 36, 4, 26, 30, 0, 44);
      cairo_curve_to(cr, -26, 30, -36, 4, -36, -30);
      cairo_curve_to(cr, -30, -32, -16, -32, 0, -42);
      cairo_close_path(cr);
      fill();
      pen.RoundedRect(-13, -4, 26, 22, 4);
      pen.Fill(line);
      // cairo_arc draws a line from the current point to its start if there is one, so the path is
      // emptied first. With y pointing down, the sweep from kPi to 2 * kPi is the upper half of
      // the circle, here the lock's shackle.
      cairo_new_path(cr);
      cairo_arc(cr, 0, -6, 9, kPi, 2 * kPi);
      pen.Stroke(line, 5);
      break;
    case Icon::kPolicy:
      // A written page with a folded corner and a small lock: the privacy policy, set apart from
      // the shield of the privacy settings.
      cairo_move_to(cr, -30, -40);
      cairo_line_to(cr, 12, -40);
      cairo_line_to(cr, 30, -22);
      cairo_line_to(cr, 30, 40);
      cairo_line_to(cr, -30, 40);
      cairo_close_path(cr);
      fill();
      cairo_move_to(cr, 12, -40);
      cairo_line_to(cr, 12, -22);
      cairo_line_to(cr, 30, -22);
      cairo_close_path(cr);
      pen.Fill(line.WithAlpha(0.35));
      // The first text line is 26 wide instead of 40, so it ends at x = 6, short of the folded
      // corner that begins at x = 12.
      for (int k = 0; k < 3; ++k) pen.RoundedRect(-20, -24 + k * 14, k == 0 ? 26 : 40, 6, 3);
      pen.Fill(line);
      pen.RoundedRect(4, 16, 20, 16, 3);
      pen.Fill(line);
      cairo_new_path(cr);
      cairo_arc(cr, 14, 16, 6, kPi, 2 * kPi);
      pen.Stroke(line, 4);
      break;
    case Icon::kRate:
      pen.Star(0, 3, 44, 20, 5);
      fill();
      break;
    case Icon::kBack:
      cairo_move_to(cr, -38, -8);
      cairo_line_to(cr, -10, -34);
      cairo_line_to(cr, -10, -18);
      cairo_curve_to(cr, 30, -18, 40, 6, 36, 34);
      cairo_curve_to(cr, 28, 12, 14, 4, -10, 4);
      cairo_line_to(cr, -10, 20);
      cairo_close_path(cr);
      fill();
      break;
    case Icon::kNext:
    case Icon::kPrev:
      // One arrow serves both directions: for kPrev the x axis is flipped while the points are
      // added, so the tip at (40, 0) lands at (-40, 0). The flip is undone before fill, and the
      // points keep their mirrored places.
      cairo_save(cr);
      if (icon == Icon::kPrev) cairo_scale(cr, -1, 1);
      cairo_move_to(cr, -36, -12);
      cairo_line_to(cr, 4, -12);
      cairo_line_to(cr, 4, -34);
      cairo_line_to(cr, 40, 0);
      cairo_line_to(cr, 4, 34);
      cairo_line_to(cr, 4, 12);
      cairo_line_to(cr, -36, 12);
      cairo_close_path(cr);
      cairo_restore(cr);
      fill();
      break;
    case Icon::kClose:
    case Icon::kNo:
      // Both bars are in one path, so their dark strokes are both down before the colour goes on
      // and no outline cuts across the crossing. kNo is the same cross as kClose with heavier
      // bars, 22 against 17.
      cairo_move_to(cr, -28, -28);
      cairo_line_to(cr, 28, 28);
      cairo_move_to(cr, 28, -28);
      cairo_line_to(cr, -28, 28);
      strokeThick(icon == Icon::kNo ? 22 : 17);
      break;
    case Icon::kYes:
      cairo_move_to(cr, -32, 2);
      cairo_line_to(cr, -8, 26);
      cairo_line_to(cr, 34, -24);
      strokeThick(20);
      break;
    case Icon::kSurprise:
      // a magic wand with a star at its tip and two twinkles
      cairo_save(cr);
      cairo_translate(cr, -8, 10);
      cairo_rotate(cr, kPi / 4);
      pen.RoundedRect(-7, -6, 14, 50, 6);
      cairo_restore(cr);
      fill();
      pen.Star(12, -14, 30, 13, 5);
      fill();
      pen.Twinkle(-30, -30, 14, c);
      pen.Twinkle(36, 26, 12, c);
      break;
    case Icon::kUndo:
      // an arrow turning back on itself, anticlockwise: the arc over the top, the head at the left
      cairo_arc(cr, 6, 8, 28, -kPi, kPi * 0.3);
      strokeThick(13);
      cairo_new_path(cr);
      cairo_move_to(cr, -44, -2);
      cairo_line_to(cr, -24, 24);
      cairo_line_to(cr, -4, -2);
      cairo_close_path(cr);
      fill();
      break;
    case Icon::kReset:
      // The sweep is 1.8 * kPi, or 324 degrees, leaving a gap of 36 degrees near the top. Its
      // start, about (14, -25), falls under the arrowhead drawn next.
      cairo_arc(cr, 0, 2, 30, -kPi * 0.35, kPi * 1.45);
      strokeThick(13);
      cairo_new_path(cr);
      cairo_move_to(cr, 12, -46);
      cairo_line_to(cr, 40, -30);
      cairo_line_to(cr, 12, -12);
      cairo_close_path(cr);
      fill();
      break;
    case Icon::kMirror:
      // flip: a solid triangle and its hollow reflection either side of a dashed line
      cairo_move_to(cr, -8, -32);
      cairo_line_to(cr, -44, 30);
      cairo_line_to(cr, -8, 30);
      cairo_close_path(cr);
      fill();
      cairo_move_to(cr, 8, -32);
      cairo_line_to(cr, 44, 30);
      cairo_line_to(cr, 8, 30);
      cairo_close_path(cr);
      // The hollow half is stroked instead of filled: 12 dark under 6 coloured leaves 3 of outline
      // on either side of the line.
      pen.Stroke(line, 12, true);
      pen.Stroke(c, 6);
      {
        // The inner braces are needed because C++ does not allow a jump to a later case label past
        // an initialised array in the same scope.
        const double dash[] = {10, 8};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, 0, -44);
        cairo_line_to(cr, 0, 44);
        pen.Stroke(c, 5);
        // The dash pattern stays on the context until changed, so it is switched back to solid as
        // soon as the line is drawn.
        cairo_set_dash(cr, nullptr, 0, 0);
      }
      break;
    case Icon::kShutter:
      // The body and the bump on top overlap by 4 units and share one fill, which gives the camera
      // a single outline. The lens and the small dot follow as separate layers.
      pen.RoundedRect(-44, -24, 88, 60, 12);
      pen.RoundedRect(-18, -36, 36, 16, 5);
      fill();
      pen.Circle(0, 6, 21);
      pen.Fill(line);
      pen.Circle(0, 6, 13);
      pen.Fill(c);
      pen.Circle(30, -12, 5);
      pen.Fill(line);
      break;
    case Icon::kSave:
      cairo_move_to(cr, 0, 18);
      cairo_line_to(cr, -26, -8);
      cairo_line_to(cr, -10, -8);
      cairo_line_to(cr, -10, -40);
      cairo_line_to(cr, 10, -40);
      cairo_line_to(cr, 10, -8);
      cairo_line_to(cr, 26, -8);
      cairo_close_path(cr);
      fill();
      cairo_new_path(cr);
      cairo_move_to(cr, -38, 14);
      cairo_line_to(cr, -38, 36);
      cairo_line_to(cr, 38, 36);
      cairo_line_to(cr, 38, 14);
      strokeThick(10);
      break;
    case Icon::kDelete:
      pen.RoundedRect(-28, -22, 56, 64, 8);
      pen.RoundedRect(-38, -36, 76, 12, 5);
      pen.RoundedRect(-12, -44, 24, 12, 4);
      fill();
      for (int k = -1; k <= 1; ++k) pen.RoundedRect(k * 15 - 3, -12, 6, 44, 3);
      pen.Fill(line.WithAlpha(0.6));
      break;
    case Icon::kKeep:
      pen.RoundedRect(-40, -34, 80, 68, 10);
      fill();
      cairo_move_to(cr, -32, 26);
      cairo_line_to(cr, -10, -2);
      cairo_line_to(cr, 6, 16);
      cairo_line_to(cr, 16, 6);
      cairo_line_to(cr, 32, 26);
      cairo_close_path(cr);
      pen.Fill(line.WithAlpha(0.45));
      pen.Heart(18, -12, 24);
      pen.Fill(Colour::Hex(0xff5c8a));
      break;
    case Icon::kWink:
      pen.Circle(0, 0, 42);
      fill();
      cairo_new_path(cr);
      cairo_move_to(cr, -24, -6);
      cairo_curve_to(cr, -20, -16, -8, -16, -4, -6);
      pen.Stroke(line, 6);
      pen.Circle(16, -8, 7);
      pen.Fill(line);
      cairo_new_path(cr);
      // With y pointing down, angles between 0 and kPi lie below the centre, so this is a smile;
      // trimming 0.35 radians from each end keeps it short of a half circle.
      cairo_arc(cr, 0, 6, 20, 0.35, kPi - 0.35);
      pen.Stroke(line, 6);
      break;
    case Icon::kHome:
      cairo_move_to(cr, 0, -42);
      cairo_line_to(cr, 44, -2);
      cairo_line_to(cr, 32, -2);
      cairo_line_to(cr, 32, 38);
      cairo_line_to(cr, -32, 38);
      cairo_line_to(cr, -32, -2);
      cairo_line_to(cr, -44, -2);
      cairo_close_path(cr);
      fill();
      pen.RoundedRect(-10, 10, 20, 28, 4);
      pen.Fill(line);
      break;
    case Icon::kMusic:
      pen.Ellipse(-20, 26, 16, 12);
      pen.Ellipse(24, 18, 16, 12);
      fill();
      // The stems stand at x = -6 and x = 38, each 2 units inside the right edge of its note head,
      // and one stroke draws both together with the beam between them.
      cairo_move_to(cr, -6, 26);
      cairo_line_to(cr, -6, -32);
      cairo_line_to(cr, 38, -42);
      cairo_line_to(cr, 38, 18);
      strokeThick(8);
      break;
    case Icon::kSound:
      cairo_move_to(cr, -40, -14);
      cairo_line_to(cr, -20, -14);
      cairo_line_to(cr, 4, -36);
      cairo_line_to(cr, 4, 36);
      cairo_line_to(cr, -20, 14);
      cairo_line_to(cr, -40, 14);
      cairo_close_path(cr);
      fill();
      // The waves have radii 27 and 40. Each gets its own path and stroke, as a shared path would
      // join the end of the first arc to the start of the second.
      for (int k = 1; k <= 2; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, 4, 0, 14 + k * 13, -0.8, 0.8);
        strokeThick(6);
      }
      break;
    case Icon::kUp:
    case Icon::kDown:
      // As with the sideways arrows, one chevron is flipped while its points are added, here along
      // y, so kDown puts its tip at y = 20 rather than -20.
      cairo_save(cr);
      if (icon == Icon::kDown) cairo_scale(cr, 1, -1);
      cairo_move_to(cr, -34, 18);
      cairo_line_to(cr, 0, -20);
      cairo_line_to(cr, 34, 18);
      cairo_restore(cr);
      strokeThick(20);
      break;
    case Icon::kOk:
      // a big tick: "go on" without a word
      cairo_move_to(cr, -36, 0);
      cairo_line_to(cr, -10, 28);
      cairo_line_to(cr, 38, -30);
      strokeThick(24);
      break;
    case Icon::kExit:
      pen.RoundedRect(-36, -42, 50, 84, 8);
      fill();
      pen.Circle(4, 2, 5);
      pen.Fill(line);
      cairo_new_path(cr);
      cairo_move_to(cr, 4, -10);
      cairo_line_to(cr, 30, -10);
      cairo_line_to(cr, 30, -24);
      cairo_line_to(cr, 48, 0);
      cairo_line_to(cr, 30, 24);
      cairo_line_to(cr, 30, 10);
      cairo_line_to(cr, 4, 10);
      cairo_close_path(cr);
      fill();
      break;
    case Icon::kCake:
      pen.RoundedRect(-40, -4, 80, 44, 8);
      fill();
      pen.RoundedRect(-30, -30, 60, 30, 8);
      fill();
      cairo_new_path(cr);
      cairo_move_to(cr, -40, 14);
      // Eight scallops of 10 units span the cake's width of 80. Each curve starts where the last
      // ended: k = 0 runs from x = -40 to -30, k = 7 from 30 to 40, and each sags to y = 21.5.
      for (int k = 0; k < 8; ++k) cairo_curve_to(cr, -40 + k * 10 + 2, 24, -40 + k * 10 + 8, 24, -30 + k * 10, 14);
      pen.Stroke(Colour::Hex(0xff8fc1), 6);
      for (int k = -1; k <= 1; ++k) {
        pen.RoundedRect(k * 16 - 3, -48, 6, 18, 3);
        pen.Fill(Colour::Hex(0x8fd3ff));
        pen.Ellipse(k * 16, -54, 4, 7);
        pen.Fill(Colour::Hex(0xffb020));
      }
      break;
    case Icon::kWalls:
      pen.RoundedRect(-42, -38, 84, 76, 8);
      fill();
      for (int k = -2; k <= 2; ++k) pen.RoundedRect(k * 16 - 3, -38, 6, 76, 2);
      pen.Fill(line.WithAlpha(0.22));
      pen.RoundedRect(-18, -20, 36, 30, 4);
      pen.Stroke(line, 5, true);
      pen.Fill(Colour::Hex(0xfff3b0));
      pen.Heart(0, -4, 16);
      pen.Fill(Colour::Hex(0xff5c8a));
      break;
    case Icon::kFloor:
      // A rectangle between two ellipses makes a low drum in one fill. The upper ellipse is then
      // drawn again in a lighter tone so that it reads as the top surface.
      pen.Ellipse(0, 12, 44, 16);
      pen.RoundedRect(-44, 12, 88, 18, 4);
      pen.Ellipse(0, 30, 44, 16);
      fill();
      pen.Ellipse(0, 12, 44, 16);
      pen.Stroke(line, 5, true);
      pen.Fill(c.Lighter(0.3));
      pen.Star(0, -26, 18, 8, 5);
      pen.Fill(Colour::Hex(0xffd84d));
      break;
    case Icon::kLights:
      cairo_move_to(cr, -10, -20);
      cairo_line_to(cr, -44, 42);
      cairo_line_to(cr, 44, 42);
      cairo_line_to(cr, 10, -20);
      cairo_close_path(cr);
      // The beam is painted before the lamp, so the lamp covers its narrow end, and it skips fill
      // so that the light has no dark edge.
      pen.Fill(Colour::Hex(0xfff3b0, 0.75));
      pen.RoundedRect(-20, -44, 40, 28, 8);
      fill();
      break;
    case Icon::kConfetti:
      cairo_move_to(cr, -40, 42);
      cairo_line_to(cr, -22, -8);
      cairo_line_to(cr, 10, 24);
      cairo_close_path(cr);
      fill();
      pen.Circle(12, -30, 6);
      pen.Fill(Colour::Hex(0xff5c8a));
      pen.Star(32, -8, 9, 4, 5);
      pen.Fill(Colour::Hex(0xffd84d));
      pen.RoundedRect(-6, -40, 8, 14, 2);
      pen.Fill(Colour::Hex(0x5cb8ff));
      pen.Circle(36, 22, 5);
      pen.Fill(Colour::Hex(0x5fd9a8));
      break;
    case Icon::kFrame:
      pen.RoundedRect(-38, -44, 76, 88, 8);
      fill();
      pen.RoundedRect(-24, -30, 48, 60, 4);
      pen.Fill(line.WithAlpha(0.35));
      // The two tests turn i into the four sign pairs, putting a stud on each corner of the frame:
      // i = 0 gives (-38, -44) and i = 3 gives (38, 44).
      for (int i = 0; i < 4; ++i) pen.Circle((i % 2 ? 1 : -1) * 38, (i / 2 ? 1 : -1) * 44, 7);
      pen.Fill(Colour::Hex(0xffd84d));
      break;
    case Icon::kTitles:
      // a magazine front: the masthead band with a star on a page
      pen.RoundedRect(-36, -44, 72, 88, 8);
      pen.Stroke(line, 6, true);
      pen.Fill(colours::kWhite);
      pen.RoundedRect(-30, -38, 60, 26, 6);
      fill();
      pen.Star(0, 14, 20, 8, 5);
      fill();
      break;
    case Icon::kSubtitles:
      for (int k = 0; k < 3; ++k) pen.RoundedRect(-40, -30 + k * 24, k == 2 ? 52 : 80, 12, 6);
      fill();
      break;
    case Icon::kFilters: {
      // This icon keeps its own three tints and does not use the colour passed in.
      const Colour tints[] = {Colour::Hex(0xff7a9a, 0.8), Colour::Hex(0x6cc4ff, 0.8), Colour::Hex(0xffe066, 0.8)};
      for (int k = 0; k < 3; ++k) {
        // The centres sit at -90, 30 and 150 degrees, 17 units out, so they are about 29 apart.
        // With a radius of 26 the discs overlap, and at 0.8 opacity the earlier ones show through.
        const double a = -kPi / 2 + k * 2 * kPi / 3;
        pen.Circle(std::cos(a) * 17, std::sin(a) * 17 + 4, 26);
        pen.Stroke(line, 4, true);
        pen.Fill(tints[k]);
      }
      break;
    }
  }
  cairo_restore(cr);
}

}  // namespace artgen
