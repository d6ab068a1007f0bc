// A window with its renderer. The desktop game opens a resizable, visible one with the best renderer
// the system has; offscreen pictures open a hidden one on SDL's offscreen video driver with the
// software renderer (no display and no GL needed). SDL's video is started with the first window and
// stopped with the last.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "backends/sdl/CanvasView.h"

namespace sdlbackend {

class SdlWindow {
 public:
  enum class Kind { Desktop, Offscreen };

  // Null with `error` set when SDL cannot give a window or a renderer. A desktop window asks for the
  // screen's full pixel density (sharp on high-DPI screens; drawing uses OutputView's pixels) and, with
  // `fullscreen`, covers the screen at the desktop's resolution.
  static std::unique_ptr<SdlWindow> Open(Kind kind, const std::string& title, int width, int height, std::string& error,
                                         bool fullscreen = false);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Shows the PNG `file` as the window's icon; false (and the system's icon stays) when it cannot be read.
  bool SetIcon(const std::string& file);

  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  // The renderer's output in pixels (what drawing uses).
  CanvasView OutputView() const;
  // The window in its own coordinates (what mouse and touch positions use).
  CanvasView InputView() const;

  // Makes the next video start use the offscreen driver, unless the environment already names one.
  static void PreferOffscreenDriver();

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace sdlbackend
