/*
 * Works out from a scene file's JSON which sprites its screen shows at the start, and loads them
 * when the scene source is asked. Install gives PicturesAhead a function that turns a scene name
 * into a file and calls Of. Of keeps the names that Named and ShownObjects find in each parsed
 * file, but loads the sprites and asks PicturesAhead about the behaviours anew on each call, so
 * those answers follow the current state. The result lists the transition cover first, then the
 * active objects, then what behaviours add.
 */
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

// Searches arrays and objects to any depth, so a sprite named inside a nested list is found too.
// The path has to start with the folder: Sprites/a counts, UI/Sprites/a does not. A repeated path
// keeps its first place.
void Strings(const nlohmann::json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    if (s.rfind(kSpriteFolder, 0) == 0 && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  } else if (value.is_array() || value.is_object()) {
    for (const auto& v : value) Strings(v, out);
  }
}

// A disabled component still counts here, unlike in the walks below, which skip it.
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
    // Both flags are passed by value, so a child inherits them but cannot change them for its
    // siblings. An object marked active under an inactive parent comes out inactive.
    active = active && object.value("active", true);
    inCover = inCover || HasType(object, kTransitionCover);
    // An inactive branch is dropped whole, except in the cover, which starts inactive and would
    // otherwise never be reached.
    if (!active && !inCover) return;
    if (const auto components = object.find("components"); components != object.end() && components->is_array())
      for (const auto& c : *components) {
        if (!c.is_object() || !c.value("enabled", true)) continue;
        // Cover pictures go to the front list only while the cover is inactive; one that starts
        // active is listed with the rest of the screen.
        Strings(c, active ? paths : cover);
        const std::string type = c.value("type", std::string());
        // Classes are reported from active objects only, so an inactive cover adds pictures but no
        // behaviours.
        if (types && active && std::find(types->begin(), types->end(), type) == types->end()) types->push_back(type);
      }
    if (const auto children = object.find("children"); children != object.end() && children->is_array())
      for (const auto& child : *children) walk(child, active, inCover);
  };
  if (const auto objects = scene.find("objects"); scene.is_object() && objects != scene.end() && objects->is_array())
    for (const auto& object : *objects) walk(object, true, false);
  // Appends what the cover does not already name: cover a, b and screen b, c give a, b, c.
  for (const std::string& path : paths)
    if (std::find(cover.begin(), cover.end(), path) == cover.end()) cover.push_back(path);
  return cover;
}

std::vector<std::pair<std::string, std::vector<std::string>>> ScenePictures::ShownObjects(const nlohmann::json& scene) {
  // Every object by its path of names ("Canvas/Background/AgeGate"), as the scene's fields name them.
  std::map<std::string, const nlohmann::json*> byPath;
  std::vector<std::pair<std::string, std::string>> shown;  // a class and the path its field names
  std::function<void(const nlohmann::json&, const std::string&, bool)> index = [&](const nlohmann::json& object, const std::string& parent,
                                                                                   bool active) {
    if (!object.is_object()) return;
    const std::string path = (parent.empty() ? "" : parent + "/") + object.value("name", std::string());
    // Inactive objects are indexed as well, since a behaviour may name one that it switches on
    // later. If two objects share a path, the first in the file is kept. The pointers refer to the
    // scene and are used only within this call.
    byPath.emplace(path, &object);
    active = active && object.value("active", true);
    if (const auto components = object.find("components"); active && components != object.end() && components->is_array())
      for (const auto& c : *components) {
        if (!c.is_object() || !c.value("enabled", true)) continue;
        const std::string type = c.value("type", std::string());
        const std::string field = platform::PicturesAhead::ShownObjectField(type);
        // An empty field name means the class shows no object, so the component is passed over.
        if (const auto named = c.find(field); !field.empty() && named != c.end() && named->is_string())
          shown.emplace_back(type, named->get<std::string>());
      }
    if (const auto children = object.find("children"); children != object.end() && children->is_array())
      for (const auto& child : *children) index(child, path, active);
  };
  if (const auto objects = scene.find("objects"); scene.is_object() && objects != scene.end() && objects->is_array())
    for (const auto& object : *objects) index(object, "", true);
  std::vector<std::pair<std::string, std::vector<std::string>>> out;
  // The paths are looked up only after the whole scene is indexed, because a field may name an
  // object that comes later in the file. A path that matches nothing is skipped without an error.
  for (const auto& [type, path] : shown) {
    const auto it = byPath.find(path);
    if (it == byPath.end()) continue;
    std::vector<std::string> paths;
    // The object itself whatever its flag (the behaviour shows it), what it holds as the file has it.
    std::function<void(const nlohmann::json&, bool)> walk = [&](const nlohmann::json& object, bool top) {
      if (!object.is_object() || (!top && !object.value("active", true))) return;
      if (const auto components = object.find("components"); components != object.end() && components->is_array())
        for (const auto& c : *components)
          if (c.is_object() && c.value("enabled", true)) Strings(c, paths);
      if (const auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children) walk(child, false);
    };
    walk(*it->second, true);
    // An entry is added even when no sprite was found, and a class used by several components gets
    // one entry for each.
    out.emplace_back(type, std::move(paths));
  }
  return out;
}

std::vector<platform::SpriteRef> ScenePictures::Of(const std::string& file) {
  // A scene file is read once: it is asked for on the frame a transition begins.
  struct Read {
    std::vector<std::string> paths, types;
    std::vector<std::pair<std::string, std::vector<std::string>>> shown;
  };
  // Lives until the process state is reset, so a scene file changed on disk in between is not read
  // again.
  static std::map<std::string, Read> read;
  static const bool kReset = platform::ProcessState::Register("ScenePictures", [] { read.clear(); });
  (void)kReset;
  auto it = read.find(file);
  if (it == read.end()) {
    const platform::JsonFile::Result scene = platform::JsonFile::Read(file);
    // A failed read is not remembered: the caller gets no sprites this time, and the next request
    // tries the file again.
    if (scene.outcome != platform::JsonFile::Outcome::Parsed) return {};
    Read r;
    r.paths = Named(scene.value, &r.types);
    r.shown = ShownObjects(scene.value);
    it = read.emplace(file, std::move(r)).first;
  }
  const auto& [paths, types, shown] = it->second;
  std::vector<platform::SpriteRef> sprites;
  // A path whose sprite does not load is left out, so the result can be shorter than the list of
  // names.
  for (const std::string& path : paths)
    if (platform::SpriteRef sprite = platform::Resources::LoadSprite(path)) sprites.push_back(std::move(sprite));
  // Whether the behaviour shows its object is asked on each call and not kept with the names, as
  // the answer may differ between visits. Paths the screen already lists are not loaded a second
  // time here.
  for (const auto& [type, objectPaths] : shown)
    if (platform::PicturesAhead::ShowsObjectNow(type))
      for (const std::string& path : objectPaths)
        if (std::find(paths.begin(), paths.end(), path) == paths.end())
          if (platform::SpriteRef sprite = platform::Resources::LoadSprite(path)) sprites.push_back(std::move(sprite));
  for (const std::string& type : types)
    for (platform::SpriteRef& sprite : platform::PicturesAhead::ShownBy(type)) sprites.push_back(std::move(sprite));
  return sprites;
}

void ScenePictures::Install(const std::string& scenesDir) {
  // The function holds its own copy of the folder, because it is called after Install has returned
  // and the caller's string may be gone.
  platform::PicturesAhead::SetSceneSource(
      [scenesDir](const std::string& scene) { return Of(platform::SceneLoader::SceneFile(scenesDir, scene)); });
}

}  // namespace app
