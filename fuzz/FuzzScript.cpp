// Fuzzes the scripted driver against the real game: each input is a script played from a fresh start
// of the game on the headless backend. A script may be nonsense; it must end in a script error that
// names its line, never in a crash or a hang of the game.
//
// Two kinds of line are left out because they do what they say rather than expose a fault: writing a
// dump or a picture to a file (the fuzzer would scatter files; `dump -` still runs, into nothing), and
// runs of more than kMaxFrames frames or kMaxWait seconds (long but correct).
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

namespace {

constexpr long long kMaxFrames = 240;
constexpr double kMaxWait = 10.0;

// Swallows everything the driver prints.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// True for lines the fuzzer should not run (see the top of the file).
bool LeftOut(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::string command, argument;
  in >> command >> argument;
  if (command == "shot") return true;
  if (command == "dump") return argument != "-";
  char* end = nullptr;
  if (command == "frames") return std::strtoll(argument.c_str(), &end, 10) > kMaxFrames;
  if (command == "wait") return std::strtod(argument.c_str(), &end) > kMaxWait;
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
  try {
    for (std::string line; std::getline(script, line);) {
      ++lineNumber;
      if (LeftOut(line)) continue;
      if (!app::ScriptDriver::RunCommand(line, lineNumber, out)) break;
    }
  } catch (const app::ScriptError&) {
    // a script error, reported with its line: the right answer to a broken script
  }
  app::GameRuntime::Shutdown();
  platform::Debug::Clear();
  return 0;
}
