#include "platform/core/RandomStream.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::uint32_t RandomStream::Below(std::uint32_t bound) {
  if (bound == 0) return 0;
  // Lemire's multiply-and-shift: the high word of x * bound is uniform in [0, bound) once the few low
  // words that would favour some results (fewer than 2^32 mod bound of them) are drawn again.
  std::uint64_t product = static_cast<std::uint64_t>(Next()) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(Next()) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

float RandomStream::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // 2^24 + 1 grid points, so both ends can come out exactly. One rounding per statement: a compiler
  // may fuse a multiply and an add written in one expression on some processors, which would change
  // the last bit there.
  constexpr std::uint32_t kSteps = 1u << 24;
  const float t = static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
  const float offset = (max - min) * t;
  const float value = min + offset;
  return std::fmin(max, value);
}

double RandomStream::Unit() {
  const std::uint64_t high = Next();
  const std::uint64_t bits = ((high << 32) | Next()) >> 11;
  return static_cast<double>(bits) * 0x1.0p-53;
}

}  // namespace platform
