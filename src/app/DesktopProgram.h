// The program on the desktop backend: the game in a window, the one-picture run (--screenshot) and
// the pictures a driver script takes with `shot FILE`. In a build without the SDL backend the window
// and the picture are refused with a message, and scripts cannot take shots.
#pragma once
#include <string>

#include "app/CommandLine.h"

namespace app {

class DesktopProgram {
 public:
  DesktopProgram() = delete;

  // The window until the game quits or the player closes it, or for --screenshot FILE the game on
  // the fixed-step clock for --after seconds and then one offscreen picture. Returns the exit status.
  static int Run(const Options& options);
  // Lets the driver's `shot FILE` draw the current frame offscreen.
  static void InstallShots();
  // The folder the program was started from, with a trailing separator; empty when unknown.
  static std::string ProgramFolder();
};

}  // namespace app
