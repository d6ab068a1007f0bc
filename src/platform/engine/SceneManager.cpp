/*
 * Looks objects up by path or by name across the loaded scenes, passing over inactive and
 * destroyed ones.
 */
#include "platform/engine/SceneManager.h"

namespace platform {

GameObject* SceneManager::Find(const std::string& nameOrPath) {
  GameObject* found = nullptr;
  if (nameOrPath.find('/') != std::string::npos) {
    for (Scene* s : Engine::LoadedScenes()) {
      GameObject* o = s->Find(nameOrPath);
      if (o && o->ActiveInHierarchy() && !o->IsDestroyed()) return o;
    }
    return nullptr;
  }
  Engine::ForEachObject([&](GameObject& o) {
    // The callback returns nothing that could end the walk, so !found keeps the first match.
    if (!found && o.Name() == nameOrPath && o.ActiveInHierarchy() && !o.IsDestroyed()) found = &o;
  });
  return found;
}

}  // namespace platform
