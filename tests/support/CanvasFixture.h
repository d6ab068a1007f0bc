// Shared set-up for tests of pointer input and the UI toolkit: a clean engine and boxes on the canvas
// to put controls on, with pointer input played through the engine as a player's finger would.
#pragma once
#include <initializer_list>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "support/EngineFixture.h"

namespace testing_support {

class CanvasFixture : public EngineFixture {
 protected:
  static constexpr platform::Vector2 kCentre{540, 960};

  // A box of this size centred at the canvas centre plus offset (or its parent's centre).
  platform::GameObject* Box(platform::GameObject* parent, const std::string& name, platform::Vector2 size, platform::Vector2 offset = {}) {
    platform::GameObject* o = parent ? parent->CreateChild(name) : Root(name);
    o->AddComponent<platform::RectTransform>()->sizeDelta = size;
    o->SetLocalPosition({offset.x, offset.y, 0});
    return o;
  }

  // A press at `from`, moves to each point, and the release at the last one; played in one frame.
  void Swipe(platform::Vector2 from, std::initializer_list<platform::Vector2> moves) {
    platform::Engine::QueuePointerDown(from);
    platform::Vector2 last = from;
    for (platform::Vector2 p : moves) {
      platform::Engine::QueuePointerMove(p);
      last = p;
    }
    platform::Engine::QueuePointerUp(last);
    Frame();
  }
  void Tap(platform::Vector2 at) {
    platform::Engine::QueueClickAt(at);
    Frame();
  }
};

}  // namespace testing_support
