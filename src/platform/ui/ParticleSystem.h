// A particle effect (a sparkle burst): an emission switch, Play from the start and Stop. The backend
// draws the sparkles while it plays with emission on; the burst ends by itself after its duration.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace platform {

class ParticleSystem : public Behaviour {
 public:
  bool emissionEnabled = true;
  bool playOnAwake = false;
  bool looping = false;
  float duration = 1.2f;
  int count = 24;
  Color color{1, 0.85f, 0.3f, 1};
  float radius = 180;  // how far the sparkles fly

  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  int Plays() const { return plays_; }
  float Elapsed() const { return elapsed_; }

  void Awake() override;
  void Update() override;

  static void Declare(TypeBuilder<ParticleSystem>& t);

 private:
  bool playing_ = false;
  int plays_ = 0;
  float elapsed_ = 0;
};

}  // namespace platform
