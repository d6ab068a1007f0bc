// Fuzzes the scripted driver against the real game: each input is a script played from a fresh start
// of the game on the headless backend. A script may be nonsense; it must end in a script error that
// names its line, never in a crash or a hang of the game.
//
// Two kinds of line are left out because they do what they say rather than expose a fault: writing a
// dump or a picture to a file (the fuzzer would scatter files; `dump -` still runs, into nothing), and
// lines that would take the input past kMaxGameSeconds of game time in all (long but correct: a few
// hundred lines of "frames 240" or "wait 10" are minutes of play, and each would be reported as a hang).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "FuzzDataFolder.h"
#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "app/ScriptDriver.h"
#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"

namespace {

// Game time one input may play: the seeds, whole tours of the game, play about 25 s.
constexpr double kMaxGameSeconds = 60.0;

// Swallows everything the driver prints.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// True for lines the fuzzer should not run (see the top of the file). `played` is the game time the
// input's lines so far may take; a line run adds its own (every other command plays about a frame).
bool LeftOut(const std::string& line, double& played) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::string command, argument;
  in >> command >> argument;
  if (command == "shot") return true;
  if (command == "dump" && argument != "-") return true;
  const double frame = 1.0 / platform::Time::TargetFrameRate();
  double seconds = frame;
  char* end = nullptr;
  if (command == "frames") seconds = static_cast<double>(std::strtoll(argument.c_str(), &end, 10)) * frame;
  if (command == "wait") seconds = std::strtod(argument.c_str(), &end);
  // A NaN or a negative count is the driver's to refuse; it plays nothing. A wait plays whole frames.
  if (!(seconds > 0)) return false;
  if (command == "wait") seconds = std::max(seconds, frame);
  if (played + seconds > kMaxGameSeconds) return true;
  played += seconds;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzing::FuzzDataFolder folder;
  static NullBuffer nothing;
  static std::ostream out(&nothing);
  platform::ProcessState::ResetAll();
  folder.Empty();

  app::Options options;
  options.mode = app::Options::Mode::Headless;
  options.seed = 1;
  options.assetsDir = DRESSUP_FUZZ_ASSETS;
  options.dataDir = folder.Path();
  std::string error;
  if (!app::GameRuntime::Setup(options, error) || !app::GameRuntime::Boot(error)) {
    // The game itself cannot start: nothing a script could be blamed for, and every input would fail.
    std::fprintf(stderr, "the game does not start: %s\n", error.c_str());
    std::abort();
  }
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  int lineNumber = 0;
  double played = 0;
  try {
    for (std::string line; std::getline(script, line);) {
      ++lineNumber;
      if (LeftOut(line, played)) continue;
      if (!app::ScriptDriver::RunCommand(line, lineNumber, out)) break;
    }
  } catch (const app::ScriptError&) {
    // a script error, reported with its line: the right answer to a broken script
  }
  app::GameRuntime::Shutdown();
  platform::Debug::Clear();
  return 0;
}
