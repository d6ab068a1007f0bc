// Pictures of the running game without a display: a hidden window on SDL's offscreen video driver
// with the software renderer, drawn by the same SceneDrawer as the desktop window, read back and
// saved as a PNG. The scripted driver's `shot FILE` and `dressup --screenshot` use it.
#pragma once
#include <memory>
#include <string>

#include "backends/sdl/SceneDrawer.h"
#include "backends/sdl/SdlWindow.h"

namespace sdlbackend {

class OffscreenShot {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  // Null with `error` set when SDL cannot render offscreen.
  static std::unique_ptr<OffscreenShot> Create(int width, int height, std::string& error);
  ~OffscreenShot();
  OffscreenShot(const OffscreenShot&) = delete;
  OffscreenShot& operator=(const OffscreenShot&) = delete;

  // Draws the current frame and writes it to `file` as a PNG.
  bool Write(const std::string& file, std::string& error);
  // Draws the current frame into the offscreen picture only (the benchmarks time this).
  void Draw();
  using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  // Draws the current frame and reads it back (ARGB8888); null with `error` set on failure.
  Picture Capture(std::string& error);

  SceneDrawer& Drawer() { return *drawer_; }
  SDL_Renderer* Renderer() const { return window_->Renderer(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  OffscreenShot(std::unique_ptr<SdlWindow> window, int width, int height);
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SceneDrawer> drawer_;
  int width_, height_;
};

}  // namespace sdlbackend
