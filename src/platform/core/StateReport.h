// Sections of the driver's state dump that belong to the game rather than the engine (the wardrobe
// records, the music player). The game registers a provider under the dump's key; the driver asks for
// it when it writes a dump. A key without a provider reports null.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class StateReport {
 public:
  using Provider = std::function<nlohmann::json()>;
  static bool Register(const std::string& key, Provider provider);
  static nlohmann::json Get(const std::string& key);
};

}  // namespace platform
