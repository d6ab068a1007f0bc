// Reads scene files. A scene file is JSON:
//   {"name": "Menu", "objects": [ <object>, ... ]}
//   <object> = {"name": "Play", "active": true,
//               "rect": {"anchorMin": [x,y], "anchorMax": [x,y], "pivot": [x,y], "pos": [x,y], "size": [w,h]},
//               or "position": [x,y]   (a plain transform),
//               "scale": [x,y],
//               "components": [{"type": "Image", "sprite": "Sprites/ui/play", ...}, ...],
//               "children": [ <object>, ... ]}
// Component fields are set by name as each class declares them. References hold object paths from
// the scene root; event fields hold handler bindings {"target": path, "method": "Class.Method",
// "arg": value}.
// Everything is validated; the first problem is reported as a SceneError naming the file, the object
// path and the field.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"

namespace platform {

class SceneLoader {
 public:
  struct Options {
    bool strictResources = false;  // a missing sprite or sound is an error (the content check)
  };

  static std::unique_ptr<Scene> LoadFile(const std::string& file, int index, const Options& options);
  static std::unique_ptr<Scene> LoadJson(const nlohmann::json& scene, const std::string& label, int index, const Options& options);
  // The scene list: <dir>/scenes.json holds {"scenes": ["Loading", "Menu", ...]}; scene k is <dir>/<name>.json.
  static std::vector<std::string> LoadSceneList(const std::string& dir);
  static std::string SceneFile(const std::string& dir, const std::string& name);
};

}  // namespace platform
