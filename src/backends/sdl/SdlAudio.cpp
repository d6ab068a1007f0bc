#include "backends/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"

namespace sdlbackend {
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
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const platform::AudioClip& clip) {
  auto [it, added] = chunks_.try_emplace(clip.file, nullptr);
  if (added) {
    it->second = Mix_LoadWAV(clip.file.c_str());
    if (!it->second) platform::Debug::Log("Sound could not be decoded: " + clip.file + " (" + Mix_GetError() + ")");
  }
  return it->second;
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
  Mix_Chunk* chunk = Chunk(*source.clip);
  if (!chunk) return;
  // Playing again restarts the source's sound rather than layering a second one.
  Stop(source);
  const int ch = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(voices_.size())) return;  // every channel busy: this one sound is skipped
  Mix_Volume(ch, MixVolume(source.Volume()));
  voices_[static_cast<std::size_t>(ch)] = {&source, source.LifeToken()};
}

void SdlAudio::Stop(platform::AudioSource& source) {
  if (!open_) return;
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
