// The debug log: one free-text line per call. Every line is kept in memory (the driver's dump and the
// tests read them); the desktop build also echoes each line to stderr.
#pragma once
#include <string>
#include <vector>

namespace platform {

class Debug {
 public:
  static void Log(const std::string& line);
  // Lines logged since process start (or the last reset), in order.
  static const std::vector<std::string>& Lines();
  static void SetEcho(bool echoToStderr);
  static void Clear();
};

}  // namespace platform
