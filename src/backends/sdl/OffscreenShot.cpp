/*
 * Renders the scene into a hidden window and gets the pixels back as a surface or a PNG file.
 * Write builds on Capture, which builds on Draw, so each call shows the game as it is at that
 * moment. Failures come back through the error string.
 */
#include "backends/sdl/OffscreenShot.h"

#include "backends/sdl/AddOnLibraries.h"
#include "backends/sdl/SdlSubtreeRenderer.h"

namespace sdlbackend {

std::unique_ptr<OffscreenShot> OffscreenShot::Create(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "a picture needs a positive size";
    return nullptr;
  }
  auto window = SdlWindow::Open(SdlWindow::Kind::Offscreen, "dressup", width, height, error);
  if (!window) return nullptr;
  // The constructor is private, out of make_unique's reach, so new is called here.
  return std::unique_ptr<OffscreenShot>(new OffscreenShot(std::move(window), width, height));
}

OffscreenShot::OffscreenShot(std::unique_ptr<SdlWindow> window, int width, int height)
    : window_(std::move(window)), drawer_(std::make_unique<SceneDrawer>(window_->Renderer())), width_(width), height_(height) {
  // Kept pictures are drawn with the pictures this one holds.
  SdlSubtreeRenderer::ShareDrawer(drawer_.get());
}

// The sharing ends while the drawer still exists. Members then go in reverse order of declaration,
// the drawer before the window whose renderer it uses.
OffscreenShot::~OffscreenShot() { SdlSubtreeRenderer::StopSharing(drawer_.get()); }

void OffscreenShot::Draw() { drawer_->DrawFrame(width_, height_); }

OffscreenShot::Picture OffscreenShot::Capture(std::string& error) {
  Draw();
  // Same size and pixel format as the read below, so rows are copied straight into the surface at
  // its own pitch.
  Picture picture(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  if (!picture) {
    error = std::string("no memory for the picture: ") + SDL_GetError();
    return picture;
  }
  if (SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) != 0) {
    error = std::string("cannot read the picture back: ") + SDL_GetError();
    picture.reset();
  }
  return picture;
}

bool OffscreenShot::Write(const std::string& file, std::string& error) {
  const Picture picture = Capture(error);
  if (!picture) return false;
  const AddOnLibraries::Image* pictures = AddOnLibraries::Pictures();
  if (!pictures) {
    error = "cannot write '" + file + "': " + AddOnLibraries::PicturesError();
    return false;
  }
  if (pictures->IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    error = "cannot write '" + file + "': " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace sdlbackend
