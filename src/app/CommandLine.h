// The dressup command line. Every mode shares the set-up options; a bad command line gets the usage
// text and exit status 2.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace app {

struct Options {
  enum class Mode { Desktop, Headless, CheckContent, Screenshot, Help, Version } mode = Mode::Desktop;
  std::string script;     // headless: file or "-"; empty runs 10 s of game time
  std::string dataDir;    // empty: desktop pref path, or a temporary folder when headless
  std::string assetsDir;  // empty: beside the executable, else the build tree's
  std::string dumpFile;
  std::string picturesDir;  // where kept cover pictures go; headless default: <data>/Pictures
  std::string screenshotFile;
  double screenshotAfter = 3.0;
  // The seed of the game's random numbers; none: a fresh one from the system's entropy.
  std::optional<std::uint32_t> seed;
  std::optional<std::string> date;      // YYYY-MM-DDTHH:MM:SS
  std::optional<std::string> language;  // --lang: the language for this run, over every other choice
  int screenWidth = 1080, screenHeight = 1920;
  bool screenGiven = false;  // --screen was on the command line
  std::optional<platform::Rect> safeArea;
  int windowWidth = 540, windowHeight = 960;
  bool fullscreen = false;  // desktop: the window covers the screen
  // Not from the command line: the folder the program was started from (with a trailing separator),
  // which main() asks the desktop backend for; empty when unknown (the browser, a test).
  std::string programFolder;
};

// Parses argv; on error returns nullopt and sets `error` to a one-line reason.
std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error);
// The usage text, with the program named as it was started (the installed game is dressup-stars).
std::string Usage(const std::string& program = "dressup");
// The name the program was started by: the last part of argv[0], or "dressup" when there is none.
std::string ProgramName(int argc, char** argv);
// A number written in full that is finite ("inf", "nan" and what overflows a double are refused).
std::optional<double> ParseFiniteNumber(const std::string& text);
// The longest game time a run may be asked to play at once (a script's wait, --after).
constexpr double kMaxRunSeconds = 3600;

}  // namespace app
