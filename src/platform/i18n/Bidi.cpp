/*
 * Wraps FriBidi for text of one paragraph: Levels gives each character its embedding level, and
 * VisualOrder turns such levels into display order without calling the library. Mirrored is a
 * separate lookup per character.
 */
#include "platform/i18n/Bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace platform {

std::vector<int> Bidi::Levels(const std::u32string& text, bool rightToLeft) {
  const auto n = static_cast<FriBidiStrIndex>(text.size());
  // Prefilled with the base level, which is the answer if FriBidi reports failure (a return of 0)
  // below.
  std::vector<int> out(text.size(), rightToLeft ? 1 : 0);
  if (n == 0) return out;
  std::vector<FriBidiChar> chars(text.begin(), text.end());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) return out;
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = levels[i];
  return out;
}

std::vector<std::size_t> Bidi::VisualOrder(const std::vector<int>& levels) {
  std::vector<std::size_t> order(levels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (levels.empty()) return order;
  const int highest = *std::max_element(levels.begin(), levels.end());
  // With no odd level this stays above the highest, so the loop below does not run and the order
  // is unchanged.
  int lowestOdd = highest + 1;
  for (int l : levels)
    if (l % 2 == 1) lowestOdd = std::min(lowestOdd, l);
  // From the highest level down to the lowest odd one, every stretch at that level or above turns round.
  for (int level = highest; level >= lowestOdd; --level) {
    // Levels {1, 1, 2, 2, 1} first turn the level 2 pair, giving 0 1 3 2 4, then the whole line,
    // giving 4 2 3 1 0: the pair reads forwards again.
    std::size_t i = 0;
    while (i < order.size()) {
      if (levels[order[i]] < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < order.size() && levels[order[j]] >= level) ++j;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return order;
}

char32_t Bidi::Mirrored(char32_t c) {
  FriBidiChar m = c;
  return fribidi_get_mirror_char(c, &m) ? static_cast<char32_t>(m) : c;
}

}  // namespace platform
