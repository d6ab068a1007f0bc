/*
 * Keeps a list of named reset functions that Register fills and ResetAll walks once per Order.
 */
#include "platform/core/ProcessState.h"

#include <utility>
#include <vector>

namespace platform {
namespace {
struct Entry {
  std::string name;
  std::function<void()> reset;
  ProcessState::Order order;
};

// Built on first use, so a static initialiser in another source file can register before this
// file's own statics exist.
std::vector<Entry>& Resets() {
  static std::vector<Entry> resets;
  return resets;
}
}  // namespace

bool ProcessState::Register(const std::string& name, std::function<void()> reset, Order order) {
  Resets().push_back(Entry{name, std::move(reset), order});
  return true;
}

void ProcessState::ResetAll() {
  for (const Order order : {Order::Facility, Order::Game})
    for (const Entry& entry : Resets())
      if (entry.order == order) entry.reset();
}

}  // namespace platform
