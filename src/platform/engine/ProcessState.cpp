/*
 * Collects reset functions in a list and runs them in registration order, then resets the statics
 * declared in the registry.
 */
#include "platform/engine/ProcessState.h"

#include <utility>
#include <vector>

#include "platform/engine/Registry.h"

namespace platform {
namespace {
std::vector<std::pair<std::string, std::function<void()>>>& Resets() {
  // Built on first use, so Register works from static initialisers in whatever order they run.
  static std::vector<std::pair<std::string, std::function<void()>>> resets;
  return resets;
}
}  // namespace

bool ProcessState::Register(const std::string& name, std::function<void()> reset) {
  Resets().emplace_back(name, std::move(reset));
  return true;
}

void ProcessState::ResetAll() {
  for (auto& [name, reset] : Resets()) reset();
  Registry::Get().ResetStatics();
}

}  // namespace platform
