#include "backends/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/engine/Debug.h"

namespace sdlbackend {

struct SdlAudio::DecodeJob {
  std::string file;
  std::promise<Mix_Chunk*> done;
};

int SdlAudio::Decode(void* data) {
  std::unique_ptr<DecodeJob> job(static_cast<DecodeJob*>(data));
  job->done.set_value(Mix_LoadWAV(job->file.c_str()));
  return 0;
}

namespace {
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    platform::Debug::Log(std::string("Sound is off: no audio device (") + SDL_GetError() + ")");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    platform::Debug::Log(std::string("Sound is off: the mixer could not open the audio device (") + Mix_GetError() + ")");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  voices_.resize(kChannels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [file, clip] : clips_) {
    if (DecodeJob* job = std::exchange(clip.heldJob, nullptr)) {  // never decoded: nothing to play
      job->done.set_value(nullptr);
      delete job;
    }
    if (clip.decoder) SDL_WaitThread(clip.decoder, nullptr);
    if (Mix_Chunk* chunk = clip.chunk.get()) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

SdlAudio::Clip& SdlAudio::ClipFor(const platform::AudioClip& clip) {
  auto [it, added] = clips_.try_emplace(clip.file);
  if (added) {
    // A long clip (or one of unknown length) is decoded in the background; a click is decoded at once.
    auto* job = new DecodeJob{clip.file, {}};
    it->second.chunk = job->done.get_future().share();
    if (clip.length > 0 && clip.length <= kDecodeAheadSeconds) Decode(job);
    else if (held_) it->second.heldJob = job;
    else StartDecoder(it->second, job);
  }
  return it->second;
}

void SdlAudio::StartDecoder(Clip& clip, DecodeJob* job) {
  clip.decoder = SDL_CreateThread(Decode, "decode", job);
  if (!clip.decoder) Decode(job);
}

void SdlAudio::ResumeDecoding() {
  held_ = false;
  for (auto& [file, clip] : clips_)
    if (DecodeJob* job = std::exchange(clip.heldJob, nullptr)) StartDecoder(clip, job);
}

std::optional<Mix_Chunk*> SdlAudio::Ready(const std::string& file) {
  Clip& clip = clips_.at(file);
  if (clip.chunk.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  Mix_Chunk* chunk = clip.chunk.get();
  if (!chunk && !clip.reported) {
    clip.reported = true;
    platform::Debug::Log("Sound could not be decoded: " + file);
  }
  return chunk;
}

void SdlAudio::Start(platform::AudioSource& source, Mix_Chunk* chunk) {
  const int ch = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(voices_.size())) return;  // every channel busy: this one sound is skipped
  Mix_Volume(ch, MixVolume(source.Volume()));
  voices_[static_cast<std::size_t>(ch)] = {&source, source.LifeToken()};
}

template <class Fn>
void SdlAudio::ForChannelsOf(const platform::AudioSource& source, Fn&& fn) {
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
    Voice& v = voices_[static_cast<std::size_t>(ch)];
    if (v.source == &source && !v.alive.expired()) fn(ch, v);
  }
}

void SdlAudio::Play(platform::AudioSource& source) {
  if (!open_ || !source.clip) return;
  // Playing again restarts the source's sound rather than layering a second one.
  Stop(source);
  ClipFor(*source.clip);
  const auto chunk = Ready(source.clip->file);
  if (!chunk) waiting_.push_back({&source, source.LifeToken(), source.clip->file});
  else if (*chunk) Start(source, *chunk);
}

void SdlAudio::Update() {
  std::erase_if(waiting_, [&](Waiting& w) {
    if (w.alive.expired()) return true;
    const auto chunk = Ready(w.file);
    if (!chunk) return false;
    if (*chunk && w.source->IsPlaying() && w.source->clip && w.source->clip->file == w.file) Start(*w.source, *chunk);
    return true;
  });
}

void SdlAudio::FinishDecoding() {
  ResumeDecoding();
  for (auto& [file, clip] : clips_) clip.chunk.wait();
  Update();
}

void SdlAudio::Stop(platform::AudioSource& source) {
  if (!open_) return;
  std::erase_if(waiting_, [&](const Waiting& w) { return w.source == &source; });
  ForChannelsOf(source, [](int ch, Voice& v) {
    Mix_HaltChannel(ch);
    v = {};
  });
}

void SdlAudio::VolumeChanged(platform::AudioSource& source) {
  if (!open_) return;
  ForChannelsOf(source, [&](int ch, Voice&) { Mix_Volume(ch, MixVolume(source.Volume())); });
}

}  // namespace sdlbackend
