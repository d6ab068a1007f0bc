// The scene operations the game's behaviours use, and the object lookups by name, path and class.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace platform {

class SceneManager {
 public:
  // Background load by index: the new scene replaces all loaded ones at step 6 of a later frame,
  // then onDone runs (it must not depend on the old scene's objects).
  static void LoadSceneAsync(int index, std::function<void()> onDone) { Engine::LoadSceneAsync(index, std::move(onDone)); }
  // Load by name, replacing the loaded scenes at the end of the current frame.
  static void LoadScene(const std::string& name) { Engine::LoadScene(name); }
  static Scene* ActiveScene() { return Engine::ActiveScene(); }

  // An active object by name (anywhere in the loaded scenes) or by path from a scene root.
  static GameObject* Find(const std::string& nameOrPath);
  // The first active, enabled behaviour of the class in the loaded scenes (scene order, depth first).
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    Engine::ForEachObject([&](GameObject& o) {
      if (found || o.IsDestroyed()) return;
      if (!includeInactive && !o.ActiveInHierarchy()) return;
      if (auto* t = o.GetComponent<T>()) found = t;
    });
    return found;
  }
};

}  // namespace platform
