// What one run of the game under a script left behind: its exit status and output, the dumps the
// script asked for and the dump written when it ended.
#pragma once
#include <string>
#include <vector>

#include "e2e/Dump.h"

namespace e2e {

struct Session {
  int status = -1;
  std::string out, err;
  std::vector<Dump> dumps;  // every "DUMP" line of the script, in order
  Dump last;                // the dump written when the script ended

  // For failure messages: how the run ended and what it printed.
  std::string Describe() const { return "exit status " + std::to_string(status) + "\nstderr:\n" + err + "\nstdout:\n" + out; }
  bool Printed(const std::string& line) const { return out.find(line + "\n") != std::string::npos; }
};

}  // namespace e2e
