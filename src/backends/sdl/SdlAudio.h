// The sound players' voice on the desktop: SDL_mixer plays every AudioSource of the scene on a mixer
// channel of its own (a looping source, such as the music, loops on its channel), at the source's
// volume. Each clip file is decoded once; a long clip (the music) is decoded off the main thread, so
// the game does not stall while it starts, and its player starts sounding once the clip is ready (if
// it still plays by then). That decoding can be held back for a while (the start-up holds it until
// the first frame is up, so that it does not compete with the first screen's pictures). Without a
// usable audio device the game runs silent, with one log line.
#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"

namespace sdlbackend {

class SdlAudio final : public platform::AudioBackend {
 public:
  static constexpr int kChannels = 32;
  // Clips longer than this are decoded in the background.
  static constexpr float kDecodeAheadSeconds = 2.0f;

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool IsOpen() const { return open_; }

  void Play(platform::AudioSource& source) override;
  void Stop(platform::AudioSource& source) override;
  void VolumeChanged(platform::AudioSource& source) override;
  // Starts the players whose clips have finished decoding. Main thread, once per frame.
  void Update();
  // Long clips asked for from now on wait to be decoded until ResumeDecoding.
  void HoldDecoding() { held_ = true; }
  void ResumeDecoding();
  // Waits until every clip asked for is decoded, held ones included (tests).
  void FinishDecoding();

 private:
  struct DecodeJob;
  // Who a channel plays for; the token tells a source that is gone from a new one at its address.
  struct Voice {
    const platform::AudioSource* source = nullptr;
    std::weak_ptr<void> alive;
  };
  struct Clip {
    std::shared_future<Mix_Chunk*> chunk;
    SDL_Thread* decoder = nullptr;  // an SDL thread, so SDL tidies up what the thread kept
    DecodeJob* heldJob = nullptr;   // the decoding job while decoding is held
    bool reported = false;          // a failed decode is logged once
  };
  struct Waiting {
    platform::AudioSource* source;
    std::weak_ptr<void> alive;
    std::string file;
  };
  Clip& ClipFor(const platform::AudioClip& clip);
  // The decoded chunk when it is ready (null if it failed, reported once); nullopt while decoding.
  std::optional<Mix_Chunk*> Ready(const std::string& file);
  void Start(platform::AudioSource& source, Mix_Chunk* chunk);
  template <class Fn>
  void ForChannelsOf(const platform::AudioSource& source, Fn&& fn);

  // Decodes the job's clip and hands it over; takes the job.
  static int Decode(void* job);
  // Decodes a long clip on a thread of its own (at once when no thread can be had).
  static void StartDecoder(Clip& clip, DecodeJob* job);

  bool open_ = false;
  bool held_ = false;
  std::vector<Voice> voices_;
  std::map<std::string, Clip> clips_;
  std::vector<Waiting> waiting_;
};

}  // namespace sdlbackend
