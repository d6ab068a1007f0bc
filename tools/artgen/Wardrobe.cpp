/*
 * Turns a category number and an item number into a drawing by handing it to the matching painter,
 * and builds the button pictures from that same drawing. For a picture, the worn drawing goes onto
 * a scratch canvas of figure size, its visible pixels are measured, and that region is scaled and
 * centred on the tile. No state survives a call; only the constant tables are shared.
 */
#include "Wardrobe.h"

#include <algorithm>

#include "AccessoryPainter.h"
#include "Figure.h"
#include "GarmentPainter.h"
#include "GirlPainter.h"
#include "HairPainter.h"
#include "LegwearPainter.h"

namespace artgen {
namespace {

// Row 0 is item 1, so moving a row changes which hairstyle an item number shows.
constexpr std::array<HairStyle, Wardrobe::kItems> kHairstyles = {{
    {HairBack::kLongStraight, Fringe::kStraight, Colour::Hex(0xf6c453), Colour::Hex(0xff8fc1)},
    {HairBack::kPonytail, Fringe::kSideSwept, Colour::Hex(0x8a4b2a), Colour::Hex(0xff5ca8)},
    {HairBack::kBraids, Fringe::kWispy, Colour::Hex(0xe0a85a), Colour::Hex(0x5fd9a8)},
    {HairBack::kTopBun, Fringe::kStraight, Colour::Hex(0x2b2536), Colour::Hex(0xff7a9a)},
    {HairBack::kBob, Fringe::kSideSwept, Colour::Hex(0xd8443c), Colour::Hex(0xffe066)},
    {HairBack::kCurlyLong, Fringe::kCurly, Colour::Hex(0x5a3522), Colour::Hex(0xffb35c)},
    {HairBack::kPigtails, Fringe::kStraight, Colour::Hex(0xff9fd0), Colour::Hex(0xffffff)},
    {HairBack::kPixie, Fringe::kWispy, Colour::Hex(0xf3ead8), Colour::Hex(0x8fd3ff)},
    {HairBack::kSidePony, Fringe::kSideSwept, Colour::Hex(0x4fd6c0), Colour::Hex(0xb58cff)},
    {HairBack::kSpaceBuns, Fringe::kMiddlePart, Colour::Hex(0xb08cff), Colour::Hex(0xff8fc1)},
}};

}  // namespace

const std::array<Category, Wardrobe::kCategories>& Wardrobe::Categories() {
  // Index c - 1 describes category c, so this order must match the cases in PaintWorn: "rochii" at
  // index 1 is category 2, drawn by Dress.
  static const std::array<Category, kCategories> categories = {{
      {"coafuri", "coafura", "Coafura"},
      {"rochii", "rochie", "Rochie"},
      {"bluze", "bluza", "Bluza"},
      {"fuste", "fusta", "Fusta"},
      {"pantaloni", "pantaloni", "Pantaloni"},
      {"pantalonasi", "pantalonasi", "Pantalonasi"},
      {"colanti", "colanti", "Colanti"},
      {"pantofi", "pantofi", "Pantofi"},
      {"posete", "poseta", "Poseta"},
      {"coliere", "colier", "Colier"},
      {"coronite", "coronita", "Coronita"},
  }};
  return categories;
}

void Wardrobe::PaintWorn(Pen& pen, int category, int item) {
  switch (category) {
    case 1: HairPainter::Paint(pen, kHairstyles[static_cast<std::size_t>((item - 1) % kItems)]); break;
    case 2: GarmentPainter::Dress(pen, item); break;
    case 3: GarmentPainter::Blouse(pen, item); break;
    case 4: GarmentPainter::Skirt(pen, item); break;
    case 5: LegwearPainter::Trousers(pen, item); break;
    case 6: LegwearPainter::Shorts(pen, item); break;
    case 7: LegwearPainter::Tights(pen, item); break;
    case 8: LegwearPainter::Shoes(pen, item); break;
    case 9: AccessoryPainter::Bag(pen, item); break;
    case 10: AccessoryPainter::Necklace(pen, item); break;
    case 11: AccessoryPainter::Crown(pen, item); break;
    // An unknown category draws nothing, which PaintFitted then meets as empty bounds and leaves
    // its target untouched.
    default: break;
  }
}

void Wardrobe::PaintHairstyle(Pen& pen, int item, const Colour& colour) {
  // A copy, so the recolouring never reaches the shared table that PaintWorn reads.
  HairStyle style = kHairstyles[static_cast<std::size_t>((item - 1) % kItems)];
  style.colour = colour;
  HairPainter::Paint(pen, style);
}

void Wardrobe::PaintFitted(cairo_t* cr, int category, int item, double x, double y, double size) {
  Canvas worn(Figure::kWidth, Figure::kHeight);
  {
    Pen pen(worn.Context());
    PaintWorn(pen, category, item);
  }
  // a hairstyle reads better on a head; the hair is drawn apart because it cuts the face free
  Canvas shown(Figure::kWidth, Figure::kHeight);
  {
    Pen pen(shown.Context());
    if (category == 1) GirlPainter::Mannequin(pen);
    cairo_set_source_surface(shown.Context(), worn.Surface(), 0, 0);
    cairo_paint(shown.Context());
  }
  const auto bounds = shown.VisibleBounds();
  if (!bounds) return;
  // The smaller ratio keeps the proportions and fits both sides. With size 160 and bounds of 80 by
  // 200, min(2, 0.8) gives 64 by 160, and the translate below adds (160 - 64) / 2 = 48 on the
  // left.
  const double scale = std::min(size / bounds->w, size / bounds->h);
  cairo_save(cr);
  cairo_translate(cr, x + (size - bounds->w * scale) / 2, y + (size - bounds->h * scale) / 2);
  cairo_scale(cr, scale, scale);
  // The negative offset brings the corner of the visible region to the origin. The filter belongs
  // to the source pattern, so it has to be set after this call.
  cairo_set_source_surface(cr, shown.Surface(), -bounds->x, -bounds->y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void Wardrobe::PaintTile(Canvas& canvas) {
  Pen pen(canvas.Context());
  const double s = canvas.Width();
  // a pastel gradient with a white rim and a gentle shadow
  pen.RoundedRect(8, 12, s - 16, s - 16, 38);
  // The shadow sits 6 lower than the tile face, so only its lower edge stays visible once the face
  // covers it.
  pen.Fill(Colour::Hex(0xd9a7d0, 0.45));
  pen.RoundedRect(8, 6, s - 16, s - 16, 38);
  pen.Stroke(colours::kWhite, 10, true);
  pen.FillGradient(Colour::Hex(0xfff7fc), Colour::Hex(0xffe2f1), 6, s - 10);
  pen.RoundedRect(8, 6, s - 16, s - 16, 38);
  pen.Stroke(Colour::Hex(0xf2b8d8), 3);
}

void Wardrobe::PaintPicture(Canvas& canvas, int category, int item) {
  // The tile goes first because the item is painted over it. The item square spans 30 to 190
  // across and 26 to 186 down, which assumes a canvas kTile wide.
  PaintTile(canvas);
  PaintFitted(canvas.Context(), category, item, 30, 26, kTile - 60);
}

}  // namespace artgen
