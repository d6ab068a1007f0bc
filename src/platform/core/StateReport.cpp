/*
 * Maps each key to a provider function, which Get calls afresh for every request.
 */
#include "platform/core/StateReport.h"

#include <map>

namespace platform {
namespace {
std::map<std::string, StateReport::Provider>& Providers() {
  static std::map<std::string, StateReport::Provider> providers;
  return providers;
}
}  // namespace

bool StateReport::Register(const std::string& key, Provider provider) {
  // A second registration under the same key replaces the first.
  Providers()[key] = std::move(provider);
  return true;
}

nlohmann::json StateReport::Get(const std::string& key) {
  auto it = Providers().find(key);
  // An empty provider counts as none, as calling it would throw.
  return it == Providers().end() || !it->second ? nlohmann::json(nullptr) : it->second();
}

}  // namespace platform
