// Unicode's bidirectional algorithm (through FriBidi): the embedding level of each character of a
// paragraph, the order pieces of a line are shown in, and the mirrored form of a bracket shown
// right to left. A line of Arabic with a number or a Latin name in it reads right to left with the
// number left to right inside it, and the full stop at the sentence's end, on its left.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

class Bidi {
 public:
  Bidi() = delete;
  // The resolved embedding level of every character (even: left to right, odd: right to left) of a
  // paragraph whose base direction is right to left when `rightToLeft` is true.
  static std::vector<int> Levels(const std::u32string& text, bool rightToLeft);
  // Rule L2: the visual order (left to right) of items with these levels, as their indices.
  static std::vector<std::size_t> VisualOrder(const std::vector<int>& levels);
  // The character shown for c where it runs right to left: "(" becomes ")", and so on.
  static char32_t Mirrored(char32_t c);
};

}  // namespace platform
