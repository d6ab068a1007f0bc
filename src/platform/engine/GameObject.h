// A node of the scene tree: a name, an active flag, a parent, ordered children, a transform (local
// position and scale, and optionally a RectTransform for UI layout) and components.
// Changing the tree from behaviour code is always legal; the engine defers what must be deferred.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace platform {

class Scene;
class RectTransform;

class GameObject {
 public:
  explicit GameObject(std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  // It and all its parents are active.
  bool ActiveInHierarchy() const;
  // Activation runs Awake/OnEnable or OnDisable on the affected behaviours at once.
  void SetActive(bool active);
  // Scheduled for destruction, itself or through a parent: it takes no more updates or input.
  bool IsDestroyed() const;
  // Its layout rect is a window for its children, which are drawn and hit only inside it: a switched-on
  // component of it clips (a mask, a scroll view). Drawing and hit testing both ask here.
  bool ClipsChildren() const;

  GameObject* Parent() const { return parent_; }
  Scene* OwnerScene() const;
  std::size_t ChildCount() const { return children_.size(); }
  // Child by index; throws std::out_of_range with a clear message when there is none.
  GameObject* Child(std::size_t index) const;
  GameObject* ChildOrNull(std::size_t index) const;
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  // Direct child by name, or a path "a/b/c" below this object; nullptr when absent.
  GameObject* Find(const std::string& nameOrPath) const;
  // Path from the scene root ("Canvas/Background/MenuClose").
  std::string Path() const;

  // Creates a child at the end of the child list. It becomes live (Awake...) at once if this object is
  // active in a loaded scene and the child is active.
  GameObject* CreateChild(const std::string& name);
  GameObject* AddChild(std::unique_ptr<GameObject> child);
  // Moves this object under another parent (nullptr: a root of its scene).
  void SetParent(GameObject* parent);
  std::size_t SiblingIndex() const;

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c), typeid(T));
    return raw;
  }
  Component* AttachComponent(std::unique_ptr<Component> c, std::type_index type);
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  Component* GetComponentByType(const std::string& typeName) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Transform. Positions are in the reference canvas's units (1080 x 1920, y up).
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  Vector3 WorldPosition() const;
  void SetWorldPosition(Vector3 p);
  // Product of the scales up the tree.
  Vector2 WorldScale() const;
  RectTransform* Rect() const { return rect_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class SceneManager;

  std::string name_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots; children ask their root
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vector3 localPosition_{};
  Vector3 localScale_{1, 1, 1};
  RectTransform* rect_ = nullptr;
};

// Shows or hides (SetActive) an object that a scene may have left out: null changes nothing. The
// second form takes the object a component (a button, an image) sits on.
void SetShown(GameObject* object, bool shown);
void SetShown(const Component* component, bool shown);

}  // namespace platform
