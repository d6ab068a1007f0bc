#include "backends/sdl/SdlWindow.h"

#include <SDL_hints.h>

#include "backends/sdl/AddOnLibraries.h"

namespace sdlbackend {

// A hint rather than the environment variable of the same name: SDL reads the variable first, so one
// the user set still wins, and nothing leaks into programs the game starts (the URL opener).
void SdlWindow::PreferOffscreenDriver() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); }

std::unique_ptr<SdlWindow> SdlWindow::Open(Kind kind, const std::string& title, int width, int height, std::string& error,
                                           bool fullscreen) {
  if (kind == Kind::Offscreen) PreferOffscreenDriver();
  // A software renderer draws straight into the window's pixels, never through a GL texture (the
  // environment may still say otherwise). Accelerated renderers do not use this.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (kind == Kind::Desktop) {
    flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = nullptr;
  if (kind == Kind::Desktop) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (kind == Kind::Desktop) SDL_SetWindowMinimumSize(window, 180, 320);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

bool SdlWindow::SetIcon(const std::string& file) {
  if (file.empty()) return false;
  const AddOnLibraries::Image* pictures = AddOnLibraries::Pictures();
  SDL_Surface* icon = pictures ? pictures->IMG_Load(file.c_str()) : nullptr;
  if (!icon) return false;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
  return true;
}

SdlWindow::~SdlWindow() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last one out also lets SDL free what it keeps for the process (hints among them).
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

CanvasView SdlWindow::OutputView() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return CanvasView(w, h);
}

CanvasView SdlWindow::InputView() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return CanvasView(w, h);
}

}  // namespace sdlbackend
