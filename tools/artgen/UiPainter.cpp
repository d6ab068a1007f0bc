/*
 * Draws the game's interface pictures with cairo, from whole screen backgrounds down to single
 * buttons and badges. A painting method gets a Canvas, makes a Pen on its context, lays shapes on
 * the context's current path and then strokes or fills them, so later paint covers earlier paint.
 * Pen calls and raw cairo calls share that one path and one graphics state: a shape left unpainted
 * joins the next fill, and a dash, clip or transform lasts until it is undone. The helpers in the
 * unnamed namespace supply the repeated parts, such as card bases, lettering styles, scattered
 * sparkles and staggered patterns. Sizes are partly fractions of the canvas and partly fixed
 * pixels, so check both before changing a picture's dimensions.
 */
#include "UiPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Dice.h"
#include "IconPainter.h"
#include "Ornament.h"

namespace artgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Mostly used at a low alpha as the soft shadow under cards, knobs and frames; the clock hands in
// GateRest use it at full strength.
const Colour kPlum = colours::kInk;
const Colour kRose = Colour::Hex(0xff5ca8);

// Outline and shadow scale with the letter size: size 100 gives an outline of 7 and a shadow
// offset of 6. The style is returned by value, so Logo and Digit can overwrite single fields for
// their own text without touching any other lettering.
Lettering Bubbly(double size, const Colour& top, const Colour& bottom, const Colour& outline, double maxWidth = 0) {
  Lettering l;
  l.family = "DejaVu Sans";
  l.size = size;
  l.top = top;
  l.bottom = bottom;
  l.outline = outline;
  l.outlineWidth = size * 0.07;
  l.shadow = outline.WithAlpha(0.3);
  l.shadowOffset = size * 0.06;
  l.maxWidth = maxWidth;
  return l;
}

// Positions fall anywhere between 0 and w and between 0 and h from the canvas origin. A caller
// keeps the sparkles in the upper part of a picture by passing a smaller h, as PickPhoto does with
// 0.6 of its height.
void Sparkles(Pen& pen, double w, double h, int count, std::uint32_t seed, const Colour& colour) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    // x takes the first draw and y the second, because declarators in one declaration run from
    // left to right. Adding or reordering draws shifts what every later sparkle gets from the same
    // seed.
    const double x = dice.Between(0, w), y = dice.Between(0, h);
    // The random factor multiplies the caller's own alpha, so a sparkle is between half and fully
    // as opaque as the colour passed in.
    pen.Twinkle(x, y, dice.Between(8, 22), colour.WithAlpha(colour.a * dice.Between(0.5, 1)));
  }
}

void Bokeh(Pen& pen, double w, double h, int count, std::uint32_t seed, const Colour& colour) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    const double x = dice.Between(0, w), y = dice.Between(0, h), r = dice.Between(40, 160);
    pen.Circle(x, y, r);
    // Both ends of the gradient have the same hue and the outer one has alpha 0 at radius r, so a
    // spot melts away with no visible edge. Each circle is filled before the next is laid, so
    // overlapping spots build up.
    pen.FillRadial(colour.WithAlpha(0.35), colour.WithAlpha(0), x, y, r);
  }
}

// Calls back at the points of a staggered grid, row by row, with a running index that callers use
// to skip places. It paints nothing itself: most callbacks only add a shape to the path, and the
// caller fills them all at once afterwards, so a translucent colour does not darken where shapes
// overlap. Both loops run past w and h, so shapes cut by the right and bottom edges are included.
void Pattern(double w, double h, double step, const std::function<void(double, double, int)>& at) {
  int i = 0;
  for (double y = step / 2; y < h + step; y += step) {
    // y / step is 0.5, 1.5, 2.5 and so on, which truncates to the row number. With step 160, rows
    // 0 and 2 start at x = 80 and row 1 starts at x = 160, half a step over.
    for (double x = (static_cast<int>(y / step) % 2 != 0 ? step : step / 2); x < w + step; x += step) at(x, y, i++);
  }
}

// A white card with a coloured rim and a soft shadow, the base of panels and dialogs.
void Card(Pen& pen, double x, double y, double w, double h, double r, const Colour& rim) {
  // The shadow is the same shape 14 lower, so callers must leave room below the card. Panel's card
  // ends at h - 30 and its shadow at h - 16, still inside the canvas.
  pen.RoundedRect(x, y + 14, w, h, r);
  pen.Fill(kPlum.WithAlpha(0.18));
  pen.RoundedRect(x, y, w, h, r);
  // Cairo centres a stroke on its path, and the opaque fill that follows covers the inner half, so
  // only the outer part of the rim stays visible. Passing true keeps the path for that fill. The
  // same stroke-then-fill order is used throughout.
  pen.Stroke(rim, 12, true);
  pen.FillGradient(colours::kWhite, Colour::Hex(0xfff4fa), y, y + h);
}

}  // namespace

void UiPainter::Background(Canvas& canvas, Screen screen) {
  Pen pen(canvas.Context());
  cairo_t* cr = canvas.Context();
  const double w = canvas.Width(), h = canvas.Height();
  // This full-canvas rectangle waits on the path for the first fill of whichever case runs. A new
  // case has to begin with a fill too, or the rectangle would be merged into its first shape.
  cairo_rectangle(cr, 0, 0, w, h);
  switch (screen) {
    case Screen::kSplash:
      pen.FillGradient(Colour::Hex(0xffc2e0), Colour::Hex(0xc9b0ff), 0, h);
      cairo_new_path(cr);
      for (int k = 0; k < 16; ++k) {  // soft rays from the middle
        // Rays start every 22.5 degrees and are 11.25 degrees wide, so 16 of them go once round
        // with gaps as wide as the rays. The length of 2000 is meant to carry them past the canvas
        // edges.
        const double a0 = k * kPi / 8, a1 = a0 + kPi / 16;
        cairo_move_to(cr, w / 2, h * 0.42);
        cairo_line_to(cr, w / 2 + std::cos(a0) * 2000, h * 0.42 + std::sin(a0) * 2000);
        cairo_line_to(cr, w / 2 + std::cos(a1) * 2000, h * 0.42 + std::sin(a1) * 2000);
        cairo_close_path(cr);
      }
      pen.Fill(colours::kWhite.WithAlpha(0.16));
      Bokeh(pen, w, h, 18, 1, colours::kWhite);
      Sparkles(pen, w, h, 40, 2, colours::kWhite);
      break;
    case Screen::kMenu:
      pen.FillGradient(Colour::Hex(0xa8defc), Colour::Hex(0xffd6ec), 0, h);
      {
        const Colour rainbow[] = {Colour::Hex(0xff9a9a), Colour::Hex(0xffc98a), Colour::Hex(0xfff09a),
                                  Colour::Hex(0xa8f0b8), Colour::Hex(0x9fd8ff), Colour::Hex(0xcdb0ff)};
        for (int k = 0; k < 6; ++k) {
          // cairo_arc draws a line from the current point to the start of the arc if there is one,
          // so each band needs an empty path.
          cairo_new_path(cr);
          // The radii go 700, 660 and so on down to 500. Steps of 40 with strokes 42 wide make
          // neighbouring bands overlap by 2, which leaves no gap between colours. With y pointing
          // down, the angles from pi to 2 pi give the upper half of the circle.
          cairo_arc(cr, w / 2, h * 0.62, 700 - k * 40, kPi, 2 * kPi);
          pen.Stroke(rainbow[k].WithAlpha(0.7), 42);
        }
      }
      Ornament::Cloud(pen, 60, 320, 1.75, colours::kWhite);
      Ornament::Cloud(pen, 700, 220, 1.5, colours::kWhite);
      Ornament::Cloud(pen, 180, 1180, 2.5, colours::kWhite);
      Ornament::Cloud(pen, 640, 1260, 2.1, colours::kWhite);
      // The ground starts at a fixed 1300 and the clouds stand at fixed places too, so this scene
      // needs a canvas taller than 1300.
      cairo_rectangle(cr, 0, 1300, w, h - 1300);
      pen.FillGradient(colours::kWhite, Colour::Hex(0xffe6f3), 1300, h);
      Pattern(w, h, 160, [&](double x, double y, int) {
        // The rows lie at 80, 240, 400 and so on, so the first one to pass this test is at 1360,
        // just inside the white ground.
        if (y > 1350) pen.Heart(x, y, 36);
      });
      pen.Fill(Colour::Hex(0xff9fca, 0.35));
      break;
    case Screen::kSelect:
      pen.FillRadial(Colour::Hex(0xfff0fa), Colour::Hex(0xd9b8ff), w / 2, h * 0.45, h * 0.75);
      Pattern(w, h, 150, [&](double x, double y, int i) {
        if (i % 2 == 0) pen.Star(x, y, 18, 8, 5);
      });
      pen.Fill(colours::kWhite.WithAlpha(0.5));
      pen.Ellipse(w / 2, h * 0.78, 420, 90);
      pen.FillRadial(Colour::Hex(0xffffff, 0.9), Colour::Hex(0xffd6f0, 0.3), w / 2, h * 0.78, 420);
      // No tie-backs: the girl arrows stand at the curtains' waists, and the background grows on
      // screens of other shapes while the arrows keep to the edges, so a tie-back would peek out.
      for (int side : {-1, 1}) Ornament::Curtain(pen, side, w, h, Colour::Hex(0xff7fb0), false);
      break;
    case Screen::kDressup:
      pen.Fill(Colour::Hex(0xffe9f4));
      for (double x = 0; x < w; x += 90) {
        // Stripes 45 wide every 90 cover half of the wall. They collect on one path and are
        // painted by the single fill after the loop.
        cairo_rectangle(cr, x, 0, 45, h);
      }
      pen.Fill(colours::kWhite.WithAlpha(0.6));
      // Flowers are drawn directly by the callback, so no fill follows. Pattern runs up to one
      // step past the height it is given, and some flowers can land below the wall; the floor is
      // painted afterwards and covers them.
      Pattern(w, h * 0.8, 180, [&](double x, double y, int) {
        Ornament::Flower(pen, x + 22, y, 22, Colour::Hex(0xffb3d9, 0.55), colours::kWhite.WithAlpha(0.7), Colour::Hex(0, 0));
      });
      cairo_rectangle(cr, 0, h * 0.8, w, h * 0.2);
      pen.FillGradient(Colour::Hex(0xf6c89a), Colour::Hex(0xdca06a), h * 0.8, h);
      cairo_new_path(cr);
      for (double x = 0; x < w; x += 180) {
        // Each move starts a separate line, so the floorboard joints are not connected to one
        // another. They all lean 60 to the left on their way down.
        cairo_move_to(cr, x, h * 0.8);
        cairo_line_to(cr, x - 60, h);
      }
      pen.Stroke(Colour::Hex(0xb07a4a, 0.5), 4);
      // The white strip runs from 16 above the seam to 4 below it, hiding the joint between wall
      // and floor and the top ends of the board lines. It therefore has to come last.
      cairo_rectangle(cr, 0, h * 0.8 - 16, w, 20);
      pen.Fill(colours::kWhite);
      break;
    case Screen::kPhoto:
      pen.FillRadial(Colour::Hex(0x9a78e8), Colour::Hex(0x3d2a7a), w / 2, h * 0.35, h * 0.9);
      Sparkles(pen, w, h, 70, 7, Colour::Hex(0xfff4c2));
      Bokeh(pen, w, h, 14, 8, Colour::Hex(0xff9fd0));
      break;
    case Screen::kMagazine:
      pen.FillGradient(Colour::Hex(0xfff1e0), Colour::Hex(0xffd9e8), 0, h);
      Pattern(w, h, 110, [&](double x, double y, int) { pen.Circle(x, y, 14); });
      pen.Fill(Colour::Hex(0xffb3a8, 0.35));
      Sparkles(pen, w, h, 30, 9, colours::kWhite);
      break;
    case Screen::kAlbum:
      pen.FillGradient(Colour::Hex(0xfff8ea), Colour::Hex(0xffe3ef), 0, h);
      Pattern(w, h, 130, [&](double x, double y, int i) {
        if (i % 2 == 0) pen.Heart(x, y, 34);
      });
      pen.Fill(Colour::Hex(0xff9fca, 0.3));
      {
        // bunting across the top
        const Colour flags[] = {Colour::Hex(0xff8fc1), Colour::Hex(0xffd84d), Colour::Hex(0x8fd3ff), Colour::Hex(0x7fe0a0),
                                Colour::Hex(0xc49bff)};
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 60);
        cairo_curve_to(cr, w * 0.3, 170, w * 0.7, 170, w, 60);
        pen.Stroke(kPlum.WithAlpha(0.6), 4);
        for (int k = 0; k < 10; ++k) {
          // The half added to k centres each flag in its own tenth of the width: t is 0.05 for the
          // first flag and 0.95 for the last. The five colours go round twice.
          const double t = (k + 0.5) / 10, x = t * w, y = 60 + 110 * 4 * t * (1 - t) * 0.98;
          pen.Polygon({{x - 40, y}, {x + 40, y}, {x, y + 80}});
          pen.Fill(flags[k % 5]);
        }
      }
      break;
  }
}

void UiPainter::Logo(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width();
  // a ribbon banner behind the words
  cairo_t* cr = canvas.Context();
  // A canvas 700 tall moves the design down by 90. All y values below are measured from the top of
  // the 520 tall design, not from the canvas. The shift is not undone here, so it stays on this
  // canvas's context.
  cairo_translate(cr, 0, (canvas.Height() - 520) / 2.0);  // the design is 520 tall, centred
  cairo_new_path(cr);
  cairo_move_to(cr, 70, 330);
  // The ends of the ribbon follow w, but the control points at 300 and 600 are fixed, so the curve
  // is symmetrical only when w is 900.
  cairo_curve_to(cr, 300, 290, 600, 290, w - 70, 330);
  cairo_line_to(cr, w - 20, 440);
  cairo_line_to(cr, w - 110, 430);
  cairo_curve_to(cr, 600, 400, 300, 400, 110, 430);
  cairo_line_to(cr, 20, 440);
  cairo_close_path(cr);
  pen.Stroke(Colour::Hex(0x7a3fc7), 8, true);
  pen.FillGradient(Colour::Hex(0xc49bff), Colour::Hex(0x8f5cf0), 290, 440);
  Lettering big = Bubbly(190, Colour::Hex(0xffb3da), Colour::Hex(0xff3f96), Colour::Hex(0xffffff), w - 80);
  big.outlineWidth = 16;
  big.shadow = Colour::Hex(0x8f1f5a, 0.55);
  big.shadowOffset = 14;
  Lettering rim = big;  // a plum rim outside the white one keeps the words clear on pale screens
  rim.outline = Colour::Hex(0x8f1f5a);
  rim.outlineWidth = 24;
  rim.shadowOffset = 0;
  // The wider rim goes down first and the normal lettering on top, which leaves just the outer
  // edge of the rim showing. In the other order the rim would cover the white outline. Both calls
  // need the same text, position, size and maximum width to line up.
  pen.Text("Dress Up", w / 2, 250, rim);
  pen.Text("Dress Up", w / 2, 250, big);
  Lettering small = Bubbly(90, Colour::Hex(0xfff6b0), Colour::Hex(0xffc83d), Colour::Hex(0x7a3fc7), 500);
  pen.Text("STARS", w / 2, 408, small);
  pen.Star(90, 90, 50, 20, 5);
  pen.Stroke(colours::kWhite, 6, true);
  pen.Fill(Colour::Hex(0xffd84d));
  pen.Star(w - 80, 130, 36, 15, 5);
  pen.Stroke(colours::kWhite, 5, true);
  pen.Fill(Colour::Hex(0x8fd3ff));
  pen.Heart(w - 160, 470, 50);
  pen.Stroke(colours::kWhite, 5, true);
  pen.Fill(kRose);
  pen.Twinkle(170, 470, 22, colours::kWhite);
  pen.Twinkle(w - 200, 40, 18, colours::kWhite);
}

void UiPainter::StudioLogo(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width();
  pen.Heart(w / 2, 90, 110);
  pen.Stroke(colours::kWhite, 8, true);
  pen.FillGradient(Colour::Hex(0xff9dd0), kRose, 30, 150);
  Lettering l = Bubbly(76, colours::kWhite, Colour::Hex(0xfff0f8), Colour::Hex(0xd9488f), w - 40);
  pen.Text("Tarnwell Studio", w / 2, 250, l);
}

void UiPainter::NamePlate(Canvas& canvas, const Girl& girl) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  // The radius is half the plate's height, which gives fully round ends. The shadow is the same
  // pill 12 lower, ending 12 above the canvas bottom.
  pen.RoundedRect(12, 20, w - 24, h - 32, (h - 32) / 2);
  pen.Fill(girl.favourite.Darker(0.5).WithAlpha(0.25));
  pen.RoundedRect(12, 8, w - 24, h - 32, (h - 32) / 2);
  pen.Stroke(colours::kWhite, 12, true);
  // The last argument keeps the plate's outline on the path, so it is still there when Gloss is
  // called.
  pen.FillGradient(girl.favourite.Lighter(0.35), girl.favourite, 8, h - 24, true);
  pen.Gloss(12, 8, w - 24, h - 32, 0.4);
  pen.Heart(58, h / 2 - 6, 44);
  pen.Fill(colours::kWhite);
  pen.Star(w - 58, h / 2 - 6, 24, 10, 5);
  pen.Fill(colours::kWhite);
  // Taking 190 off the width leaves 95 free on either side of the centred name. The star reaches
  // 82 in from the right edge, so a long name stays clear of it.
  Lettering l = Bubbly(92, colours::kWhite, Colour::Hex(0xfff6fb), girl.favourite.Darker(0.45), w - 190);
  pen.Text(girl.name, w / 2, h / 2 + 26, l);
}

void UiPainter::Bubble(Canvas& canvas, const Girl& girl) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  const Colour rim = girl.favourite;
  const double cy = h * 0.42;
  // The bubble is built as a list of shapes and handed over in one call with one fill and one rim.
  // Stroking the parts separately would draw outline pieces across the inside of the cloud.
  std::vector<Pen::Shape> cloud;
  cloud.push_back([=](Pen& p) { p.Ellipse(w / 2, cy, w * 0.4, h * 0.27); });
  for (int k = 0; k < 9; ++k) {
    const double a = k * 2 * kPi / 9;
    // The nine puffs sit 40 degrees apart on an ellipse; the first has its centre at 0.86 w and
    // 0.42 h. Capture by value is required: the shapes are stored and used after the loop, when a
    // no longer exists.
    cloud.push_back([=](Pen& p) { p.Circle(w / 2 + std::cos(a) * w * 0.36, cy + std::sin(a) * h * 0.24, h * 0.14); });
  }
  // the tail points down to the girl
  cloud.push_back([=](Pen& p) { p.Polygon({{w * 0.3, h * 0.6}, {w * 0.13, h * 0.95}, {w * 0.46, h * 0.64}}); });
  pen.Silhouette(cloud, {colours::kWhite, colours::kWhite, 0, h}, rim, 8);
  pen.Heart(w * 0.86, h * 0.16, 40);
  pen.Fill(rim);
  pen.Twinkle(w * 0.12, h * 0.18, 16, rim);
  // Her words are written over the cloud by the game, in the player's language.
}

void UiPainter::Panel(Canvas& canvas, const Colour& band) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  Card(pen, 16, 10, w - 32, h - 40, 60, band);
  cairo_t* cr = canvas.Context();
  // The band is a plain rectangle, and the clip gives it the card's rounded top corners. The clip
  // shape has to repeat the numbers passed to Card above. Save and restore bracket it because a
  // clip can only be narrowed, and everything drawn later would otherwise be cut too.
  cairo_save(cr);
  pen.RoundedRect(16, 10, w - 32, h - 40, 60);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, 150);
  pen.FillGradient(band.Lighter(0.3), band, 0, 150);
  cairo_restore(cr);
  Pattern(w, 140, 70, [&](double x, double y, int) { pen.Circle(x, y + 6, 8); });
  pen.Fill(colours::kWhite.WithAlpha(0.35));
}

void UiPainter::TextPanel(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  // Dividing by 2.4 keeps the corners a little short of a full half circle: a canvas 156 high
  // gives a card of 120 with radius 50, where 60 would be fully round.
  Card(pen, 14, 10, w - 28, h - 36, (h - 36) / 2.4, Colour::Hex(0xffb3d9));
  pen.Heart(64, h / 2 - 10, 40);
  pen.Fill(Colour::Hex(0xff8fc1));
  pen.Heart(w - 64, h / 2 - 10, 40);
  pen.Fill(Colour::Hex(0xff8fc1));
}

void UiPainter::SliderTrack(Canvas& canvas, bool filled) {
  Pen pen(canvas.Context());
  // The bar is 40 percent of the height and centred: a height of 100 gives a bar of 40 starting at
  // y = 30. The full and empty versions share this geometry, so at equal canvas sizes one lies
  // exactly over the other.
  const double w = canvas.Width(), bar = canvas.Height() * 0.4, y = (canvas.Height() - bar) / 2;
  pen.RoundedRect(6, y, w - 12, bar, bar / 2);
  if (filled) {
    pen.Stroke(colours::kWhite, 6, true);
    pen.FillGradient(Colour::Hex(0xffa8d4), kRose, y, y + bar);
  } else {
    pen.Stroke(Colour::Hex(0xf6c6e0), 6, true);
    pen.FillGradient(Colour::Hex(0xf3e6f7), Colour::Hex(0xfdf7ff), y, y + bar);
  }
}

void UiPainter::SliderHandle(Canvas& canvas) {
  Pen pen(canvas.Context());
  // c serves as both x and y, so the handle is laid out for a square canvas; the height is never
  // read.
  const double w = canvas.Width(), c = w / 2;
  pen.Circle(c, c + 6, w * 0.4);
  pen.Fill(kPlum.WithAlpha(0.22));
  pen.Circle(c, c, w * 0.4);
  pen.Stroke(kRose, 10, true);
  // The gradient's centre is moved 10 up and left of the knob's, which makes the knob look lit
  // from that corner.
  pen.FillRadial(colours::kWhite, Colour::Hex(0xffe6f3), c - 10, c - 10, w * 0.45);
  pen.Heart(c, c + 2, w * 0.34);
  pen.Fill(kRose);
}

void UiPainter::Toggle(Canvas& canvas, bool on) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height(), r = h * 0.38;
  pen.RoundedRect(8, h / 2 - r - 4, w - 16, 2 * r + 8, r + 4);
  pen.Stroke(colours::kWhite, 8, true);
  if (on) {
    pen.FillGradient(Colour::Hex(0x9ff0c8), Colour::Hex(0x3fc98e), 0, h);
  } else {
    pen.FillGradient(Colour::Hex(0xe6dcef), Colour::Hex(0xcbbcdc), 0, h);
  }
  // The knob's centre coincides with the centre of the track's round end, leaving an even gap of
  // 4. With h = 100, r is 38 and the track's end radius 42, so the knob sits at x = 50 when off
  // and at w - 50 when on.
  const double kx = on ? w - 8 - r - 4 : 8 + r + 4;
  pen.Circle(kx, h / 2 + 4, r);
  pen.Fill(kPlum.WithAlpha(0.2));
  pen.Circle(kx, h / 2, r);
  pen.FillRadial(colours::kWhite, Colour::Hex(0xf3f3f8), kx - 8, h / 2 - 8, r * 1.2);
  IconPainter::Paint(pen, on ? Icon::kYes : Icon::kNo, kx, h / 2, r * 1.1, on ? Colour::Hex(0x3fc98e) : Colour::Hex(0xb8a8c8),
                     colours::kWhite.WithAlpha(0));
}

void UiPainter::Dropdown(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  pen.RoundedRect(8, 8, w - 16, h - 16, 30);
  pen.Stroke(Colour::Hex(0xffa8d4), 6, true);
  pen.Fill(colours::kWhite);
  // The arrow box is as wide as it is tall unless that would exceed 32 percent of the width. At
  // 400 by 100 it is min(84, 128) = 84; on a narrow canvas the width limit leaves room for the
  // text.
  const double box = std::min(h - 16, w * 0.32);
  pen.RoundedRect(w - 8 - box, 8, box, h - 16, 30);
  pen.FillGradient(Colour::Hex(0xffb3da), kRose, 8, h - 8);
  cairo_t* cr = canvas.Context();
  cairo_new_path(cr);
  const double cx = w - 8 - box / 2, cy = h / 2;
  cairo_move_to(cr, cx - 18, cy - 8);
  cairo_line_to(cr, cx, cy + 12);
  cairo_line_to(cr, cx + 18, cy - 8);
  pen.Stroke(colours::kWhite, 9);
}

void UiPainter::DropdownList(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  Card(pen, 10, 6, w - 20, h - 28, 30, Colour::Hex(0xffa8d4));
}

void UiPainter::DropdownItem(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  pen.RoundedRect(10, 10, w - 20, h - 20, 24);
  pen.Fill(Colour::Hex(0xffe0f0));
}

void UiPainter::Digit(Canvas& canvas, int digit) {
  Pen pen(canvas.Context());
  const double w = canvas.Width();
  // The tile is square-ish and sized from the width alone: w - 20 wide and w - 24 tall, ending at
  // w - 16, which is also where the gradient stops. The canvas has to be at least about as tall as
  // it is wide.
  pen.RoundedRect(10, 16, w - 20, w - 24, 34);
  pen.Fill(Colour::Hex(0x7a5cc7, 0.3));
  pen.RoundedRect(10, 8, w - 20, w - 24, 34);
  pen.Stroke(Colour::Hex(0xc49bff), 8, true);
  pen.FillGradient(colours::kWhite, Colour::Hex(0xf1e8ff), 8, w - 16);
  Lettering l = Bubbly(w * 0.55, Colour::Hex(0x9a78e8), Colour::Hex(0x6a48c8), colours::kWhite);
  // Replaces the outline and shadow sizes that Bubbly derived from the letter size, leaving flat
  // digits.
  l.outlineWidth = 0;
  l.shadowOffset = 0;
  pen.Text(std::to_string(digit), w / 2, w * 0.66, l);
}

void UiPainter::GatePanel(Canvas& canvas) {
  // Panel paints the whole base and has to run first. The figures drawn below end at y = 140,
  // within its coloured band of 150.
  Panel(canvas, Colour::Hex(0xb58cff));
  Pen pen(canvas.Context());
  const double w = canvas.Width();
  // a grown-up and a child holding hands: the grown-ups' corner
  pen.Circle(w / 2 - 40, 70, 26);
  pen.Circle(w / 2 + 46, 84, 18);
  pen.Fill(colours::kWhite);
  pen.RoundedRect(w / 2 - 64, 100, 48, 40, 16);
  pen.RoundedRect(w / 2 + 28, 106, 36, 34, 14);
  pen.Fill(colours::kWhite);
  pen.Heart(w / 2 + 4, 116, 22);
  pen.Fill(kRose);
}

void UiPainter::PhotoFrame(Canvas& canvas) {
  Pen pen(canvas.Context());
  cairo_t* cr = canvas.Context();
  const double w = canvas.Width(), h = canvas.Height();
  pen.RoundedRect(12, 22, w - 24, h - 34, 24);
  pen.Fill(kPlum.WithAlpha(0.2));
  pen.RoundedRect(12, 10, w - 24, h - 34, 24);
  pen.Stroke(Colour::Hex(0xffb3d9), 8, true);
  pen.Fill(colours::kWhite);
  // the photo is laid over this soft window
  const double inset = w * 0.07;
  // The window starts at the inset and ends at 0.8 h, since the height subtracts the inset again.
  // The lowest fifth stays white for the row of hearts at 0.9 h.
  pen.RoundedRect(inset, inset, w - 2 * inset, h - inset - h * 0.2, 12);
  pen.Stroke(Colour::Hex(0xf2d6e6), 4, true);
  pen.FillGradient(Colour::Hex(0xfbf3ff), Colour::Hex(0xf1e4fb), inset, h * 0.8);
  for (int k = 0; k < 3; ++k) pen.Heart(w / 2 - w * 0.14 + k * w * 0.14, h - h * 0.1, w * 0.07);
  pen.Fill(Colour::Hex(0xff8fc1));
  for (int side : {-1, 1}) {  // washi tape at the top corners
    // Each strip gets its own save and restore, so the second one does not inherit the first one's
    // move and turn. Moving before rotating makes the tape turn about its own centre, by about 34
    // degrees in opposite directions.
    cairo_save(cr);
    cairo_translate(cr, side < 0 ? 70 : w - 70, 26);
    cairo_rotate(cr, side * 0.6);
    pen.RoundedRect(-60, -20, 120, 40, 6);
    pen.Fill(Colour::Hex(0x9fdcff, 0.8));
    cairo_restore(cr);
  }
}

void UiPainter::Placeholder(Canvas& canvas, int number) {
  Pen pen(canvas.Context());
  cairo_t* cr = canvas.Context();
  const double w = canvas.Width(), h = canvas.Height();
  pen.RoundedRect(14, 14, w - 28, h - 28, 30);
  pen.Fill(colours::kWhite.WithAlpha(0.7));
  const double dash[] = {22, 14};
  cairo_set_dash(cr, dash, 2, 0);
  // The fill above used up the path, so the outline is laid again. Here the stroke comes after the
  // fill, and the full width of the dashes shows.
  pen.RoundedRect(14, 14, w - 28, h - 28, 30);
  pen.Stroke(Colour::Hex(0xff8fc1), 8);
  // A dash count of 0 turns solid lines back on. Without it the dashes would stay in the context's
  // state and could break up the strokes of the icon and the number. CoverEmpty does the same.
  cairo_set_dash(cr, nullptr, 0, 0);
  IconPainter::Paint(pen, Icon::kShutter, w / 2, h * 0.32, w * 0.36, Colour::Hex(0xffc2e0), Colour::Hex(0xff8fc1));
  Lettering l = Bubbly(h * 0.34, Colour::Hex(0xffb3da), kRose, colours::kWhite);
  pen.Text(std::to_string(number), w / 2, h * 0.82, l);
}

void UiPainter::DeleteMark(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), c = w / 2;
  pen.Circle(c, c + 4, w * 0.36);
  pen.Fill(kPlum.WithAlpha(0.25));
  pen.Circle(c, c, w * 0.36);
  pen.Stroke(colours::kWhite, 8, true);
  pen.FillGradient(Colour::Hex(0xff9a8a), Colour::Hex(0xf0505a), c - w * 0.36, c + w * 0.36);
  IconPainter::Paint(pen, Icon::kClose, c, c, w * 0.4, colours::kWhite, colours::kWhite.WithAlpha(0));
}

void UiPainter::Highlight(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width();
  pen.RoundedRect(8, 4, w - 16, w - 16, 38);
  // Two strokes on one path make a wide translucent halo with a narrower solid line in its middle.
  // Nothing is filled, so whatever lies under the highlight stays visible.
  pen.Stroke(Colour::Hex(0xffd84d, 0.5), 18, true);
  pen.Stroke(Colour::Hex(0xffb020), 8);
  // The larger white twinkle goes first and the smaller yellow one over it, so the yellow gets a
  // white edge. SwatchRing repeats the trick.
  pen.Twinkle(w - 26, 26, 20, colours::kWhite);
  pen.Twinkle(w - 26, 26, 12, Colour::Hex(0xffd84d));
  pen.Twinkle(24, w - 34, 14, colours::kWhite);
}

void UiPainter::SkinSwatch(Canvas& canvas, const Colour& skin) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), cx = w / 2, r = w * 0.36;
  pen.Circle(cx, cx + w * 0.04, r);
  pen.Fill(skin.Darker(0.6).WithAlpha(0.25));
  pen.Circle(cx, cx, r);
  pen.Stroke(colours::kWhite, w * 0.07, true);
  // The light centre sits up and to the left, and the radius of 1.6 r keeps the darker tone from
  // being reached too soon. The path is kept for the thin dark line drawn right after.
  pen.FillRadial(skin.Lighter(0.18), skin.Darker(0.08), cx - r * 0.35, cx - r * 0.4, r * 1.6, true);
  pen.Stroke(skin.Darker(0.45), 2.5);
  // The thin line consumed the path, so the circle is laid again before Gloss, which in NamePlate
  // is also called with the shape still in place.
  pen.Circle(cx, cx, r);
  pen.Gloss(cx - r, cx - r, 2 * r, 2 * r, 0.35);
}

void UiPainter::HairSwatch(Canvas& canvas, const Colour& hair) {
  Pen pen(canvas.Context());
  cairo_t* cr = canvas.Context();
  const double w = canvas.Width(), cx = w / 2, r = w * 0.36;
  pen.Circle(cx, cx + w * 0.04, r);
  pen.Fill(hair.Darker(0.6).WithAlpha(0.25));
  pen.Circle(cx, cx, r);
  pen.Stroke(colours::kWhite, w * 0.07, true);
  pen.Fill(Colour::Hex(0xfff6fb));
  // a wavy lock of hair across the round, with its shine
  cairo_new_path(cr);
  // The first two curves run down the left side to the tip at 0.15 r, 0.9 r, and the other two
  // climb the right side back to the start. All points are multiples of r around the centre, so
  // the lock scales with the swatch.
  cairo_move_to(cr, cx - r * 0.55, cx - r * 0.8);
  cairo_curve_to(cr, cx + r * 0.3, cx - r * 0.9, cx - r * 0.4, cx, cx + r * 0.2, cx + r * 0.3);
  cairo_curve_to(cr, cx + r * 0.6, cx + r * 0.5, cx + r * 0.5, cx + r * 0.75, cx + r * 0.15, cx + r * 0.9);
  cairo_curve_to(cr, cx + r * 1.1, cx + r * 0.8, cx + r * 1.0, cx + r * 0.2, cx + r * 0.65, cx - r * 0.15);
  cairo_curve_to(cr, cx + r * 0.25, cx - r * 0.5, cx + r * 0.9, cx - r * 0.95, cx - r * 0.55, cx - r * 0.8);
  cairo_close_path(cr);
  pen.Stroke(hair.Darker(0.5), 3, true);
  pen.FillGradient(hair.Lighter(0.12), hair.Darker(0.16), cx - r, cx + r);
  cairo_new_path(cr);
  // The shine is an open curve that is only stroked, and it must follow the gradient fill or it
  // would be hidden under it.
  cairo_move_to(cr, cx - r * 0.2, cx - r * 0.62);
  cairo_curve_to(cr, cx + r * 0.2, cx - r * 0.55, cx - r * 0.05, cx - r * 0.2, cx + r * 0.25, cx + r * 0.05);
  pen.Stroke(hair.Lighter(0.45).WithAlpha(0.8), 4);
}

void UiPainter::SwatchRing(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), cx = w / 2;
  // A swatch's disc has radius 0.36 w and its white rim reaches about 0.395 w. At 0.44 w the ring
  // goes around a swatch picture of the same size instead of over it.
  pen.Circle(cx, cx, w * 0.44);
  pen.Stroke(Colour::Hex(0xffd84d, 0.55), 14, true);
  pen.Stroke(Colour::Hex(0xffb020), 6);
  pen.Twinkle(w - 22, 22, 16, colours::kWhite);
  pen.Twinkle(w - 22, 22, 10, Colour::Hex(0xffd84d));
}

void UiPainter::StripBackground(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  pen.RoundedRect(10, 10, w - 20, h - 20, 50);
  pen.Stroke(colours::kWhite, 8, true);
  pen.Fill(Colour::Hex(0xffe6f3, 0.85));
}

void UiPainter::CoverEmpty(Canvas& canvas) {
  Pen pen(canvas.Context());
  cairo_t* cr = canvas.Context();
  const double w = canvas.Width(), h = canvas.Height();
  cairo_rectangle(cr, 0, 0, w, h);
  pen.FillGradient(Colour::Hex(0xfff4fa), Colour::Hex(0xf1e4ff), 0, h);
  const double dash[] = {30, 18};
  cairo_set_dash(cr, dash, 2, 0);
  pen.RoundedRect(40, 40, w - 80, h - 80, 30);
  pen.Stroke(Colour::Hex(0xd7b8ff), 8);
  cairo_set_dash(cr, nullptr, 0, 0);
  IconPainter::Paint(pen, Icon::kKeep, w / 2, h * 0.45, w * 0.42, Colour::Hex(0xe6d4ff), Colour::Hex(0xb58cff));
  for (int k = 0; k < 3; ++k) {  // three little photos to pick from
    // The photos are 110 wide and 130 apart, which leaves 20 between them. They run from 190 left
    // of the middle to 180 right of it.
    pen.RoundedRect(w / 2 - 190 + k * 130, h * 0.68, 110, 130, 12);
    pen.Stroke(Colour::Hex(0xffb3d9), 6, true);
    pen.Fill(colours::kWhite);
  }
}

void UiPainter::AlbumEmpty(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  // No background is painted, so the canvas keeps whatever it held around the icon and the
  // sparkles.
  IconPainter::Paint(pen, Icon::kAlbum, w / 2, h / 2, h * 0.8, Colour::Hex(0xffd6ec), Colour::Hex(0xff8fc1));
  Sparkles(pen, w, h, 8, 12, Colour::Hex(0xffb3d9));
}

namespace {

// The green check in the lower right corner of a w-wide status sign: it worked.
void DoneBadge(Pen& pen, double w) {
  // Every measure comes from w, so the sign needs a square canvas. SaveFailed places its orange
  // disc at the same centre and radius; change both together to keep the two pictures matching.
  pen.Circle(w * 0.72, w * 0.7, w * 0.15);
  pen.Stroke(colours::kWhite, 10, true);
  pen.FillGradient(Colour::Hex(0x9ff0c8), Colour::Hex(0x3fc98e), w * 0.57, w * 0.85);
  IconPainter::Paint(pen, Icon::kYes, w * 0.72, w * 0.7, w * 0.18, colours::kWhite, colours::kWhite.WithAlpha(0));
}

}  // namespace

void UiPainter::PictureKept(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width();
  pen.Circle(w / 2, w / 2, w * 0.44);
  // The glow reaches alpha 0 exactly at the circle's radius, so no rim shows. It is painted first
  // to lie behind the icon and the badge.
  pen.FillRadial(Colour::Hex(0xfff6d8, 0.9), Colour::Hex(0xfff6d8, 0), w / 2, w / 2, w * 0.44);
  IconPainter::Paint(pen, Icon::kKeep, w / 2 - 20, w / 2 - 10, w * 0.6, colours::kWhite, Colour::Hex(0xff8fc1));
  DoneBadge(pen, w);
  Sparkles(pen, w, w, 10, 21, Colour::Hex(0xffd84d));
}

void UiPainter::SaveFailed(Canvas& canvas) {
  Pen pen(canvas.Context());
  cairo_t* cr = canvas.Context();
  const double w = canvas.Width();
  IconPainter::Paint(pen, Icon::kKeep, w / 2 - 20, w / 2 - 10, w * 0.6, Colour::Hex(0xf4eef8), Colour::Hex(0xb8a8c8));
  pen.Circle(w * 0.72, w * 0.7, w * 0.15);
  pen.Stroke(colours::kWhite, 10, true);
  pen.FillGradient(Colour::Hex(0xffd39a), Colour::Hex(0xffa24d), w * 0.57, w * 0.85);
  cairo_new_path(cr);
  // An exclamation mark: a bar from 48 above the disc's centre to 12 below it, then a dot after a
  // gap of 11. These are fixed pixels while the disc grows with w, so the mark fits only when 0.15
  // w is at least about 48, that is from w = 320 up.
  pen.RoundedRect(w * 0.72 - 9, w * 0.7 - 48, 18, 60, 9);
  pen.Circle(w * 0.72, w * 0.7 + 34, 11);
  pen.Fill(colours::kWhite);
}

void UiPainter::CoverSaved(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width();
  pen.Circle(w / 2, w / 2, w * 0.44);
  pen.FillRadial(Colour::Hex(0xffe8f4, 0.95), Colour::Hex(0xffe8f4, 0), w / 2, w / 2, w * 0.44);
  // a little magazine: pink band along the top, a heart on the page
  pen.RoundedRect(w * 0.26, w * 0.16, w * 0.4, w * 0.54, 18);
  pen.Stroke(Colour::Hex(0xffb3d9), 10, true);
  pen.FillGradient(colours::kWhite, Colour::Hex(0xfbeefa), w * 0.16, w * 0.7);
  // Page, band and heart share the centre line at 0.46 w: the page spans 0.26 to 0.66 and the band
  // 0.3 to 0.62. The badge overlaps the page's lower right corner, so it is drawn after them.
  pen.RoundedRect(w * 0.3, w * 0.2, w * 0.32, w * 0.09, 10);
  pen.Fill(kRose);
  pen.Heart(w * 0.46, w * 0.47, w * 0.16);
  pen.Fill(colours::kPink);
  DoneBadge(pen, w);
  Sparkles(pen, w, w, 8, 33, Colour::Hex(0xffd84d));
}

void UiPainter::GateRest(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), c = w / 2, r = w * 0.34;
  pen.Circle(c, c, w * 0.46);
  pen.FillRadial(Colour::Hex(0xe9dcff, 0.9), Colour::Hex(0xe9dcff, 0), c, c, w * 0.46);
  // a round, soft alarm clock: two bells, little feet, a sleepy face of hands
  for (int side : {-1, 1}) {
    // Bells and feet come before the face, which then covers their inner parts. A bell's centre is
    // about 1.12 r from the middle and its radius is 0.28 r, so it reaches in to about 0.84 r.
    pen.Circle(c + side * r * 0.72, c - r * 0.86, r * 0.28);
    pen.Fill(colours::kLavender);
    pen.RoundedRect(c + side * r * 0.62 - 14, c + r * 0.82, 28, r * 0.3, 12);
    pen.Fill(Colour::Hex(0xa688e0));
  }
  pen.Circle(c, c, r);
  pen.Stroke(Colour::Hex(0xa688e0), 22, true);
  pen.FillGradient(colours::kWhite, Colour::Hex(0xf3ecff), c - r, c + r);
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6;
    // The marks stand every 30 degrees, and each third one, at the quarter positions, is larger.
    pen.Circle(c + std::cos(a) * r * 0.8, c + std::sin(a) * r * 0.8, k % 3 == 0 ? 9 : 5);
    pen.Fill(Colour::Hex(0xc7a6ff));
  }
  cairo_t* cr = canvas.Context();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, c, c);
  cairo_line_to(cr, c, c - r * 0.62);
  pen.Stroke(kPlum, 16);
  cairo_new_path(cr);
  cairo_move_to(cr, c, c);
  cairo_line_to(cr, c + r * 0.42, c + r * 0.12);
  pen.Stroke(kPlum, 16);
  // The pink hub is painted after both hands and hides the spot where they meet.
  pen.Circle(c, c, 14);
  pen.Fill(colours::kPink);
  // resting: three soft "z" stars drifting up
  Sparkles(pen, w, w * 0.4, 5, 47, Colour::Hex(0xc7a6ff));
}

void UiPainter::Lock(Canvas& canvas) {
  Pen pen(canvas.Context());
  cairo_t* cr = canvas.Context();
  const double w = canvas.Width();
  pen.Circle(w / 2, w / 2, w * 0.48);
  pen.Fill(Colour::Hex(0xfff2c4));
  cairo_new_path(cr);
  // The shackle spans 0.29 w to 0.71 w with its stroke, inside the body's 0.26 to 0.74, and it
  // ends on the body's top edge. The body is drawn next, so the join is covered.
  cairo_arc(cr, w / 2, w * 0.42, w * 0.17, kPi, 2 * kPi);
  pen.Stroke(Colour::Hex(0xb08a2a), w * 0.08);
  pen.RoundedRect(w * 0.26, w * 0.42, w * 0.48, w * 0.36, w * 0.08);
  pen.FillGradient(Colour::Hex(0xffd84d), Colour::Hex(0xf0a820), w * 0.42, w * 0.78);
  pen.Circle(w / 2, w * 0.58, w * 0.06);
  pen.Fill(Colour::Hex(0x8a6410));
}

void UiPainter::Glow(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), c = w / 2;
  pen.Circle(c, c, c);
  // Built with cairo directly because the gradient has three stops, while the Pen's fills used in
  // this file take two colours. The last stop has alpha 0 at the circle's edge, so the glow fades
  // out completely.
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.85, 0.95, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.92, 0);
  cairo_set_source(canvas.Context(), g);
  cairo_fill(canvas.Context());
  // Releases the reference from the create call. The context holds its own reference to its
  // source, so dropping this one after the fill leaks nothing.
  cairo_pattern_destroy(g);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4;
    pen.Twinkle(c + std::cos(a) * c * 0.78, c + std::sin(a) * c * 0.78, w * 0.03, colours::kWhite.WithAlpha(0.9));
  }
}

void UiPainter::StarRow(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height(), step = w / 5;
  for (int k = 0; k < 5; ++k) {
    // Raises the stars into an arch, the middle one highest. At 500 by 100 the x values are 50,
    // 150, 250, 350 and 450, and the y values are 50, 42, 36, 42 and 50.
    const double x = step / 2 + k * step, y = h / 2 + ((k == 1 || k == 3) ? -h * 0.08 : (k == 2 ? -h * 0.14 : 0));
    pen.Star(x, y, step * 0.45, step * 0.2, 5);
    pen.Stroke(Colour::Hex(0xd98a00), 6, true);
    pen.FillGradient(Colour::Hex(0xfff07a), Colour::Hex(0xffb020), y - step * 0.45, y + step * 0.4);
  }
}

void UiPainter::Hint(Canvas& canvas, Icon icon) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  Card(pen, 10, 8, w - 20, h - 30, (h - 30) / 2, Colour::Hex(0xffb3d9));
  // Position and size depend on the height only, so the icon stays at the left end however wide
  // the card is, and the rest of the width is free for the words.
  IconPainter::Paint(pen, icon, h * 0.5, h * 0.45, h * 0.5, Colour::Hex(0xff8fc1), Colour::Hex(0xd9488f));
  // The words are written on the card's right part by the game, in the player's language.
}

void UiPainter::Hand(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  const Colour skin = Colour::Hex(0xffe0c8), rim = Colour::Hex(0x8f3a62);
  std::vector<Pen::Shape> hand;
  // the pointing finger, then the palm with three folded fingers and the thumb
  hand.push_back([=](Pen& p) { p.RoundedRect(w * 0.34, h * 0.04, w * 0.17, h * 0.52, w * 0.085); });
  hand.push_back([=](Pen& p) { p.RoundedRect(w * 0.3, h * 0.42, w * 0.5, h * 0.44, w * 0.14); });
  // The knuckles are 0.1 w apart with a radius of 0.075 w, so they overlap into one bumpy edge. k
  // is copied into each stored shape, since the shapes are used after the loop has ended.
  for (int k = 0; k < 3; ++k) hand.push_back([=](Pen& p) { p.Circle(w * (0.58 + 0.1 * k), h * 0.46, w * 0.075); });
  hand.push_back([=](Pen& p) { p.Ellipse(w * 0.28, h * 0.62, w * 0.1, h * 0.16); });
  hand.push_back([=](Pen& p) { p.RoundedRect(w * 0.36, h * 0.82, w * 0.4, h * 0.14, w * 0.04); });
  pen.Silhouette(hand, {skin, skin.Darker(0.08), 0, h}, rim, w * 0.03);
  // a cuff, and rings that say "tap here" around the fingertip
  pen.RoundedRect(w * 0.34, h * 0.86, w * 0.44, h * 0.12, w * 0.04);
  pen.Fill(Colour::Hex(0xff8fc1));
  for (int k = 0; k < 2; ++k) {
    cairo_new_path(canvas.Context());
    // The angles are centred on 4.71 radians, straight up, so both arcs bow over the fingertip.
    // The centre, 0.425 w, is the middle of the finger's width; move it along with the finger. The
    // outer arc is fainter, 0.65 against 0.95.
    cairo_arc(canvas.Context(), w * 0.425, h * 0.06, w * (0.1 + 0.07 * k), 3.6, 5.82);
    pen.Stroke(colours::kWhite.WithAlpha(0.95 - 0.3 * k), w * 0.025);
  }
}

void UiPainter::PickPhoto(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  IconPainter::Paint(pen, Icon::kKeep, w / 2, h * 0.36, h * 0.5, colours::kWhite, Colour::Hex(0xb58cff));
  IconPainter::Paint(pen, Icon::kDown, w / 2, h * 0.78, h * 0.3, Colour::Hex(0xff8fc1), colours::kWhite);
  Sparkles(pen, w, h * 0.6, 6, 17, Colour::Hex(0xffd84d));
}

void UiPainter::Bar(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  // The radius depends on the width, which suits an upright bar: the height should be at least 0.6
  // w + 16 for both corners on a side to fit.
  pen.RoundedRect(8, 8, w - 16, h - 16, w * 0.3);
  pen.Stroke(colours::kWhite, 10, true);
  pen.FillGradient(Colour::Hex(0xffe6f3, 0.92), Colour::Hex(0xf1e4ff, 0.92), 8, h - 8);
}

void UiPainter::ScrollTrack(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  // The groove takes the middle half of the width, while ScrollHandle fills all but 4 on each
  // side, so the handle stands out over the track.
  pen.RoundedRect(w * 0.25, 6, w * 0.5, h - 12, w * 0.25);
  pen.Fill(Colour::Hex(0xf3d6ea));
}

void UiPainter::ScrollHandle(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  pen.RoundedRect(4, 4, w - 8, h - 8, (w - 8) / 2);
  pen.Stroke(colours::kWhite, 6, true);
  pen.FillGradient(Colour::Hex(0xffa8d4), kRose, 4, h - 4);
}

void UiPainter::IconPicture(Canvas& canvas, Icon icon, const Colour& colour) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  // Sizing by the shorter side keeps the icon whole on a canvas that is not square, with a margin
  // of 5 percent at either end of that side.
  IconPainter::Paint(pen, icon, w / 2, h / 2, std::min(w, h) * 0.9, colour, colour.Darker(0.4));
}

void UiPainter::Solid(Canvas& canvas, const Colour& colour) {
  // The path belongs to the cairo context and not to the Pen, so this relies on making a Pen
  // leaving the current path alone.
  cairo_rectangle(canvas.Context(), 0, 0, canvas.Width(), canvas.Height());
  Pen pen(canvas.Context());
  pen.Fill(colour);
}

void UiPainter::Transition(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double w = canvas.Width(), h = canvas.Height();
  cairo_rectangle(canvas.Context(), 0, 0, w, h);
  pen.FillGradient(Colour::Hex(0xffd6ec), Colour::Hex(0xf3d8ff), 0, h);
  Bokeh(pen, w, h, 16, 31, colours::kWhite);
  Sparkles(pen, w, h, 60, 32, colours::kWhite);
  Pattern(w, h, 240, [&](double x, double y, int i) {
    // Only every third grid place gets a heart, counted across rows. The hearts wait on the path
    // for the one fill below, so Bokeh and Sparkles, which do their own painting, have to be
    // finished before this.
    if (i % 3 == 0) pen.Heart(x, y, 48);
  });
  pen.Fill(colours::kWhite.WithAlpha(0.55));
}

}  // namespace artgen
