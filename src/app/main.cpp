// dressup: the desktop game, the headless scripted driver and the content check; in a browser page,
// the web game.
#include <iostream>

#include "app/CommandLine.h"
#include "app/DesktopProgram.h"
#include "app/GameRuntime.h"
#include "app/ScriptDriver.h"
#include "app/WebProgram.h"
#include "platform/device/Application.h"

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
  // In a browser page there is no command line: the page is the program's whole setting.
  (void)argc;
  (void)argv;
  return app::WebProgram::Run();
#endif
  const std::string program = app::ProgramName(argc, argv);
  std::string error;
  auto options = app::ParseCommandLine(argc, argv, error);
  if (!options) {
    std::cerr << program << ": " << error << "\n" << app::Usage(program);
    return 2;
  }
  options->programFolder = app::DesktopProgram::ProgramFolder();
  switch (options->mode) {
    case app::Options::Mode::Help: std::cout << app::Usage(program); return 0;
    case app::Options::Mode::Version: std::cout << "Dress Up Stars " << platform::Application::Version() << "\n"; return 0;
    case app::Options::Mode::CheckContent: return app::GameRuntime::CheckContent(*options);
    case app::Options::Mode::Headless: app::DesktopProgram::InstallShots(); return app::ScriptDriver::Run(*options);
    case app::Options::Mode::Screenshot:
    case app::Options::Mode::Desktop: return app::DesktopProgram::Run(*options);
  }
  return 1;
}
