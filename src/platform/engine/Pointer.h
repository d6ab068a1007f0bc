// Pointer input as the UI sees it: positions on the 1080 x 1920 reference canvas, origin bottom-left,
// y up (the layout's own coordinates).
#pragma once
#include "platform/core/Math.h"

namespace platform {

struct PointerEventData {
  Vector2 position;       // where the pointer is now
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // movement since the last drag event
};

}  // namespace platform
