// Entry points of the desktop backend: the windowed game, the one-picture run and the driver's shots.
#include "backends/sdl/SdlApp.h"

#include <SDL.h>

#include <iostream>
#include <memory>

#include "app/GameRuntime.h"
#include "app/ScriptDriver.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/OffscreenShot.h"
#include "platform/device/Application.h"
#include "platform/engine/Time.h"

namespace sdlbackend {
namespace {

constexpr const char* kOrg = "Tarnwell Studio";
constexpr const char* kApp = "DressUpStars";

// `dressup --screenshot FILE --after S`: the game runs S seconds of game time on the fixed-step
// clock (at least one frame), then its frame is drawn offscreen, as the window would show it.
int RunScreenshot(const app::Options& options) {
  std::string error;
  auto fail = [&](const std::string& message) {
    std::cerr << "dressup: " << message << "\n";
    app::GameRuntime::Shutdown();
    return 1;
  };
  if (!app::GameRuntime::Setup(options, error)) return fail(error);
  auto shot = OffscreenShot::Create(options.windowWidth, options.windowHeight, error);
  if (!shot) return fail(error);
  shot->Drawer().Texts().InstallAsMeasure();
  if (!app::GameRuntime::Boot(error)) return fail(error);
  const double end = platform::Time::Now() + options.screenshotAfter - 1e-9;
  do {
    platform::HeadlessBackend::Step();
  } while (platform::Time::Now() < end && !platform::Application::QuitRequested());
  const bool ok = shot->Write(options.screenshotFile, error);
  app::GameRuntime::Quit();
  if (!ok) return fail(error);
  app::GameRuntime::Shutdown();
  return 0;
}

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
  if (o.mode == app::Options::Mode::Screenshot) return RunScreenshot(o);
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
