/*
 * Searches a scene's JSON depth first for bindings of the load handler whose target is not a valid
 * scene index, and describes the first one it meets.
 */
#include "app/SceneTargets.h"

namespace app {
namespace {

// Only 'objects' and 'children' extend the path. Arrays and other keys pass it on unchanged, so a
// bad binding is reported under its nearest enclosing object, such as Canvas/Play; an object
// without a name shows as '?'.
std::string Walk(const nlohmann::json& node, const std::string& path, std::size_t sceneCount) {
  if (node.is_array()) {
    for (const auto& item : node)
      if (std::string problem = Walk(item, path, sceneCount); !problem.empty()) return problem;
    return "";
  }
  if (!node.is_object()) return "";
  auto method = node.find("method");
  if (method != node.end() && method->is_string() && *method == SceneTargets::kLoadHandler) {
    auto arg = node.find("arg");
    // The type is tested before the value is read, since get would throw on a string. With 3
    // scenes, 0 to 2 pass and 3 is refused.
    const bool inList = arg != node.end() && arg->is_number_integer() && arg->get<std::int64_t>() >= 0 &&
                        arg->get<std::int64_t>() < static_cast<std::int64_t>(sceneCount);
    if (!inList) {
      return "object \"" + path + "\": " + SceneTargets::kLoadHandler + " goes to " +
             (arg == node.end() ? std::string("no scene") : "scene " + arg->dump()) + ", which is not in the scene list (0 to " +
             std::to_string(sceneCount == 0 ? 0 : sceneCount - 1) + ")";
    }
  }
  for (const auto& [key, value] : node.items()) {
    std::string inner = path;
    if (key == "objects" || key == "children") {
      for (const auto& child : value) {
        const auto name = child.is_object() ? child.find("name") : child.end();
        const std::string childPath =
            (inner.empty() ? "" : inner + "/") + (name != child.end() && name->is_string() ? name->get<std::string>() : "?");
        if (std::string problem = Walk(child, childPath, sceneCount); !problem.empty()) return problem;
      }
      continue;
    }
    if (std::string problem = Walk(value, inner, sceneCount); !problem.empty()) return problem;
  }
  return "";
}

}  // namespace

std::string SceneTargets::Problem(const nlohmann::json& scene, std::size_t sceneCount) { return Walk(scene, "", sceneCount); }

}  // namespace app
