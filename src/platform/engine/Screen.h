// The device screen in pixels and its safe area (origin bottom-left, as phones report it).
// The game's layout lives on the 1080 x 1920 reference canvas whatever the screen is.
#pragma once
#include "platform/core/Math.h"

namespace platform {

// Where the reference canvas lands in the output pixels: the canvas point (px, py), origin top-left,
// y down, is at (offset.x + px * scale, offset.y + py * scale).
struct CanvasPlacement {
  float scale = 1;
  Vector2 offset;
  friend bool operator==(const CanvasPlacement&, const CanvasPlacement&) = default;
};

class Screen {
 public:
  static int Width();
  static int Height();
  static Rect SafeArea();
  static void Set(int width, int height);
  static void SetSafeArea(const Rect& area);

  // The canvas's placement in the output: what the backend set, else the canvas fitted into the
  // screen (scaled to fit, centred).
  static CanvasPlacement Placement();
  static void SetPlacement(const CanvasPlacement& placement);
  // The canvas scaled to fit into an output of width x height pixels and centred in it.
  static CanvasPlacement Fit(float width, float height);
  // A rectangle of the screen (Width x Height pixels, origin top-left) on the canvas (origin
  // bottom-left), as the overlay pass and the ad network place things.
  static Rect ToCanvas(const Rect& screenRect);

  static void Reset();
};

}  // namespace platform
