// The camera of a scene ("Main Camera"): its aspect ratio is the screen's width over its height.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace platform {

class Camera : public Component {
 public:
  Color background{1, 0.92f, 0.96f, 1};
  float Aspect() const;
  static void Declare(TypeBuilder<Camera>& t);
};

}  // namespace platform
