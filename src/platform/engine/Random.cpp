/*
 * Draws from one process-wide generator seeded with 1, and a process reset seeds it so again,
 * which makes the same calls repeat the same numbers.
 */
#include "platform/engine/Random.h"

#include <cmath>
#include <random>

#include "platform/engine/ProcessState.h"

namespace platform {
namespace {
std::mt19937& Engine() {
  static std::mt19937 engine(1);
  return engine;
}
const bool kRegistered = ProcessState::Register("Random", [] { Random::Seed(1); });
}  // namespace

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Draw on 24 bits and scale so that both ends can come out exactly.
  std::uniform_int_distribution<std::uint32_t> bits(0, (1u << 24));
  // A float holds integers up to 2^24 exactly, so the division loses nothing.
  const float t = static_cast<float>(bits(Engine())) / static_cast<float>(1u << 24);
  return std::fmin(max, min + (max - min) * t);
}

// The upper end is excluded: (0, 3) gives 0, 1 or 2. An empty range returns min without advancing
// the generator.
int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> dist(min, max - 1);
  return dist(Engine());
}

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

}  // namespace platform
