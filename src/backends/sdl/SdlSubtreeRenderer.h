// The desktop backend's pictures of a part of the scene (platform::SubtreeRenderer): the window's own
// SceneDrawer code, on a software renderer of its own that draws into a memory surface. It needs no
// display, no window and no GL, so it serves the desktop game, the headless driver and the tests
// alike, and it never touches the window's renderer. It is installed for the whole process as soon as
// the backend is part of the program. The PNGs it makes hold the image chunks and nothing else.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/engine/SubtreeRenderer.h"

namespace sdlbackend {

class SceneDrawer;

class SdlSubtreeRenderer final : public platform::SubtreeRenderer {
 public:
  using Picture = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

  bool RenderPng(platform::GameObject& root, Size size, std::string& png, std::string& error) override;

  // The picture before encoding (RGB24): `root` alone, its canvas rectangle `area` filling `size`.
  static Picture Draw(platform::GameObject& root, const platform::Rect& area, Size size, std::string& error);
  // The surface as PNG bytes, with every chunk but the image's own (IHDR, PLTE, IDAT, IEND) left out.
  static bool EncodePng(SDL_Surface* picture, std::string& png, std::string& error);
  // Drops the ancillary chunks (text, times, gamma, profiles...) of a whole PNG; false when the bytes
  // are not one.
  static bool KeepImageChunksOnly(std::string& png);

  // The drawer of the window on show, which pictures are drawn with from now on (the last one shared
  // wins); StopSharing before it goes (a drawer that is not the shared one is ignored).
  static void ShareDrawer(SceneDrawer* drawer);
  static void StopSharing(const SceneDrawer* drawer);
};

}  // namespace sdlbackend
