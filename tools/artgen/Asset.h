// One file the generator writes: a sprite (PNG) or a sound (WAV) under its resource path, with
// what draws or renders it. Sprites marked `crop` are written trimmed to their visible pixels and
// listed in the sprite manifest with their full canvas size.
#pragma once

#include <functional>
#include <string>

#include "Canvas.h"
#include "Sound.h"

namespace artgen {

struct Asset {
  enum class Kind { kSprite, kSound };

  std::string path;  // resource path, without extension
  Kind kind = Kind::kSprite;
  int width = 0;
  int height = 0;
  bool crop = false;
  std::function<void(Canvas&)> paint;
  std::function<Sound()> render;

  std::string FileName() const { return path + (kind == Kind::kSprite ? ".png" : ".wav"); }
};

}  // namespace artgen
