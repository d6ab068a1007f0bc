/*
 * Keeps the log lines and the echo switch in function-local statics, created on first use, so
 * logging works during static initialisation too. The registered reset empties the lines but
 * leaves the echo setting alone.
 */
#include "platform/core/Debug.h"

#include <cstdio>

#include "platform/core/ProcessState.h"

namespace platform {
namespace {
std::vector<std::string>& Store() {
  static std::vector<std::string> lines;
  return lines;
}
bool& Echo() {
  static bool echo = false;
  return echo;
}
const bool kRegistered = ProcessState::Register("Debug", [] { Store().clear(); });
}  // namespace

void Debug::Log(const std::string& line) {
  Store().push_back(line);
  if (Echo()) std::fprintf(stderr, "%s\n", line.c_str());
}
const std::vector<std::string>& Debug::Lines() { return Store(); }
void Debug::SetEcho(bool echoToStderr) { Echo() = echoToStderr; }
void Debug::Clear() { Store().clear(); }

}  // namespace platform
