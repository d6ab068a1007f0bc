// The device screen in pixels and its safe area (origin bottom-left, as phones report it).
// The game's layout lives on the 1080 x 1920 reference canvas whatever the screen is.
#pragma once
#include "platform/engine/Math.h"

namespace platform {

class Screen {
 public:
  static int Width();
  static int Height();
  static Rect SafeArea();
  static void Set(int width, int height);
  static void SetSafeArea(const Rect& area);
  static void Reset();
};

}  // namespace platform
