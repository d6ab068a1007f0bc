// The sound players' voice on the desktop: SDL_mixer plays every AudioSource of the scene on a mixer
// channel of its own (a looping source, such as the music, loops on its channel), at the source's
// volume. Each clip file is decoded once. Without a usable audio device the game runs silent, with
// one log line.
#pragma once
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"

namespace sdlbackend {

class SdlAudio final : public platform::AudioBackend {
 public:
  static constexpr int kChannels = 32;

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool IsOpen() const { return open_; }

  void Play(platform::AudioSource& source) override;
  void Stop(platform::AudioSource& source) override;
  void VolumeChanged(platform::AudioSource& source) override;

 private:
  // Who a channel plays for; the token tells a source that is gone from a new one at its address.
  struct Voice {
    const platform::AudioSource* source = nullptr;
    std::weak_ptr<void> alive;
  };
  Mix_Chunk* Chunk(const platform::AudioClip& clip);
  template <class Fn>
  void ForChannelsOf(const platform::AudioSource& source, Fn&& fn);

  bool open_ = false;
  std::vector<Voice> voices_;
  std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace sdlbackend
