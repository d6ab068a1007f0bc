// Base of everything that can sit on a GameObject. Components are owned by their object and die with
// it; other code holds plain pointers that the engine clears when the object is destroyed (see
// Engine::DestroyNow), or a ComponentRef where a pointer must outlive a possible destruction.
#pragma once
#include <memory>
#include <string>
#include <utility>

namespace platform {

class GameObject;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* Object() const { return object_; }
  // The registered type name ("Image", "LoadPodium"); empty for unregistered test doubles.
  const std::string& TypeName() const { return typeName_; }

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled) { enabled_ = enabled; }

  // UI graphics that catch pointer input (and so block what lies under them) say so here.
  virtual bool IsRaycastTarget() const { return false; }
  // Components that make their object's rect a window (a mask, a scroll view) say so here: while the
  // component is switched on, children are drawn and hit only inside that rect (GameObject::ClipsChildren).
  virtual bool ClipsChildren() const { return false; }

  // A token that expires when the component is destroyed; lets callbacks check liveness.
  std::weak_ptr<void> LifeToken() const { return token_; }
  // `f` made to do nothing once this component is destroyed: the way to listen to a control or an
  // event that may outlive it (a button on another object, an object kept across scene changes).
  //   button->onClick.AddListener(WhileAlive([this] { Next(); }));
  template <class F>
  auto WhileAlive(F f) const {
    return [alive = LifeToken(), f = std::move(f)](auto&&... args) {
      if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  friend class GameObject;
  friend class Registry;
  GameObject* object_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

// A pointer to a component that reads as null once the component is gone.
template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(T* c) : ptr_(c), token_(c ? c->LifeToken() : std::weak_ptr<void>{}) {}  // NOLINT
  T* Get() const { return token_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace platform
