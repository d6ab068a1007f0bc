// A loaded scene: its name, its index in the scene list, and its root objects. The special scene
// "DontDestroyOnLoad" holds the objects kept across scene changes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {

class Scene {
 public:
  Scene(std::string name, int index) : name_(std::move(name)), index_(index) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  GameObject* AddRoot(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> DetachRoot(GameObject* root);
  // A root by name, or a path whose first segment is a root's name.
  GameObject* Find(const std::string& nameOrPath) const;
  // True once the scene's objects have been brought to life (Awake...).
  bool Live() const { return live_; }
  // Engine only: the scene's objects are being brought to life.
  void MarkLive() { live_ = true; }

 private:
  friend class Engine;
  std::string name_;
  int index_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
