// What a player chooses on the way from the menu to a saved magazine cover: the girl, the clothes,
// the podium decor, the facing at each of the three shots, the photo for the cover and its overlays.
#pragma once
#include <array>
#include <utility>
#include <vector>

namespace e2e {

struct CoverPlan {
  int nextGirl = 0;                        // presses of the next-girl arrow on character selection
  std::vector<std::pair<int, int>> items;  // (category, item) taps on the dress-up screen, in order
  std::array<int, 4> decor{};              // presses of walls, floor, lights, confetti
  std::array<bool, 3> mirrored{};          // the girl's facing at each of the three shots
  int photo = 1;                           // the thumbnail (1 to 3) put on the cover
  std::array<int, 4> overlays{};           // presses of frame, title, subtitle, filter
};

}  // namespace e2e
