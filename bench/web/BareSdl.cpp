// The anchor of the browser benchmarks: a bare SDL program built with the same toolchain and libraries
// as the web game, which draws a given list of the game's sprites (file, and rectangle on the 1080 x
// 1920 reference canvas, top-left origin) fitted into the page's canvas every animation frame, and
// nothing else. The page (bare.html) hands it the list; it counts its frames and tells the page when
// its first frame is presented. No game code.
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct Draw {
  SDL_Texture* texture;
  SDL_FRect rect;
};

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
std::map<std::string, SDL_Texture*> textures;
std::vector<Draw> draws;
long long frames = 0;

void Frame() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  const float scale = std::min(w / 1080.0f, h / 1920.0f);
  const float ox = (w - 1080 * scale) / 2, oy = (h - 1920 * scale) / 2;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (const Draw& d : draws) {
    const SDL_FRect to{ox + d.rect.x * scale, oy + d.rect.y * scale, d.rect.w * scale, d.rect.h * scale};
    SDL_RenderCopyF(renderer, d.texture, nullptr, &to);
  }
  SDL_RenderPresent(renderer);
  if (++frames == 1) EM_ASM({ Module.bareFirstFrame(); });
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void bare_add(const char* file, float x, float y, float w, float h) {
  auto [it, added] = textures.try_emplace(file, nullptr);
  if (added) it->second = IMG_LoadTexture(renderer, file);
  if (it->second) draws.push_back({it->second, {x, y, w, h}});
}

EMSCRIPTEN_KEEPALIVE double bare_frames() { return static_cast<double>(frames); }

}  // extern "C"

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  IMG_Init(IMG_INIT_PNG);
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  window = SDL_CreateWindow("bare", 0, 0, static_cast<int>(cssW), static_cast<int>(cssH), SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // clang-format off
  EM_ASM({
    var list = Module.bareList;
    for (var i = 0; i < list.length; i++) Module.ccall('bare_add', null, ['string', 'number', 'number', 'number', 'number'], list[i]);
  });
  // clang-format on
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
