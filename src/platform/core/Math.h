// Small value types shared by the engine, the UI toolkit and the backends.
#pragma once

namespace platform {

struct Vector2 {
  float x = 0, y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};

// Colour with components 0..1; a is the opacity.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// Axis-aligned rectangle. The meaning of the origin depends on the caller (canvas: bottom-left, y up;
// overlay and screen pixels: top-left, y down); every function that returns one says which.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
