// Seeded random numbers for the game's rules: one process-wide RandomStream, so a seed gives the same
// numbers on every build.
#pragma once
#include <cstdint>

namespace platform {

class Random {
 public:
  // Uniform real in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform integer in [min, max): the maximum is excluded.
  static int Range(int min, int max);
  static void Seed(std::uint32_t seed);
};

}  // namespace platform
