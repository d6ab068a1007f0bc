#include "AppIconPainter.h"

#include "Colour.h"
#include "Pen.h"

namespace artgen {

void AppIconPainter::Paint(Canvas& canvas, int pixelSize) {
  Pen pen(canvas.Context());
  const double s = kDesignSize;
  // The tile: rose to violet, with a darker rim that still reads on a white or a dark panel.
  pen.RoundedRect(16, 16, s - 32, s - 32, 110);
  pen.Stroke(Colour::Hex(0x7a3fc7), 20, true);
  pen.FillGradient(Colour::Hex(0xff9dd0), Colour::Hex(0x9b5cf0), 16, s - 16);
  pen.RoundedRect(16, 16, s - 32, s - 32, 110);
  pen.Gloss(16, 16, s - 32, (s - 32) * 0.5, 0.35);

  // The star, large and centred a little low to leave room for the crown.
  pen.Star(s / 2, s / 2 + 40, 190, 82, 5);
  pen.Stroke(colours::kWhite, 22, true);
  pen.FillGradient(Colour::Hex(0xfff6b0), Colour::Hex(0xffc83d), s / 2 - 190, s / 2 + 230);

  // A small crown resting on the top point.
  const double cx = s / 2, base = 150;
  pen.Polygon({{cx - 70, base},
               {cx - 82, base - 78},
               {cx - 36, base - 38},
               {cx, base - 96},
               {cx + 36, base - 38},
               {cx + 82, base - 78},
               {cx + 70, base}});
  pen.Stroke(Colour::Hex(0x8f1f5a), 12, true);
  pen.Fill(Colour::Hex(0xff6fb0));
  pen.Circle(cx, base - 100, 14);
  pen.Fill(colours::kWhite);

  if (pixelSize >= 48) {
    pen.Twinkle(110, 130, 34, colours::kWhite);
    pen.Twinkle(s - 105, 360, 26, colours::kWhite);
    pen.Heart(s - 118, s - 110, 52);
    pen.Stroke(colours::kWhite, 8, true);
    pen.Fill(Colour::Hex(0xff3f96));
  }
}

}  // namespace artgen
