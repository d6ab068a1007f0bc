// The eleven wardrobe categories in the game's order, their resource names, and the painting of
// item v of a category both as worn (on the girls' shared canvas) and as its button picture (the
// same drawing fitted onto a soft rounded tile), so the two always match.
#pragma once

#include <array>
#include <string>

#include "Canvas.h"
#include "Pen.h"

namespace artgen {

struct Category {
  std::string folder;  // folder of the worn sprites under the dress-up folder
  std::string item;    // item name: worn sprites are "E-" + item + v, pictures "B-" + item + v
  std::string button;  // category button: "btn" + button + "On" / "Off"
};

class Wardrobe {
 public:
  static constexpr int kCategories = 11;
  static constexpr int kItems = 10;  // items per category, as many as the item strip has buttons
  static constexpr int kTile = 220;  // item button pictures are square

  static const std::array<Category, kCategories>& Categories();
  // category 1..11, item 1..kItems
  static void PaintWorn(Pen& pen, int category, int item);
  // Hairstyle `item` as worn, in another colour (same shape, ties kept).
  static void PaintHairstyle(Pen& pen, int item, const Colour& colour);
  static void PaintPicture(Canvas& canvas, int category, int item);
  // The soft rounded tile item pictures sit on, on its own.
  static void PaintTile(Canvas& canvas);
  // The item drawing alone, fitted into a square of `size` at (x, y) on `cr`.
  static void PaintFitted(cairo_t* cr, int category, int item, double x, double y, double size);
};

}  // namespace artgen
