// The layout of a cover record: the values a magazine cover is redrawn from, the same in the girl's
// record being composed (TCharacter::IDR) and in every saved cover (album::Serilizer2::Vec, the save
// file's "Vec"). The one place that says where each value sits; the others name these.
//
//   0 to 15   the photo's look, indexed like the look grid's columns (0 the facing, 1 to 11 the
//             dress-up categories, 12 to 15 the podium decor)
//   16 to 19  the four overlays: frame, title, subtitle, colour filter (0 none, then 1 to 8)
//   20        the girl's character index (0 to 4)
#pragma once

namespace wardrobe {

struct CoverRecord {
  static constexpr int kLookValues = 16;
  static constexpr int kFrame = 16;
  static constexpr int kTitle = 17;
  static constexpr int kSubtitle = 18;
  static constexpr int kFilter = 19;
  static constexpr int kCharacter = 20;
  static constexpr int kValues = 21;

  static_assert(kFrame == kLookValues, "the overlays follow the look");
  static_assert(kTitle == kFrame + 1 && kSubtitle == kTitle + 1 && kFilter == kSubtitle + 1, "the overlays sit side by side");
  static_assert(kCharacter == kFilter + 1 && kValues == kCharacter + 1, "the character index closes the record");
};

}  // namespace wardrobe
