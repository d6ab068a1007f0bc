// SDL's picture and sound add-ons (SDL_image, SDL_mixer), reached through tables of the calls the
// game makes. Where the add-ons are shared libraries (the desktop), the program does not link them:
// loading them and the twenty-one libraries they bring (codecs, a MIDI synthesiser, sound servers)
// before main would hold up the window. Each is loaded when it is first wanted instead: the pictures
// after the window shows its backdrop, for the first screen; the sound once the first frame is up.
// Where they are linked in (the browser build), the tables simply point at them.
//
// A table is null when its library could not be had (missing, or without a call the game needs);
// its error says why, and the game goes on without pictures or without sound.
#pragma once
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <string>

#define DRESSUP_SDL_IMAGE_CALLS(X) X(IMG_Init) X(IMG_Load) X(IMG_SavePNG) X(IMG_SavePNG_RW)
#define DRESSUP_SDL_MIXER_CALLS(X)                                                                                          \
  X(Mix_Init)                                                                                                               \
  X(Mix_Quit) X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_AllocateChannels) X(Mix_LoadWAV) X(Mix_FreeChunk) X(Mix_PlayChannel) \
      X(Mix_HaltChannel) X(Mix_Volume) X(Mix_LoadMUS) X(Mix_FreeMusic) X(Mix_PlayMusic) X(Mix_HaltMusic) X(Mix_VolumeMusic)

namespace sdlbackend {

class AddOnLibraries {
 public:
#define DRESSUP_ADDON_CALL(name) decltype(&::name) name = nullptr;
  struct Image {
    DRESSUP_SDL_IMAGE_CALLS(DRESSUP_ADDON_CALL)
  };
  struct Mixer {
    DRESSUP_SDL_MIXER_CALLS(DRESSUP_ADDON_CALL)
  };
#undef DRESSUP_ADDON_CALL

  // The tables, loading their library on the first call (any thread; others wait for it).
  static const Image* Pictures();
  static const Mixer* Sound();
  // Why a table is null (empty when it is not).
  static std::string PicturesError();
  static std::string SoundError();
};

}  // namespace sdlbackend
