/*
 * Replays a recorded list of draws in order on the given renderer and presents once. The recording
 * is only read, so the same list can be drawn again for each timed frame.
 */
#include "BareSdlLoop.h"

namespace bench {

void DrawBareFrame(SDL_Renderer* r, const std::vector<sdlbackend::SpriteDraw>& draws) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  // Only the first draw can spare the clear: unblended, it overwrites each pixel it touches
  // whatever its alpha. On a 1080 x 1920 output, one from (0, 0) sized 1080 x 1919.5 still gets
  // the clear.
  const bool covered = !draws.empty() && draws.front().blend == SDL_BLENDMODE_NONE && draws.front().dst.x <= 0 &&
                       draws.front().dst.y <= 0 && draws.front().dst.x + draws.front().dst.w >= static_cast<float>(w) &&
                       draws.front().dst.y + draws.front().dst.h >= static_cast<float>(h);
  if (!covered) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
  }
  for (const sdlbackend::SpriteDraw& d : draws) {
    if (!d.texture) {
      SDL_SetRenderDrawBlendMode(r, d.blend);
      SDL_SetRenderDrawColor(r, d.mod.r, d.mod.g, d.mod.b, d.mod.a);
      SDL_RenderFillRectF(r, &d.dst);
      continue;
    }
    // SDL keeps these on the texture, so a texture drawn twice needs them set each time.
    SDL_SetTextureColorMod(d.texture, d.mod.r, d.mod.g, d.mod.b);
    SDL_SetTextureAlphaMod(d.texture, d.mod.a);
    SDL_SetTextureBlendMode(d.texture, d.blend);
    if (d.flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, d.texture, nullptr, &d.dst);
    else SDL_RenderCopyExF(r, d.texture, nullptr, &d.dst, 0, nullptr, d.flip);
  }
  SDL_RenderPresent(r);
}

}  // namespace bench
