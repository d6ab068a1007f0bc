// One saved magazine cover: the 21 values of a cover record (look and facing in 0 to 15, frame,
// title, subtitle and filter in 16 to 19, the girl's character index in 20), enough to redraw the
// cover without her wardrobe record. Written to and read from the save file as {"Vec":[...]}.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/storage/RecordJson.h"

namespace album {

struct Serilizer2 {
  static constexpr int kValues = 21;
  // Position of the character index among the values.
  static constexpr int kCharacter = 20;

  std::vector<std::int32_t> Vec = std::vector<std::int32_t>(kValues, 0);
};
DRESSUP_RECORD(Serilizer2, Vec)

}  // namespace album
