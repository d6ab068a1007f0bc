// One textured copy as the scene drawer issued it: what a bare SDL loop would have to do to put the
// same pictures on the screen (the benchmarks replay these to measure the engine's overhead).
#pragma once
#include <SDL.h>

namespace sdlbackend {

struct SpriteDraw {
  SDL_Texture* texture = nullptr;
  SDL_FRect dst{};
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color mod{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

}  // namespace sdlbackend
