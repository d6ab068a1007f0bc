// Clips its children to its own rect, for drawing and for pointer input (a window onto a longer list).
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace platform {

class Mask : public Component {
 public:
  bool ClipsChildren() const override { return true; }
  static void Declare(TypeBuilder<Mask>&) {}
};

}  // namespace platform
