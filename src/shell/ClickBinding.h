// Registers a behaviour's private handler on a button that may live on another object. The listener
// keeps only a liveness token of the behaviour, so a button that outlives it (a shared strip, a
// persistent object) calls nothing instead of a destroyed behaviour.
#pragma once
#include <string>

#include "platform/core/Debug.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace shell {

class ClickBinding {
 public:
  ClickBinding() = delete;

  // Adds owner->*handler to the button's clicks. A missing button is logged (naming what the owner
  // calls it) and nothing is registered; returns whether it was.
  template <class B>
  static bool Add(platform::Button* button, B* owner, void (B::*handler)(), const char* what) {
    if (!button) {
      platform::Debug::Log(std::string(what) + " of '" + owner->Object()->Path() + "' has no button to listen to");
      return false;
    }
    button->onClick.AddListener(owner->WhileAlive([owner, handler] { (owner->*handler)(); }));
    return true;
  }

  // The same for the button on a scene object.
  template <class B>
  static bool Add(platform::GameObject* object, B* owner, void (B::*handler)(), const char* what) {
    return Add(object ? object->GetComponent<platform::Button>() : nullptr, owner, handler, what);
  }
};

}  // namespace shell
