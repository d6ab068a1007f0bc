/*
 * Owns a scene's root objects and finds objects below them; AddRoot and DetachRoot keep a root's
 * scene_ link in step with its place in roots_.
 */
#include "platform/engine/Scene.h"

#include <algorithm>

namespace platform {

Scene::~Scene() = default;

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> root) {
  GameObject* raw = root.get();
  raw->parent_ = nullptr;
  raw->scene_ = this;
  roots_.push_back(std::move(root));
  return raw;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  owned->scene_ = nullptr;
  return owned;
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
  const std::size_t slash = nameOrPath.find('/');
  // Without a slash, npos makes this the whole string.
  const std::string first = nameOrPath.substr(0, slash);
  for (auto& r : roots_) {
    if (r->Name() != first) continue;
    if (slash == std::string::npos) return r.get();
    // A miss below this root moves on to the next, as AddRoot lets several roots share a name.
    if (GameObject* found = r->Find(nameOrPath.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace platform
