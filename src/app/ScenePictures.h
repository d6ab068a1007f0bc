// What a screen shows when it is entered, known before it is built, so its pictures can be decoded
// while the splash or the transition to it plays: every sprite its scene file names on the objects
// that start active, the pictures of its transition cover (which shows whenever the player leaves it),
// and what its behaviours say they will show (platform::PicturesAhead::ShownBy: the girl in her
// current looks).
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"

namespace app {

class ScenePictures {
 public:
  // The resource paths a parsed scene file names, as above, each once, the transition cover's first
  // (it shows a few frames into the transition); `types` gets the classes of
  // the components on the objects that start active.
  static std::vector<std::string> Named(const nlohmann::json& scene, std::vector<std::string>* types = nullptr);
  // For each behaviour on the objects that start active that shows an inactive object on entering
  // (platform::PicturesAhead::AddShowsObject), its class and the resource paths that object and
  // what it holds name (its parts that start inactive left out), each once.
  static std::vector<std::pair<std::string, std::vector<std::string>>> ShownObjects(const nlohmann::json& scene);
  // The sprites of the scene file `file` (none when it cannot be read), with its behaviours'.
  static std::vector<platform::SpriteRef> Of(const std::string& file);
  // Makes these the pictures platform::PicturesAhead asks for when a screen of `scenesDir` comes next.
  static void Install(const std::string& scenesDir);
};

}  // namespace app
