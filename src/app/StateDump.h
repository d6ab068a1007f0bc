// The driver's state dump: the whole observable state of the running game as one JSON object
// (the keys and shapes the scripted-driver contract lists).
#pragma once
#include <nlohmann/json.hpp>

namespace app {

nlohmann::json StateDump();

}  // namespace app
