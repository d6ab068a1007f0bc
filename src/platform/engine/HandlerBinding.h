// A handler named "Class.Method", as a scene's event bindings and the driver's `call` name one: a
// handler that a registered class declares, or GameObject.SetActive. Both resolve and invoke handlers
// through this, so a name means the same thing in a scene file and in a script.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/Registry.h"

namespace platform {

class HandlerBinding {
 public:
  using Call = std::function<void(const HandlerArg&)>;

  // Looks "Class.Method" up in the registry; throws std::invalid_argument saying what is wrong.
  static HandlerBinding Find(const std::string& method);

  const std::string& Method() const { return method_; }
  const std::string& ClassName() const { return class_; }
  bool IsSetActive() const { return handler_ == nullptr; }
  // What the handler takes (SetActive: a bool).
  ArgKind Arg() const { return handler_ ? handler_->arg : ArgKind::Bool; }

  // The handler on `target`: its component of the class (throws std::invalid_argument when it has
  // none), or the object itself for SetActive. Objects live as long as their scene, and a call never
  // outlives the scene that made it; a call on a component that is gone does nothing.
  Call On(GameObject& target) const;
  // The handler on this very component, which must be of the class.
  Call On(Component& component) const;

 private:
  std::string method_, class_;
  const HandlerInfo* handler_ = nullptr;
};

}  // namespace platform
