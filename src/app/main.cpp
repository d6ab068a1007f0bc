// dressup: the desktop game, the headless scripted driver and the content check.
#include <clocale>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "app/ScriptDriver.h"
#include "platform/engine/Debug.h"

#ifdef DRESSUP_HAS_SDL
#include "backends/sdl/SdlApp.h"
#endif

int main(int argc, char** argv) {
  // Month names in the age gate follow the player's language.
  std::setlocale(LC_TIME, "");
  std::string error;
  const auto options = app::ParseCommandLine(argc, argv, error);
  if (!options) {
    std::cerr << "dressup: " << error << "\n" << app::Usage();
    return 2;
  }
  switch (options->mode) {
    case app::Options::Mode::Help:
      std::cout << app::Usage();
      return 0;
    case app::Options::Mode::CheckContent:
      return app::GameRuntime::CheckContent(*options);
    case app::Options::Mode::Headless:
#ifdef DRESSUP_HAS_SDL
      sdlbackend::InstallOffscreenShots();
#endif
      return app::ScriptDriver::Run(*options);
    case app::Options::Mode::Screenshot:
    case app::Options::Mode::Desktop:
#ifdef DRESSUP_HAS_SDL
      platform::Debug::SetEcho(true);
      return sdlbackend::Run(*options);
#else
      std::cerr << "dressup: this build has no desktop backend; use --headless\n";
      return 1;
#endif
  }
  return 1;
}
