// The overlay pass: behaviours paint textures over pixel rectangles of the screen (origin top-left,
// y down) from OnGUI. The backend draws what was painted; the driver's dump reports it.
#pragma once
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/core/Math.h"

namespace platform {

struct OverlayItem {
  SpriteRef texture;
  Rect rect;  // screen pixels, origin top-left
};

class GUI {
 public:
  static void DrawTexture(const Rect& screenRect, const SpriteRef& texture);
  static const std::vector<OverlayItem>& LastPass();
  static void BeginPass();
  static void Reset();
};

}  // namespace platform
