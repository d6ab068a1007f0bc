/*
 * Collects sprites per purpose and gives a backend their file names, with a counter that tells it
 * when to read them again. WantScene only notes the scene; ResolveWaitingScene turns it into
 * sprites once DataArrival has its data. Generation and WantedFiles both try that first, so
 * polling them is enough to pick up an arrival. The per-class registrations live in maps of their
 * own, outside State.
 */
#include "platform/assets/PicturesAhead.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/assets/DataArrival.h"
#include "platform/core/ProcessState.h"

namespace platform {
namespace {

constexpr const char* kScenePurpose = "scene";

struct State {
  PicturesAhead::SceneSource source;
  std::map<std::string, std::vector<SpriteRef>> wanted;
  // A scene whose data has not arrived yet: its pictures are asked for once it has.
  std::string sceneWaiting;
  std::uint64_t generation = 0;
};
State& S() {
  static State s;
  return s;
}
// Registered by the classes at start-up: not part of the state a reset clears.
std::map<std::string, std::function<std::vector<SpriteRef>()>>& ShownByType() {
  // Built on first call, so a registration from another file's static initialiser finds the map
  // ready.
  static std::map<std::string, std::function<std::vector<SpriteRef>()>> byType;
  return byType;
}
struct ShownObject {
  std::string field;
  std::function<bool()> when;
};
std::map<std::string, ShownObject>& ShownObjectByType() {
  static std::map<std::string, ShownObject> byType;
  return byType;
}

const bool kRegistered = ProcessState::Register("PicturesAhead", [] { PicturesAhead::Reset(); });

void ResolveWaitingScene() {
  State& s = S();
  if (s.sceneWaiting.empty() || !DataArrival::ReadyFor(s.sceneWaiting)) return;
  // Emptied before Want runs, so a scene is resolved once and later polls do not raise the
  // generation again.
  const std::string scene = std::exchange(s.sceneWaiting, std::string());
  PicturesAhead::Want(kScenePurpose, s.source ? s.source(scene) : std::vector<SpriteRef>{});
}

}  // namespace

void PicturesAhead::SetSceneSource(SceneSource source) { S().source = std::move(source); }

bool PicturesAhead::AddShownBy(const std::string& type, std::function<std::vector<SpriteRef>()> sprites) {
  ShownByType()[type] = std::move(sprites);
  return true;
}

std::vector<SpriteRef> PicturesAhead::ShownBy(const std::string& type) {
  const auto it = ShownByType().find(type);
  return it == ShownByType().end() ? std::vector<SpriteRef>{} : it->second();
}

bool PicturesAhead::AddShowsObject(const std::string& type, const std::string& field, std::function<bool()> when) {
  ShownObjectByType()[type] = {field, std::move(when)};
  return true;
}

std::string PicturesAhead::ShownObjectField(const std::string& type) {
  const auto it = ShownObjectByType().find(type);
  return it == ShownObjectByType().end() ? std::string() : it->second.field;
}

bool PicturesAhead::ShowsObjectNow(const std::string& type) {
  const auto it = ShownObjectByType().find(type);
  // An entry without a condition counts as not showing; calling an empty std::function would
  // throw.
  return it != ShownObjectByType().end() && it->second.when && it->second.when();
}

void PicturesAhead::WantScene(const std::string& scene) {
  State& s = S();
  // Replaces a scene that is still waiting, so only the latest one asked for is resolved.
  s.sceneWaiting = scene;
  if (DataArrival::ReadyFor(scene)) {
    ResolveWaitingScene();
  } else if (s.wanted.erase(kScenePurpose)) {
    ++s.generation;  // the last screen's next pictures are no longer wanted
  }
}

void PicturesAhead::Want(const std::string& purpose, std::vector<SpriteRef> sprites) {
  // WantedFiles dereferences each sprite unchecked and relies on the nulls being dropped here.
  std::erase(sprites, nullptr);
  State& s = S();
  s.wanted[purpose] = std::move(sprites);
  ++s.generation;
}

std::uint64_t PicturesAhead::Generation() {
  ResolveWaitingScene();
  return S().generation;
}

std::vector<std::string> PicturesAhead::WantedFiles() {
  ResolveWaitingScene();
  std::vector<std::string> files;
  // The map runs by purpose name, so "album" files come before "scene" files; inside a purpose the
  // list's order holds.
  for (const auto& [purpose, sprites] : S().wanted)
    for (const SpriteRef& sprite : sprites)
      if (std::find(files.begin(), files.end(), sprite->file) == files.end()) files.push_back(sprite->file);
  return files;
}

void PicturesAhead::Reset() {
  // The generation goes on counting, so a backend that saw the old lists notices the change.
  const std::uint64_t generation = S().generation + 1;
  // The scene source goes too: until it is set again, a wanted scene resolves to an empty list.
  S() = State{};
  S().generation = generation;
}

}  // namespace platform
