// A sprite as the game uses it: the resource path it was loaded from, the size of its full canvas
// and, for a sprite cropped to its visible pixels, where the stored pixels sit in that canvas.
// The pixels themselves are the backend's business (decoded once, on first use).
#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {

struct Sprite {
  std::string path;  // resource path, without extension
  std::string file;  // file on disk
  int width = 0;     // full canvas size in pixels
  int height = 0;
  Rect trim;  // stored pixels inside the canvas (origin top-left); the whole canvas if uncropped
  bool cropped = false;
  // Backend texture handle, created on first draw and released with the sprite.
  std::shared_ptr<void> texture;
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace platform
