// One copy as the scene drawer issued it: a texture copied to a rectangle, or (without a texture) a
// rectangle filled with the colour. What a bare SDL loop would have to do to put the same pictures
// on the screen; the benchmarks replay these to measure the engine's overhead.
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
