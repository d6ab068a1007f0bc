// Sets the game up on either backend: where the assets and the data live, the seed, the device date and
// screen, the preference store, and the scene list that the engine loads from the scene files.
#pragma once
#include <cstdint>
#include <string>

#include "app/CommandLine.h"

namespace platform::adsdk {
class AdNetwork;
}

namespace app {

class GameRuntime {
 public:
  // Returns false with a message when the game cannot start (no assets, unusable data folder).
  // A headless run without --data gets a fresh temporary folder, removed by Shutdown.
  static bool Setup(const Options& options, std::string& error);
  // Boots scene 0 of the scene list.
  static bool Boot(std::string& error);
  // The quit notification: every active behaviour hears it, then the preference store is flushed.
  static void Quit();
  static void Shutdown();

  // The seed of the game's random numbers chosen by the last Setup.
  static std::uint32_t Seed();

  // --assets DIR, else the first folder with the game's content of: the program's own assets folder
  // (a build tree), the install location relative to the program (both from options.programFolder,
  // which the caller gives), the build tree it was built in.
  static std::string AssetsDir(const Options& options);
  // The ad network the program runs with. Setup installs it for the ads SDK and the frame step;
  // the driver's `ads` controls and the state dump talk to it here.
  static platform::adsdk::AdNetwork& Ads();
  static std::string ScenesDir();

  // Validates every scene of the scene list; prints the first problem and returns 1, or 0.
  static int CheckContent(const Options& options);
};

}  // namespace app
