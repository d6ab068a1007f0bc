// The floor the engine's drawing is measured against: one frame of recorded copies and filled
// rectangles put on the screen with plain SDL calls, as a careful hand-written SDL program would
// (no clear under an opaque backdrop that covers the whole output), then presented.
#pragma once
#include <SDL.h>

#include <vector>

#include "backends/sdl/SpriteDraw.h"

namespace bench {

void DrawBareFrame(SDL_Renderer* renderer, const std::vector<sdlbackend::SpriteDraw>& draws);

}  // namespace bench
