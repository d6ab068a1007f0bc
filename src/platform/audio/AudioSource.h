// A sound player on a scene object: a clip, a volume 0..1, looping, play and stop. The backend that
// makes the sound is installed once (SDL_mixer on the desktop); headless runs only keep the state.
// A non-looping clip stops playing by itself when its length has passed.
#pragma once
#include "platform/assets/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace platform {

class AudioSource;

// What a backend does with sound players.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(AudioSource& source) = 0;
  virtual void Stop(AudioSource& source) = 0;
  virtual void VolumeChanged(AudioSource& source) = 0;
};

class AudioSource : public Behaviour {
 public:
  AudioClipRef clip;
  bool loop = false;
  bool playOnAwake = false;

  float Volume() const { return volume_; }
  void SetVolume(float v);
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  int Starts() const { return starts_; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void SetBackend(AudioBackend* backend);
  // Plays of non-looping sources since start (clicks and button sounds).
  static int EffectsPlayed();
  static void Declare(TypeBuilder<AudioSource>& t);

 private:
  float volume_ = 1;
  bool playing_ = false;
  int starts_ = 0;
  float elapsed_ = 0;
};

}  // namespace platform
