// The scripted driver in the browser page, for the browser tests: window.dressup.command(line) hands
// one line to Command, which does the command's own work at once (ScriptDriver::Issue) and answers
// with what it printed. A command that plays frames (`frames N`, a tap, a key) or waits (`wait S`)
// is then played by the page's real animation frames: AfterFrame counts the frames off, or the real
// seconds for `wait`, and says when the command is done. One command at a time; the page queues them.
#pragma once
#include <string>

namespace app {

class PageDriver {
 public:
  PageDriver() = delete;

  // A JSON object: {"out": what the command printed, "pending": true while it still plays frames};
  // for a command the driver refused {"error": "script:1: ...", "out": ...}. `nowSeconds` is the
  // page's clock.
  static std::string Command(const std::string& line, double nowSeconds);
  // After each presented frame, on the page's clock: true when this frame ended the command that
  // was playing.
  static bool AfterFrame(double nowSeconds);
  // Forgets a command still playing (ProcessState::ResetAll does too).
  static void Reset();
};

}  // namespace app
