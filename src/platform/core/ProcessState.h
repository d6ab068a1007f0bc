// The one central way to put every process-wide static back to its process-start value.
// Every engine facility and every behaviour class with statics registers a reset function here
// (behaviours do it through their registry declaration). Test fixtures call ResetAll() so the suite
// can run in any order in one process.
#pragma once
#include <functional>
#include <string>

namespace platform {

class ProcessState {
 public:
  // Facilities reset first; the game's statics (registered by the behaviour registry) after them, as a
  // game's reset may read a facility's default.
  enum class Order { Facility, Game };

  // Registers a reset function under a name (for diagnostics). Safe during static initialisation.
  static bool Register(const std::string& name, std::function<void()> reset, Order order = Order::Facility);
  // Runs every registered reset function, facilities first, then the game's statics.
  static void ResetAll();
};

}  // namespace platform
