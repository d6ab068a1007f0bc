// A tiny seeded random source, so scattered decorations (confetti, stars, sparkles) come out the
// same on every build and every machine.
#pragma once

#include <cstdint>

namespace artgen {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}

  // uniform in [0, 1)
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffff) / static_cast<double>(0x1000000);
  }
  double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

}  // namespace artgen
