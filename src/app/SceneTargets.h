// The content check's look at where a scene's buttons lead: every binding of the transition's
// LoadNextScene must name a scene that is in the scene list, or the button would start a transition
// that never ends.
#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace app {

class SceneTargets {
 public:
  SceneTargets() = delete;

  // The handler whose argument is an index in the scene list.
  static constexpr const char* kLoadHandler = "Tranzition.LoadNextScene";

  // "" when every such binding in the scene file's JSON has an integer argument from 0 to
  // sceneCount - 1; else what is wrong, naming the object's path.
  static std::string Problem(const nlohmann::json& scene, std::size_t sceneCount);
};

}  // namespace app
