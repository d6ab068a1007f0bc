#include "app/DesktopProgram.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/GameRuntime.h"
#include "app/ScriptDriver.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/assets/Resources.h"
#include "platform/backend/FrameStep.h"
#include "platform/backend/WindowConfig.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/engine/Screen.h"
#include "platform/i18n/Language.h"

#ifdef DRESSUP_HAS_SDL
#include "backends/sdl/SdlBackend.h"
#endif

namespace app {

#ifdef DRESSUP_HAS_SDL
namespace {

constexpr const char* kOrganisation = "Tarnwell Studio";
constexpr const char* kGame = "DressUpStars";
// The application icon at the size window managers show best; the launcher's come from the icon theme.
constexpr const char* kWindowIcon = "Icons/dressup-stars-64.png";

int Fail(const std::string& message) {
  std::cerr << "dressup: " << message << "\n";
  GameRuntime::Shutdown();
  return 1;
}

// At least one frame, then until `seconds` of game time have passed or the game quits.
void RunFixedFor(platform::Backend& backend, double seconds) {
  const double end = platform::Time::Now() + seconds - 1e-9;
  while (platform::FrameStep::Frame(backend) && platform::Time::Now() < end) {
  }
}

}  // namespace

int DesktopProgram::Run(const Options& options) {
  platform::Debug::SetEcho(true);
  Options o = options;
  std::string error;
  if (o.dataDir.empty()) {
    o.dataDir = sdlbackend::SdlBackend::DataFolder(kOrganisation, kGame, error);
    if (o.dataDir.empty()) {
      std::cerr << "dressup: no data folder for the game (" << error << "); pass --data DIR\n";
      return 1;
    }
  }
  // The environment's locale variables first, in their usual order (SDL reads only LANG and LANGUAGE,
  // LANG first); then what SDL knows of the system, which on other desktops is all there is.
  std::vector<std::string> preferred = platform::Language::FromEnvironment([](const char* name) { return std::getenv(name); });
  for (std::string& locale : sdlbackend::SdlBackend::PreferredLanguages()) preferred.push_back(std::move(locale));
  platform::Language::SetPreferred(std::move(preferred));
  if (!GameRuntime::Setup(o, error)) return Fail(error);
  platform::WindowConfig config;
  config.width = o.windowWidth;
  config.height = o.windowHeight;
  config.fullscreen = o.fullscreen;
  config.iconFile = platform::Resources::Root() + "/" + kWindowIcon;
  const bool picture = o.mode == Options::Mode::Screenshot;
  // A picture shows the screen it is asked for (--screen), else one of the window's size; the game
  // is laid out for the picture's shape either way.
  if (picture && o.screenGiven) {
    config.width = o.screenWidth;
    config.height = o.screenHeight;
  }
  if (picture) {
    platform::Screen::Resize(config.width, config.height);
    platform::adsdk::MobileAds::Network().SetScreenSizePx(config.width, config.height);
  }
  // Made before the first scene loads: the window shows its backdrop meanwhile, and the scene's
  // sounds and text find the backend in place.
  std::unique_ptr<sdlbackend::SdlBackend> backend =
      picture ? sdlbackend::SdlBackend::OpenOffscreen(config, error) : sdlbackend::SdlBackend::OpenWindow(config, error);
  if (!backend) return Fail(error);
  if (!GameRuntime::Boot(error)) return Fail(error);

  int status = 0;
  try {
    if (!picture) {
      platform::FrameStep::Loop(*backend);
    } else {
      RunFixedFor(*backend, o.screenshotAfter);
      if (!backend->WritePicture(o.screenshotFile, error)) throw std::runtime_error(error);
    }
  } catch (const std::exception& e) {
    std::cerr << "dressup: " << e.what() << "\n";
    status = 1;
  }
  // However the session ended, the game hears that it quits and the preference store is flushed.
  GameRuntime::Quit();
  GameRuntime::Shutdown();
  return status;
}

void DesktopProgram::InstallShots() {
  ScriptDriver::SetShotFunction([](const std::string& file, std::string& error) {
    // Made on the first shot and kept, so every sprite is decoded once however many shots a script
    // takes. The text is measured with the game's fonts from the start of the run (below), so a
    // script runs the same with or without shots.
    static std::unique_ptr<sdlbackend::SdlBackend> shots;
    if (!shots) {
      // The picture is the screen the run plays on (--screen), pixel for pixel.
      platform::WindowConfig config;
      config.width = platform::Screen::Width();
      config.height = platform::Screen::Height();
      config.measureText = false;
      shots = sdlbackend::SdlBackend::OpenOffscreen(config, error);
    }
    return shots && shots->WritePicture(file, error);
  });
  sdlbackend::SdlBackend::InstallFontMeasure();
}

std::string DesktopProgram::ProgramFolder() { return sdlbackend::SdlBackend::ProgramFolder(); }

#else

int DesktopProgram::Run(const Options&) {
  std::cerr << "dressup: this build has no desktop backend; use --headless\n";
  return 1;
}

void DesktopProgram::InstallShots() {}

std::string DesktopProgram::ProgramFolder() { return ""; }

#endif

}  // namespace app
