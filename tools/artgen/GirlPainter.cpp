/*
 * Draws a girl in passes on a Cairo context, each laid over what the pass before left, so the
 * order of calls decides what covers what. Body lays down the skin, shades the neck, adds the
 * underwear and then the features of the face; Arms and Lids repeat none of that. Positions come
 * mostly from Figure, and left and right share one piece of code with side, -1 or 1, as a factor
 * on x. Lids uses the same eye centre and eye height as Eye, so its patches fit the eyes that Body
 * drew.
 */
#include "GirlPainter.h"

#include <cairo.h>

#include <cmath>

#include "Figure.h"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCx = Figure::kCx;
constexpr double kLine = 3;

// The outline is derived from the skin, so it stays in tune with each girl's tone.
Colour SkinLine(const Girl& g) { return g.skin.Darker(0.42); }
const Colour kLash = Colour::Hex(0x3a2436);

double EyeX(int side) { return kCx + side * Figure::kEyeDx; }

void Eye(Pen& pen, const Girl& g, int side) {
  cairo_t* cr = pen.Cr();
  const double x = EyeX(side), y = Figure::kEyeY, rx = 25, ry = g.eyeHeight;
  // The outline is stroked first with the path kept, and the white fill then covers its inner
  // half, which leaves a rim about 1.5 wide outside the ellipse.
  pen.Ellipse(x, y, rx, ry);
  pen.Stroke(kLash.WithAlpha(0.6), 3, true);
  pen.Fill(colours::kWhite);
  // The iris has a fixed radius of 20 round y + 4, so it spans y - 16 to y + 24. The clip matters
  // for narrow eyes: with an eyeHeight of 22 the white ends at y + 22, and the iris is cut there
  // instead of running onto the cheek. The clip must be gone again before the lashes, which lie
  // outside it.
  cairo_save(cr);
  pen.Ellipse(x, y, rx, ry);
  cairo_clip(cr);
  pen.Circle(x, y + 4, 20);
  pen.FillGradient(g.eyes.Darker(0.35), g.eyes.Lighter(0.25), y - 16, y + 24);
  pen.Circle(x, y + 4, 10);
  pen.Fill(kLash);
  pen.Circle(x + 7, y - 5, 7);
  pen.Fill(colours::kWhite);
  pen.Circle(x - 7, y + 13, 3.5);
  pen.Fill(colours::kWhite.WithAlpha(0.9));
  cairo_restore(cr);
  // upper lash line with a flick at the outer corner
  cairo_new_path(cr);
  // Cairo keeps the path through cairo_restore but drops the scale, so the arc is an ellipse while
  // the line keeps an even width. Stroking before the restore would stretch the line with the eye.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx + 1, ry + 1);
  // With y growing downwards, negative angles are the upper half. cairo_arc runs towards larger
  // angles, so the left eye takes the mirrored pair in swapped order: -0.95 pi becomes -0.05 pi
  // and -0.25 pi becomes -0.75 pi. Both arcs leave the last 45 degrees at the outer corner open,
  // near where the flick starts.
  cairo_arc(cr, 0, 0, 1, side > 0 ? -kPi * 0.95 : -kPi * 0.75, side > 0 ? -kPi * 0.25 : -kPi * 0.05);
  cairo_restore(cr);
  pen.Stroke(kLash, 6);
  const double fx = x + side * (rx - 2), fy = y - ry * 0.55;
  cairo_move_to(cr, fx, fy);
  cairo_line_to(cr, fx + side * 10, fy - 9);
  pen.Stroke(kLash, 4);
}

void Brows(Pen& pen, const Girl& g) {
  cairo_t* cr = pen.Cr();
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    const double x = EyeX(side);
    // The factor side mirrors the brow, so its lower end, 4 below the other, is always the one
    // nearer the nose.
    cairo_move_to(cr, x - side * 20, Figure::kBrowY + 4);
    cairo_curve_to(cr, x - side * 8, Figure::kBrowY - 6, x + side * 10, Figure::kBrowY - 6, x + side * 22, Figure::kBrowY);
    pen.Stroke(g.brows, 5);
  }
}

void MouthAndNose(Pen& pen, const Girl& g) {
  cairo_t* cr = pen.Cr();
  const Colour line = SkinLine(g);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 5, Figure::kNoseY);
  cairo_curve_to(cr, kCx - 2, Figure::kNoseY + 5, kCx + 3, Figure::kNoseY + 5, kCx + 6, Figure::kNoseY);
  pen.Stroke(line, 3);
  const double y = Figure::kMouthY;
  cairo_new_path(cr);
  switch (g.mouth) {
    case Mouth::kOpenSmile:
    case Mouth::kGrin: {
      const double w = g.mouth == Mouth::kGrin ? 24 : 19;
      cairo_move_to(cr, kCx - w, y - 2);
      cairo_curve_to(cr, kCx - w * 0.6, y + 24, kCx + w * 0.6, y + 24, kCx + w, y - 2);
      cairo_close_path(cr);
      pen.Stroke(g.lips.Darker(0.3), 3, true);
      pen.Fill(Colour::Hex(0x9c3150));
      // The fill used up the path, so the same outline is built again as a clip. Its lowest point
      // is y - 2 + 0.75 * 26 = y + 17.5, so the tongue, centred on y + 18, shows only its upper
      // part from y + 10 on.
      cairo_save(cr);
      cairo_move_to(cr, kCx - w, y - 2);
      cairo_curve_to(cr, kCx - w * 0.6, y + 24, kCx + w * 0.6, y + 24, kCx + w, y - 2);
      cairo_close_path(cr);
      cairo_clip(cr);
      pen.Ellipse(kCx, y + 18, w * 0.6, 8);
      pen.Fill(Colour::Hex(0xff8aa5));
      if (g.mouth == Mouth::kGrin) {
        // The teeth span y - 4 to y + 3, and the clip trims them to the mouth's top edge at y - 2,
        // leaving a strip 5 high.
        cairo_rectangle(cr, kCx - w, y - 4, 2 * w, 7);
        pen.Fill(colours::kWhite);
      }
      cairo_restore(cr);
      break;
    }
    case Mouth::kSmile:
      cairo_move_to(cr, kCx - 18, y);
      cairo_curve_to(cr, kCx - 8, y + 13, kCx + 8, y + 13, kCx + 18, y);
      pen.Stroke(g.lips.Darker(0.2), 5);
      break;
    case Mouth::kSmallSmile:
      cairo_move_to(cr, kCx - 12, y + 1);
      cairo_curve_to(cr, kCx - 5, y + 9, kCx + 5, y + 9, kCx + 12, y + 1);
      pen.Stroke(g.lips.Darker(0.15), 5);
      break;
  }
}

void Cheeks(Pen& pen, const Girl& g) {
  for (int side : {-1, 1}) {
    pen.Ellipse(kCx + side * 74, 318, 22, 12);
    pen.Fill(Colour::Hex(0xff6f91, g.skin.r + g.skin.g > 1.4 ? 0.32 : 0.28));
  }
  if (g.freckles) {
    for (int side : {-1, 1}) {
      // The freckles sit 48, 59, 70 and 81 from the centre, every second one 6 lower. All eight
      // circles gather in one path and are filled together after the loops.
      for (int k = 0; k < 4; ++k) {
        pen.Circle(kCx + side * (48 + k * 11), 300 + ((k % 2 != 0) ? 6 : 0), 2.6);
      }
    }
    pen.Fill(g.skin.Darker(0.3));
  }
}

// The plain vest and shorts the girls wear under everything.
void Underwear(Pen& pen, const Girl& g) {
  const Colour cotton = Colour::Hex(0xfffaf2), trim = g.favourite.Lighter(0.35);
  cairo_t* cr = pen.Cr();
  // The vest's path goes along the neckline to the right, down that flank from 478 to 548, back
  // along the hem and up the other flank. The inset of -4 given to TorsoFlank and the 4 taken off
  // TorsoHalf must agree, or the corners would show a step.
  pen.Silhouette({[](Pen& p) {
                   cairo_t* c = p.Cr();
                   cairo_new_sub_path(c);
                   cairo_move_to(c, kCx - Figure::TorsoHalf(478) + 4, 478);
                   cairo_curve_to(c, kCx - 40, 472, kCx + 40, 472, kCx + Figure::TorsoHalf(478) - 4, 478);
                   Figure::TorsoFlank(p, 1, 478, 548, -4);
                   cairo_curve_to(c, kCx + 30, 554, kCx - 30, 554, kCx - Figure::TorsoHalf(548) + 4, 548);
                   Figure::TorsoFlank(p, -1, 548, 478, -4);
                   cairo_close_path(c);
                 }},
                 Fill::Of(cotton, 470, 560), g.skin.Darker(0.25), 2);
  // The lower edge rises to 690 in the middle against 712 at the sides, which parts the two legs.
  pen.Silhouette({[](Pen& p) {
                   cairo_t* c = p.Cr();
                   cairo_new_sub_path(c);
                   cairo_move_to(c, kCx - 72, 612);
                   cairo_line_to(c, kCx + 72, 612);
                   cairo_curve_to(c, kCx + 80, 640, kCx + 84, 680, kCx + 80, 712);
                   cairo_curve_to(c, kCx + 40, 716, kCx + 14, 704, kCx, 690);
                   cairo_curve_to(c, kCx - 14, 704, kCx - 40, 716, kCx - 80, 712);
                   cairo_curve_to(c, kCx - 84, 680, kCx - 80, 640, kCx - 72, 612);
                   cairo_close_path(c);
                 }},
                 Fill::Of(cotton, 610, 712), g.skin.Darker(0.25), 2);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 72, 616);
  cairo_line_to(cr, kCx + 72, 616);
  pen.Stroke(trim, 7);
  pen.Heart(kCx, 500, 18);
  pen.Fill(trim);
}

}  // namespace

void GirlPainter::Body(Pen& pen, const Girl& g) {
  const Colour line = SkinLine(g);
  // Both gradient colours are the same skin, so the fill is flat and its range of 0 to 1 has no
  // effect. Lids relies on this: its patches are plain g.skin and would stand out against a shaded
  // face.
  pen.Silhouette({[](Pen& p) { p.Tube(Figure::Leg(-1, 0, 1, 0), true, false); },
                  [](Pen& p) { p.Tube(Figure::Leg(1, 0, 1, 0), true, false); }, [](Pen& p) { Figure::Foot(p, -1); },
                  [](Pen& p) { Figure::Foot(p, 1); }, [](Pen& p) { Figure::Torso(p); }, [](Pen& p) { Figure::Neck(p); },
                  [](Pen& p) {
                    p.Ellipse(kCx - Figure::kFaceHalf + 2, 262, 15, 21);
                    p.Ellipse(kCx + Figure::kFaceHalf - 2, 262, 15, 21);
                  },
                  [](Pen& p) { Figure::Face(p); }},
                 {g.skin, g.skin, 0, 1}, line, kLine);
  cairo_t* cr = pen.Cr();
  // soft shading: the chin's shadow on the neck
  cairo_save(cr);
  // The clip limits the shadow to the neck. The path is then a rectangle as large as the canvas
  // with the face inside it; under the even-odd rule the face counts twice and becomes a hole, so
  // the shadow stays off the chin. The restore undoes both the clip and the fill rule.
  Figure::Neck(pen);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, Figure::kWidth, Figure::kHeight);
  Figure::Face(pen);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  pen.FillGradient(g.skin.Darker(0.16), g.skin, Figure::kChin - 20, Figure::kChin + 26);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, kCx, 716);
  cairo_line_to(cr, kCx, 760);
  pen.Stroke(line.WithAlpha(0.6), 2.5);
  for (int side : {-1, 1}) {  // knees and toes
    cairo_new_path(cr);
    cairo_arc(cr, Figure::LegX(side) + side * 2, Figure::kKneeY, 9, 0.4, kPi - 0.4);
    pen.Stroke(line.WithAlpha(0.35), 2.5);
  }
  // The features follow the skin and its shading, which would otherwise cover them.
  Underwear(pen, g);
  Brows(pen, g);
  Eye(pen, g, -1);
  Eye(pen, g, 1);
  Cheeks(pen, g);
  MouthAndNose(pen, g);
}

void GirlPainter::Arms(Pen& pen, const Girl& g) {
  const Colour line = SkinLine(g);
  for (int side : {-1, 1}) {
    pen.Silhouette({[side](Pen& p) { p.Tube(Figure::Arm(side, 0, 1, 0), true, false); }, [side](Pen& p) { Figure::HandShape(p, side); }},
                   {g.skin, g.skin.Darker(0.05), 440, 760}, line, kLine);
    // the fingers' line
    const Point h = Figure::Hand(side);
    cairo_new_path(pen.Cr());
    cairo_move_to(pen.Cr(), h.x - side * 4, h.y + 6);
    cairo_line_to(pen.Cr(), h.x + side * 8, h.y + 12);
    pen.Stroke(line.WithAlpha(0.5), 2.5);
  }
}

void GirlPainter::Lids(Pen& pen, const Girl& g, Eyelids frame) {
  cairo_t* cr = pen.Cr();
  // The patch reaches 9 beyond the eye. The lash line in Eye is 6 wide on radii larger by 1, so
  // its outer edge is 4 out and the skin covers it. A thicker lash line needs a larger margin
  // here.
  const double y = Figure::kEyeY, rx = 25 + 9, ry = g.eyeHeight + 9;
  for (int side : {-1, 1}) {
    if (frame == Eyelids::kWink && side > 0) continue;  // the wink closes only one eye
    const double x = EyeX(side);
    cairo_save(cr);
    pen.Ellipse(x, y, rx, ry);
    cairo_clip(cr);
    cairo_new_path(cr);
    if (frame == Eyelids::kHalfClosed) {
      // The skin stops at y + 2, so the lower part of the open eye underneath stays visible, and
      // the rim drawn next runs along that cut.
      cairo_rectangle(cr, x - rx, y - ry, 2 * rx, ry + 2);
    } else {
      cairo_rectangle(cr, x - rx, y - ry, 2 * rx, 2 * ry);
    }
    pen.Fill(g.skin);
    cairo_restore(cr);
    cairo_new_path(cr);
    if (frame == Eyelids::kHalfClosed) {
      // the lid's rim over the lower half of the eye, lashes on it
      cairo_move_to(cr, x - 25, y + 1);
      cairo_curve_to(cr, x - 10, y + 6, x + 10, y + 6, x + 25, y + 1);
      pen.Stroke(kLash, 6);
      cairo_move_to(cr, x - 25, y - 2);
      cairo_curve_to(cr, x - 10, y - 14, x + 10, y - 14, x + 25, y - 2);
      pen.Stroke(g.skin.Darker(0.2), 2.5);
    } else if (frame == Eyelids::kClosed) {
      // This curve sags from y + 4 to y + 13 in the middle, while the wink's arc below rises from
      // y + 8 to y - 7.
      cairo_move_to(cr, x - 24, y + 4);
      cairo_curve_to(cr, x - 10, y + 16, x + 10, y + 16, x + 24, y + 4);
      pen.Stroke(kLash, 6);
    } else {
      // a happy winking arc
      cairo_move_to(cr, x - 24, y + 8);
      cairo_curve_to(cr, x - 12, y - 12, x + 12, y - 12, x + 24, y + 8);
      pen.Stroke(kLash, 7);
    }
    // Both lashes leave the same point and go 10 outwards, ending 2 lower for k = -1 and 10 lower
    // for k = 1.
    for (int k = -1; k <= 1; k += 2) {  // two little lashes at the outer corner
      const double lx = x + side * 22, ly = y + (frame == Eyelids::kWink ? 4 : 6);
      cairo_move_to(cr, lx, ly);
      cairo_line_to(cr, lx + side * 10, ly + k * 4 + 6);
    }
    pen.Stroke(kLash, 3.5);
  }
}

void GirlPainter::Mannequin(Pen& pen) {
  const Colour tone = Colour::Hex(0xf3e4f0), line = Colour::Hex(0xc9b2c6);
  // The shoulders end in a straight edge at y = 470, where closing the path joins its two ends.
  pen.Silhouette({[](Pen& p) { Figure::Neck(p); }, [](Pen& p) { Figure::Face(p); },
                  [](Pen& p) {
                    cairo_new_sub_path(p.Cr());
                    cairo_move_to(p.Cr(), kCx - 110, 470);
                    cairo_curve_to(p.Cr(), kCx - 100, 420, kCx - 40, 414, kCx, 414);
                    cairo_curve_to(p.Cr(), kCx + 40, 414, kCx + 100, 420, kCx + 110, 470);
                    cairo_close_path(p.Cr());
                  }},
                 {tone, tone.Darker(0.05), 100, 470}, line, kLine);
}

}  // namespace artgen
