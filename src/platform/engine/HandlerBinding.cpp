/*
 * Turns a "Class.Method" name into something callable in two steps: Find resolves the name against
 * the registry and throws if it is wrong, then On ties the result to one object or component. A
 * null handler_ marks the SetActive case, which has no registry entry.
 */
#include "platform/engine/HandlerBinding.h"

#include <memory>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/Echo.h"
#include "platform/engine/GameObject.h"

namespace platform {

HandlerBinding HandlerBinding::Find(const std::string& method) {
  const std::size_t dot = method.find('.');
  if (dot == std::string::npos) throw std::invalid_argument("method " + Echo::Quoted(method) + " must be \"Class.Method\"");
  HandlerBinding b;
  b.method_ = method;
  b.class_ = method.substr(0, dot);
  const std::string name = method.substr(dot + 1);
  if (b.class_ == "GameObject") {
    if (name != "SetActive") throw std::invalid_argument("GameObject offers only SetActive(bool)");
    // Leaving handler_ null is what makes IsSetActive true.
    return b;
  }
  const TypeInfo* type = Registry::Get().Find(b.class_);
  if (!type) throw std::invalid_argument("unknown class " + Echo::Quoted(b.class_));
  b.handler_ = type->FindHandler(name);
  if (!b.handler_) throw std::invalid_argument(Echo::Quoted(b.class_) + " has no handler " + Echo::Quoted(name));
  return b;
}

HandlerBinding::Call HandlerBinding::On(GameObject& target) const {
  if (IsSetActive()) {
    GameObject* object = &target;
    return [object](const HandlerArg& a) {
      // An argument of another kind is ignored without an error.
      if (auto* on = std::get_if<bool>(&a)) object->SetActive(*on);
    };
  }
  Component* component = target.GetComponentByType(class_);
  if (!component) throw std::invalid_argument("the object " + Echo::Quoted(target.Path()) + " has no " + class_);
  return On(*component);
}

// Needs a binding with a handler_; SetActive bindings go through the GameObject overload.
HandlerBinding::Call HandlerBinding::On(Component& component) const {
  Component* c = &component;
  // Copied into the closure so that the call does not depend on this binding staying alive.
  const HandlerInfo handler = *handler_;
  const std::string method = method_;
  return component.WhileAlive([c, handler, method](const HandlerArg& arg) {
    try {
      handler.invoke(*c, arg);
    } catch (const std::exception& e) {
      Debug::Log(method + ": " + e.what());
    }
  });
}

}  // namespace platform
