// The scripted driver: plays a script of player, device and ad-network actions against the real game
// on the headless backend, and writes state dumps. Each command runs as soon as its line is read, so
// a harness can talk to the game through standard input.
#pragma once
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/CommandLine.h"

namespace platform {
class GameObject;
}

namespace app {

// A problem in the script itself: reported as "script:LINE: message", exit status 2.
struct ScriptError {
  int line;
  std::string message;
};

class ScriptDriver {
 public:
  // The longest script line read; a longer one (a file that is no script) is a script error.
  static constexpr std::size_t kMaxScriptLine = 1u << 20;
  // Renders the current frame to a PNG; installed by a build with the SDL backend.
  using ShotFunction = std::function<bool(const std::string& file, std::string& error)>;
  static void SetShotFunction(ShotFunction fn);

  // Runs the whole headless session described by the options; returns the exit status.
  static int Run(const Options& options);

  // Runs the commands read from `in`; throws ScriptError. Returns false when the game quit.
  static bool RunScript(std::istream& in, std::ostream& out);
  // What a command leaves to be played once its own work is done: frames of the game, then seconds of
  // game time (or, for `quit`, nothing more at all).
  struct Advance {
    long long frames = 0;
    double seconds = 0;
    bool quit = false;
  };
  // One command line's own work (its input queued, its dump written, its settings changed) without
  // playing any frame; throws ScriptError with `lineNumber`. A host with a clock of its own (the
  // browser page) plays the frames itself and counts them off.
  static Advance Issue(const std::string& line, int lineNumber, std::ostream& out);
  // One command line (without comments) played to its end on the headless clock; throws ScriptError
  // with `lineNumber`. Returns false when the game quit.
  static bool RunCommand(const std::string& line, int lineNumber, std::ostream& out);
  // Why a finger cannot tap the object now (the reason `tap` prints when it ignores one), or "".
  static std::string TapRefusal(platform::GameObject* target);
  // Writes a dump to a file, or to `out` for "-".
  static void WriteDump(const std::string& file, std::ostream& out);
};

}  // namespace app
