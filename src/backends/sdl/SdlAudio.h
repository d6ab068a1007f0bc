// The sound players' voice on the desktop and in the browser: SDL_mixer plays every AudioSource of the
// scene at the source's volume. A short clip (a click) is decoded whole the first time it plays and
// sounds on a mixer channel of the player's own; a long one (a song) is streamed, decoded bit by bit
// as it plays, on the mixer's one music stream, so that a song costs neither a wait nor its decoded
// size in memory. One song sounds at a time: a player that starts a song takes the stream over.
//
// Nothing of the sound is opened when this is made: the mixer library and the audio device are opened
// on the first Resume (the start-up holds them until the first frame is up, so that none of it is on
// the way to the first picture) or on the first Play when nothing holds them. Players asked to play
// meanwhile start then. Without the mixer library or a usable audio device the game runs silent, with
// one log line.
#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/AddOnLibraries.h"
#include "platform/audio/AudioSource.h"

namespace sdlbackend {

class SdlAudio final : public platform::AudioBackend {
 public:
  static constexpr int kChannels = 32;
  // Clips up to this long are decoded whole; longer ones, and those of unknown length, are streamed.
  static constexpr float kStreamLongerThanSeconds = 2.0f;

  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the mixer and the audio device if that was not tried yet; whether sound is on.
  bool Open();
  // Whether sound can still be heard: not tried yet, or on.
  bool Usable() const { return state_ != State::Off; }

  void Play(platform::AudioSource& source) override;
  void Stop(platform::AudioSource& source) override;
  void VolumeChanged(platform::AudioSource& source) override;
  // Until Resume, nothing of the sound is opened or started; players asked to play are remembered.
  void Hold() { held_ = true; }
  void Resume();

 private:
  enum class State { NotTried, On, Off };
  // Who a channel (or the music stream) plays for; the token tells a source that is gone from a new
  // one at its address.
  struct Voice {
    const platform::AudioSource* source = nullptr;
    std::weak_ptr<void> alive;
    bool Is(const platform::AudioSource& s) const { return source == &s && !alive.expired(); }
  };
  struct Pending {
    platform::AudioSource* source;
    std::weak_ptr<void> alive;
  };
  // A clip's mixer data, made once; null when it could not be (reported once).
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    bool tried = false;
  };
  void Start(platform::AudioSource& source);
  Clip& ClipFor(const platform::AudioClip& clip, bool streamed);

  State state_ = State::NotTried;
  bool held_ = false;
  const AddOnLibraries::Mixer* mix_ = nullptr;
  std::vector<Voice> voices_;
  Voice music_;
  std::map<std::string, Clip> clips_;
  std::vector<Pending> pending_;
};

}  // namespace sdlbackend
