#include "app/ScenePictures.h"

#include <algorithm>
#include <functional>
#include <map>

#include "platform/assets/PicturesAhead.h"
#include "platform/assets/Resources.h"
#include "platform/core/JsonFile.h"
#include "platform/core/ProcessState.h"
#include "platform/engine/SceneLoader.h"

namespace app {
namespace {

// Sprites are the resource paths under this folder; any field of a component may name one.
constexpr const char* kSpriteFolder = "Sprites/";
// The behaviour of a screen's transition cover: its object starts inactive and shows on leaving.
constexpr const char* kTransitionCover = "Tranzition";

void Strings(const nlohmann::json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    if (s.rfind(kSpriteFolder, 0) == 0 && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  } else if (value.is_array() || value.is_object()) {
    for (const auto& v : value) Strings(v, out);
  }
}

bool HasType(const nlohmann::json& object, const char* type) {
  const auto components = object.find("components");
  if (components == object.end() || !components->is_array()) return false;
  return std::any_of(components->begin(), components->end(),
                     [&](const nlohmann::json& c) { return c.is_object() && c.value("type", std::string()) == type; });
}

}  // namespace

std::vector<std::string> ScenePictures::Named(const nlohmann::json& scene, std::vector<std::string>* types) {
  // The transition cover's first: every screen's is the same picture, which the transition now
  // beginning shows a few frames in.
  std::vector<std::string> paths, cover;
  // `active`: the object and its parents start active; `inCover`: it is (in) the transition cover.
  std::function<void(const nlohmann::json&, bool, bool)> walk = [&](const nlohmann::json& object, bool active, bool inCover) {
    if (!object.is_object()) return;
    active = active && object.value("active", true);
    inCover = inCover || HasType(object, kTransitionCover);
    if (!active && !inCover) return;
    if (const auto components = object.find("components"); components != object.end() && components->is_array())
      for (const auto& c : *components) {
        if (!c.is_object() || !c.value("enabled", true)) continue;
        Strings(c, active ? paths : cover);
        const std::string type = c.value("type", std::string());
        if (types && active && std::find(types->begin(), types->end(), type) == types->end()) types->push_back(type);
      }
    if (const auto children = object.find("children"); children != object.end() && children->is_array())
      for (const auto& child : *children) walk(child, active, inCover);
  };
  if (const auto objects = scene.find("objects"); scene.is_object() && objects != scene.end() && objects->is_array())
    for (const auto& object : *objects) walk(object, true, false);
  for (const std::string& path : paths)
    if (std::find(cover.begin(), cover.end(), path) == cover.end()) cover.push_back(path);
  return cover;
}

std::vector<platform::SpriteRef> ScenePictures::Of(const std::string& file) {
  // A scene file is read once: it is asked for on the frame a transition begins.
  struct Read {
    std::vector<std::string> paths, types;
  };
  static std::map<std::string, Read> read;
  static const bool kReset = platform::ProcessState::Register("ScenePictures", [] { read.clear(); });
  (void)kReset;
  auto it = read.find(file);
  if (it == read.end()) {
    const platform::JsonFile::Result scene = platform::JsonFile::Read(file);
    if (scene.outcome != platform::JsonFile::Outcome::Parsed) return {};
    Read r;
    r.paths = Named(scene.value, &r.types);
    it = read.emplace(file, std::move(r)).first;
  }
  const auto& [paths, types] = it->second;
  std::vector<platform::SpriteRef> sprites;
  for (const std::string& path : paths)
    if (platform::SpriteRef sprite = platform::Resources::LoadSprite(path)) sprites.push_back(std::move(sprite));
  for (const std::string& type : types)
    for (platform::SpriteRef& sprite : platform::PicturesAhead::ShownBy(type)) sprites.push_back(std::move(sprite));
  return sprites;
}

void ScenePictures::Install(const std::string& scenesDir) {
  platform::PicturesAhead::SetSceneSource(
      [scenesDir](const std::string& scene) { return Of(platform::SceneLoader::SceneFile(scenesDir, scene)); });
}

}  // namespace app
