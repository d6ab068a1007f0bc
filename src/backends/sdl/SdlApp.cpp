// Entry points of the desktop backend: the windowed game, the one-picture run and the driver's shots.
#include "backends/sdl/SdlApp.h"

#include <SDL.h>

#include <iostream>
#include <memory>

#include "app/ScriptDriver.h"
#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/OffscreenShot.h"

namespace sdlbackend {
namespace {

constexpr const char* kOrg = "Tarnwell Studio";
constexpr const char* kApp = "DressUpStars";

}  // namespace

int Run(const app::Options& options) {
  app::Options o = options;
  if (o.dataDir.empty()) {
    char* pref = SDL_GetPrefPath(kOrg, kApp);
    if (!pref) {
      std::cerr << "dressup: no data folder for the game (" << SDL_GetError() << "); pass --data DIR\n";
      return 1;
    }
    o.dataDir = pref;
    SDL_free(pref);
  }
  DesktopSession session;
  return session.Run(o);
}

void InstallOffscreenShots() {
  app::ScriptDriver::SetShotFunction([](const std::string& file, std::string& error) {
    // Made on the first shot and kept, so every sprite is decoded once however many shots a script takes.
    static std::unique_ptr<OffscreenShot> shot;
    if (!shot) shot = OffscreenShot::Create(OffscreenShot::kDefaultWidth, OffscreenShot::kDefaultHeight, error);
    return shot && shot->Write(file, error);
  });
}

}  // namespace sdlbackend
