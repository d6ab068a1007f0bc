// Paints the magazine cover overlays on one portrait canvas: eight frames, eight mastheads
// (titles lettered like magazine names), eight headlines (subtitles) and eight colour filters.
// They stack over the cover photo in the same rectangle.
#pragma once

#include "Pen.h"

namespace artgen {

class MagazinePainter {
 public:
  static constexpr int kWidth = 900;
  static constexpr int kHeight = 1200;
  static constexpr int kChoices = 8;

  static void Frame(Pen& pen, int value);     // 1..8
  static void Title(Pen& pen, int value);     // 1..8
  static void Subtitle(Pen& pen, int value);  // 1..8
  static void Filter(Pen& pen, int value);    // 1..8
};

}  // namespace artgen
