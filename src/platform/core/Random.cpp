/*
 * Forwards to one shared RandomStream that starts from seed 1 and returns to it on a ProcessState
 * reset, so a run that never calls Seed repeats its numbers.
 */
#include "platform/core/Random.h"

#include "platform/core/ProcessState.h"
#include "platform/core/RandomStream.h"

namespace platform {
namespace {
RandomStream& Stream() {
  static RandomStream stream(1);
  return stream;
}
const bool kRegistered = ProcessState::Register("Random", [] { Random::Seed(1); });
}  // namespace

float Random::Range(float min, float max) { return Stream().Range(min, max); }

int Random::Range(int min, int max) { return Stream().Range(min, max); }

void Random::Seed(std::uint32_t seed) { Stream().Seed(seed); }

}  // namespace platform
