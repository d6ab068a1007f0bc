// A seeded stream of random numbers that comes out the same for the same seed with every compiler and
// standard library. The raw numbers are the 32-bit Mersenne Twister's, whose sequence the C++ standard
// fixes; the mapping onto ranges is ours, because the library's distributions differ between
// libstdc++ and libc++ (a seed would replay differently on a phone than on the desktop).
#pragma once
#include <cstdint>
#include <random>

namespace platform {

class RandomStream {
 public:
  explicit RandomStream(std::uint32_t seed = 1) : engine_(seed) {}

  void Seed(std::uint32_t seed) { engine_.seed(seed); }

  // The generator's next raw 32 bits.
  std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }
  // Uniform in [0, bound) without bias; 0 when bound is 0.
  std::uint32_t Below(std::uint32_t bound);
  // Uniform integer in [min, max): the maximum is excluded; min when the range is empty.
  int Range(int min, int max);
  // Uniform real in [min, max], both ends included (on a grid of 2^24 steps).
  float Range(float min, float max);
  // Uniform in [0, 1) from 53 raw bits.
  double Unit();
  // True with probability p.
  bool Chance(double p) { return Unit() < p; }

 private:
  std::mt19937 engine_;
};

}  // namespace platform
