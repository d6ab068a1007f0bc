/*
 * Turns play, stop and volume requests from audio sources into mixer calls. Play first stops the
 * source, then queues it while sound is held, or opens the mixer if need be and starts it.
 * Starting loads the clip through a cache keyed by file and notes which source owns the channel or
 * the music stream. Stop and VolumeChanged search those notes to find what to act on.
 */
#include "backends/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Debug.h"

namespace sdlbackend {
namespace {
// Clamps before scaling to the mixer's 0 to 128, so 0.3 gives 38 and 1.5 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Written as a negated range so that a length of zero, below zero or NaN also counts as streamed;
// exactly 2.0 is still decoded whole.
bool Streamed(const platform::AudioClip& clip) { return !(clip.length > 0 && clip.length <= SdlAudio::kStreamLongerThanSeconds); }
}  // namespace

bool SdlAudio::Open() {
  if (state_ != State::NotTried) return state_ == State::On;
  // Set before the first attempt, so each early return below leaves sound off for good and later
  // calls do not try again.
  state_ = State::Off;
  mix_ = AddOnLibraries::Sound();
  if (!mix_) {
    platform::Debug::Log("Sound is off: " + AddOnLibraries::SoundError());
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    platform::Debug::Log(std::string("Sound is off: no audio device (") + SDL_GetError() + ")");
    return false;
  }
  mix_->Mix_Init(MIX_INIT_OGG);
  if (mix_->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    platform::Debug::Log(std::string("Sound is off: the mixer could not open the audio device (") + Mix_GetError() + ")");
    mix_->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mix_->Mix_AllocateChannels(kChannels);
  // A voice's index is its mixer channel number.
  voices_.resize(kChannels);
  state_ = State::On;
  return true;
}

SdlAudio::~SdlAudio() {
  if (state_ != State::On) return;
  mix_->Mix_HaltMusic();
  mix_->Mix_HaltChannel(-1);
  for (auto& [file, clip] : clips_) {
    if (clip.chunk) mix_->Mix_FreeChunk(clip.chunk);
    if (clip.music) mix_->Mix_FreeMusic(clip.music);
  }
  mix_->Mix_CloseAudio();
  mix_->Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Shuts SDL down only when no other subsystem is still running.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlAudio::Resume() {
  held_ = false;
  // With no player waiting, the device stays unopened until a later Play.
  if (pending_.empty()) return;
  const bool on = Open();
  // The token is checked before the source pointer is followed, since a queued source may have
  // been destroyed meanwhile.
  for (Pending& p : std::exchange(pending_, {}))
    if (on && !p.alive.expired() && p.source->IsPlaying() && p.source->clip) Start(*p.source);
}

SdlAudio::Clip& SdlAudio::ClipFor(const platform::AudioClip& clip, bool streamed) {
  Clip& c = clips_[clip.file];
  if (!c.tried) {
    c.tried = true;
    if (streamed) c.music = mix_->Mix_LoadMUS(clip.file.c_str());
    else c.chunk = mix_->Mix_LoadWAV(clip.file.c_str());
    if (!c.music && !c.chunk) platform::Debug::Log("Sound could not be decoded: " + clip.file + " (" + Mix_GetError() + ")");
  }
  return c;
}

void SdlAudio::Start(platform::AudioSource& source) {
  const bool streamed = Streamed(*source.clip);
  const Clip& clip = ClipFor(*source.clip, streamed);
  if (streamed) {
    if (!clip.music) return;
    mix_->Mix_VolumeMusic(MixVolume(source.Volume()));  // before it starts: no first moment at the last song's volume
    if (mix_->Mix_PlayMusic(clip.music, source.loop ? -1 : 0) != 0) return;
    // Replaces the earlier song's owner, whose later Stop then cannot halt this song.
    music_ = {&source, source.LifeToken()};
    return;
  }
  if (!clip.chunk) return;
  const int ch = mix_->Mix_PlayChannel(-1, clip.chunk, source.loop ? -1 : 0);
  if (ch < 0 || ch >= static_cast<int>(voices_.size())) return;  // every channel busy: this one sound is skipped
  // A channel keeps the volume of its last sound, so it is set for each new one.
  mix_->Mix_Volume(ch, MixVolume(source.Volume()));
  voices_[static_cast<std::size_t>(ch)] = {&source, source.LifeToken()};
}

void SdlAudio::Play(platform::AudioSource& source) {
  if (!source.clip) return;
  // Playing again restarts the source's sound rather than layering a second one.
  Stop(source);
  if (held_) pending_.push_back({&source, source.LifeToken()});
  else if (Open()) Start(source);
}

void SdlAudio::Stop(platform::AudioSource& source) {
  // Done before the state check, because sources can be queued while the mixer is still unopened.
  std::erase_if(pending_, [&](const Pending& p) { return p.source == &source; });
  if (state_ != State::On) return;
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
    Voice& v = voices_[static_cast<std::size_t>(ch)];
    if (!v.Is(source)) continue;
    mix_->Mix_HaltChannel(ch);
    v = {};
  }
  if (music_.Is(source)) {
    mix_->Mix_HaltMusic();
    music_ = {};
  }
}

void SdlAudio::VolumeChanged(platform::AudioSource& source) {
  // A queued source needs nothing here, as Start reads its volume then.
  if (state_ != State::On) return;
  for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
    if (voices_[static_cast<std::size_t>(ch)].Is(source)) mix_->Mix_Volume(ch, MixVolume(source.Volume()));
  if (music_.Is(source)) mix_->Mix_VolumeMusic(MixVolume(source.Volume()));
}

}  // namespace sdlbackend
