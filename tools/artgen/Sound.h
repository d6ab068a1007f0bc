// A rendered sound: interleaved 16-bit PCM samples with their rate and channel count.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

struct Sound {
  int rate = 22050;
  int channels = 1;
  std::vector<std::int16_t> samples;
};

}  // namespace artgen
