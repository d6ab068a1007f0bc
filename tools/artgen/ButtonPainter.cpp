/*
 * Draws round and pill buttons and square tiles, with measures taken as fractions of the canvas so
 * that one routine serves different sizes. Each is built from the back forwards, from the shadow
 * to the icon or content. IconTile hands its icon to Tile as the content, so both share one frame.
 */
#include "ButtonPainter.h"

#include <cairo.h>

#include "IconPainter.h"

namespace artgen {

void ButtonPainter::Round(Canvas& canvas, Icon icon, const Colour& colour) {
  Pen pen(canvas.Context());
  // cx serves for both axes, so the canvas must be square. At width 100 the shadow's lower edge is
  // 50 + 5 + 44 = 99, which just fits.
  const double w = canvas.Width(), cx = w / 2, r = w * 0.44;
  // a soft drop shadow, the darker rim that makes it look pressable, then the face
  pen.Circle(cx, cx + w * 0.05, r);
  pen.Fill(colour.Darker(0.55).WithAlpha(0.25));
  pen.Circle(cx, cx + w * 0.03, r);
  pen.Fill(colour.Darker(0.25));
  pen.Circle(cx, cx, r);
  pen.Stroke(colours::kWhite, w * 0.06, true);
  // The final true leaves the face as the current path for Gloss; cairo_new_path then clears it
  // before the icon.
  pen.FillRadial(colour.Lighter(0.35), colour, cx - r * 0.3, cx - r * 0.4, r * 1.5, true);
  pen.Gloss(cx - r, cx - r, 2 * r, 2 * r, 0.5);
  cairo_new_path(canvas.Context());
  IconPainter::Paint(pen, icon, cx, cx + w * 0.01, w * 0.52, colours::kWhite, colour.Darker(0.35));
}

void ButtonPainter::Pill(Canvas& canvas, Icon icon, const Colour& colour) {
  Pen pen(canvas.Context());
  // The radius is half the face's height, so the ends are half circles: at h = 100, m = 8 and r =
  // 42.
  const double w = canvas.Width(), h = canvas.Height(), m = h * 0.08, r = (h - 2 * m) / 2;
  pen.RoundedRect(m, m + h * 0.05, w - 2 * m, h - 2 * m, r);
  pen.Fill(colour.Darker(0.55).WithAlpha(0.25));
  pen.RoundedRect(m, m + h * 0.03, w - 2 * m, h - 2 * m, r);
  pen.Fill(colour.Darker(0.25));
  pen.RoundedRect(m, m, w - 2 * m, h - 2 * m, r);
  pen.Stroke(colours::kWhite, h * 0.06, true);
  pen.FillGradient(colour.Lighter(0.35), colour, m, h - m, true);
  pen.Gloss(m, m, w - 2 * m, h - 2 * m, 0.5);
  cairo_new_path(canvas.Context());
  IconPainter::Paint(pen, icon, w / 2, h / 2, h * 0.55, colours::kWhite, colour.Darker(0.35));
}

void ButtonPainter::Tile(Canvas& canvas, bool on, const std::function<void(cairo_t*, double, double, double)>& content) {
  Pen pen(canvas.Context());
  cairo_t* cr = canvas.Context();
  const double w = canvas.Width(), m = w * 0.06, r = w * 0.26;
  pen.RoundedRect(m, m + w * 0.04, w - 2 * m, w - 2 * m, r);
  pen.Fill(Colour::Hex(0xb0569a, on ? 0.35 : 0.18));
  pen.RoundedRect(m, m, w - 2 * m, w - 2 * m, r);
  if (on) {
    pen.Stroke(colours::kWhite, w * 0.07, true);
    pen.FillGradient(Colour::Hex(0xff9dd0), Colour::Hex(0xff4fa0), m, w - m, true);
    pen.Gloss(m, m, w - 2 * m, w - 2 * m, 0.45);
  } else {
    pen.Stroke(Colour::Hex(0xf6c6e0), w * 0.04, true);
    pen.FillGradient(Colour::Hex(0xffffff), Colour::Hex(0xf7e9ff), m, w - m);
  }
  cairo_new_path(cr);
  const double inset = w * 0.2;
  // The callback gets the left, top and side of an inner square: 20, 20 and 60 at width 100.
  content(cr, inset, inset, w - 2 * inset);
  if (!on) {
    // a gentle veil keeps the unselected tiles quieter
    cairo_save(cr);
    // ATOP paints only where the canvas already has pixels, so the veil adds nothing outside what
    // is drawn; the restore below brings back the previous operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    pen.RoundedRect(m, m, w - 2 * m, w - 2 * m, r);
    pen.Fill(colours::kWhite.WithAlpha(0.25));
    cairo_restore(cr);
  } else {
    pen.Twinkle(w * 0.8, w * 0.2, w * 0.07, colours::kWhite);
    pen.Twinkle(w * 0.2, w * 0.8, w * 0.045, colours::kWhite.WithAlpha(0.9));
  }
}

void ButtonPainter::IconTile(Canvas& canvas, Icon icon, bool on) {
  Tile(canvas, on, [&](cairo_t* cr, double x, double y, double size) {
    Pen pen(cr);
    IconPainter::Paint(pen, icon, x + size / 2, y + size / 2, size, on ? colours::kWhite : Colour::Hex(0xff8fc1),
                       on ? Colour::Hex(0xc2357a) : Colour::Hex(0xc2357a).WithAlpha(0.8));
  });
}

}  // namespace artgen
