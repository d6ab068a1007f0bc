// Shared fixture for the desktop backend's tests: a clean engine and test scene (EngineFixture), an
// offscreen software renderer of 270 x 480 pixels (a quarter of the canvas), sprites written as real
// PNG files into a resource folder of the test's own, and pixel probes in canvas coordinates.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "backends/sdl/OffscreenShot.h"
#include "platform/assets/Resources.h"
#include "platform/engine/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/GameFonts.h"
#include "support/ScratchFolder.h"

namespace sdltest {

class SdlFixture : public testing_support::EngineFixture {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineFixture::SetUp();
    scratch.Folder("Sprites");
    testing_support::CopyGameFonts(resources);
    platform::Resources::SetRoot(resources.string());
    std::string error;
    shot = sdlbackend::OffscreenShot::Create(kWidth, kHeight, error);
    ASSERT_TRUE(shot) << error;
  }
  void TearDown() override {
    shot.reset();
    EngineFixture::TearDown();
  }

  // Writes Sprites/<name>.png, w x h pixels of one colour. With a trim, the file holds only the
  // trimmed part and the manifest tells where it sits in the full w x h canvas, as the art tool does.
  platform::SpriteRef MakeSprite(const std::string& name, int w, int h, SDL_Color c, const platform::Rect* trim = nullptr) {
    const int fw = trim ? static_cast<int>(trim->w) : w, fh = trim ? static_cast<int>(trim->h) : h;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, fw, fh, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, (resources / "Sprites" / (name + ".png")).c_str());
    SDL_FreeSurface(s);
    if (trim) {
      manifest += std::string(manifest.empty() ? "" : ",") + "\"Sprites/" + name + "\":{\"size\":[" + std::to_string(w) + "," +
                  std::to_string(h) + "],\"trim\":[" + std::to_string(trim->x) + "," + std::to_string(trim->y) + "," +
                  std::to_string(trim->w) + "," + std::to_string(trim->h) + "]}";
      std::ofstream(resources / "sprites.json") << "{" << manifest << "}";
      platform::Resources::ClearCache();
    }
    return platform::Resources::LoadSprite("Sprites/" + name);
  }

  // Gives the object the rect `r`: on the canvas for a root, from its parent's bottom-left corner for
  // a child of an object placed this way.
  platform::GameObject* Place(platform::GameObject* o, const platform::Rect& r) {
    auto* rt = o->Rect() ? o->Rect() : o->AddComponent<platform::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {r.w, r.h};
    o->SetLocalPosition({r.x, r.y, 0});
    return o;
  }

  // Draws the frame and keeps the picture for the probes below.
  void Draw() {
    std::string error;
    picture = shot->Capture(error);
    ASSERT_TRUE(picture) << error;
  }
  // The colour drawn at a canvas point (origin bottom-left).
  SDL_Color At(float canvasX, float canvasY) const {
    const SDL_FPoint p = shot->Drawer().View().ToPixels(platform::Vector2{canvasX, canvasY});
    const int x = std::clamp(static_cast<int>(p.x), 0, kWidth - 1), y = std::clamp(static_cast<int>(p.y), 0, kHeight - 1);
    const Uint32 v = static_cast<const Uint32*>(picture->pixels)[y * (picture->pitch / 4) + x];
    return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), static_cast<Uint8>(v >> 24)};
  }
  static bool Near(SDL_Color a, SDL_Color b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  static std::string Show(SDL_Color c) { return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")"; }

  testing_support::ScratchFolder scratch{"sdl"};
  const std::filesystem::path resources = scratch.Path();
  std::string manifest;
  std::unique_ptr<sdlbackend::OffscreenShot> shot;
  sdlbackend::OffscreenShot::Picture picture{nullptr, SDL_FreeSurface};
};

}  // namespace sdltest
