/*
 * Tracks whether each sound source is playing and forwards starts, stops and volume changes to one
 * process-wide backend. Awake may start the clip, Update counts game time until a non-looping clip
 * has run its length, and disabling a playing source or destroying one stops it at the backend.
 * With no backend set, only the state changes.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
AudioBackend*& Backend() {
  static AudioBackend* backend = nullptr;
  return backend;
}
int& Effects() {
  static int effects = 0;
  return effects;
}
const bool kRegistered = ProcessState::Register("AudioSource", [] { Effects() = 0; });
}  // namespace

void AudioSource::SetBackend(AudioBackend* backend) { Backend() = backend; }
int AudioSource::EffectsPlayed() { return Effects(); }

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (Backend()) Backend()->VolumeChanged(*this);
}

// A repeated call counts the clip from zero again. starts_ goes up even without a clip, while
// playing_ and the backend need one.
void AudioSource::Play() {
  playing_ = clip != nullptr;
  elapsed_ = 0;
  ++starts_;
  if (!loop) ++Effects();
  if (Backend() && clip) Backend()->Play(*this);
}

void AudioSource::Stop() {
  playing_ = false;
  if (Backend()) Backend()->Stop(*this);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  // A clip with no positive length is not timed out here, so it counts as playing until Stop.
  if (!playing_ || loop || !clip || clip->length <= 0) return;
  elapsed_ += Time::DeltaTime();
  if (elapsed_ >= clip->length) playing_ = false;
}

void AudioSource::OnDisable() {
  if (playing_) Stop();
}

void AudioSource::OnDestroy() {
  if (Backend()) Backend()->Stop(*this);
}

void AudioSource::Declare(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip).Field("loop", &AudioSource::loop).Field("playOnAwake", &AudioSource::playOnAwake);
  t.Custom(
      "volume",
      [](AudioSource& a, const nlohmann::json& j, FieldContext& ctx) {
        float v = 1;
        codec::Codec<float>::Set(v, j, ctx);
        // Set directly, without a VolumeChanged call; 1.5 is stored as 1.
        a.volume_ = std::clamp(v, 0.0f, 1.0f);
      },
      [](const AudioSource& a) { return nlohmann::json(a.Volume()); });
  t.Custom("playing", nullptr, [](const AudioSource& a) { return nlohmann::json(a.IsPlaying()); });
  t.Handler("Play", &AudioSource::Play).Handler("Stop", &AudioSource::Stop);
}

DRESSUP_REGISTER(AudioSource)

}  // namespace platform
