/*
 * Keeps the clock of a particle effect and draws nothing itself. Play starts it, Update runs it
 * until the duration is over, and Stop rewinds it.
 */
#include "platform/ui/ParticleSystem.h"

#include "platform/core/Time.h"

namespace platform {

// Also restarts an effect that is already playing, and counts that as another play.
void ParticleSystem::Play() {
  playing_ = true;
  elapsed_ = 0;
  ++plays_;
}

void ParticleSystem::Stop() {
  playing_ = false;
  elapsed_ = 0;
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  elapsed_ += Time::DeltaTime();
  if (elapsed_ >= duration) {
    // A loop starts again from zero, dropping any overshoot, and does not raise plays_.
    if (looping) elapsed_ = 0;
    else playing_ = false;
  }
}

void ParticleSystem::Declare(TypeBuilder<ParticleSystem>& t) {
  t.Field("emitting", &ParticleSystem::emissionEnabled).Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("looping", &ParticleSystem::looping).Field("duration", &ParticleSystem::duration).Field("count", &ParticleSystem::count);
  t.Field("color", &ParticleSystem::color).Field("radius", &ParticleSystem::radius);
  // These two have no setter and are only reported.
  t.Custom("playing", nullptr, [](const ParticleSystem& p) { return nlohmann::json(p.IsPlaying()); });
  t.Custom("plays", nullptr, [](const ParticleSystem& p) { return nlohmann::json(p.Plays()); });
  t.Handler("Play", &ParticleSystem::Play).Handler("Stop", &ParticleSystem::Stop);
}

DRESSUP_REGISTER(ParticleSystem)

}  // namespace platform
