// One file the generator writes: a sprite (PNG) or a sound (WAV, or Ogg Vorbis for a song) under its
// resource path, with
// what draws or renders it. Sprites marked `crop` are written trimmed to their visible pixels and
// listed in the sprite manifest with their full canvas size. A sprite may be stored smaller than it
// is drawn (`scale`), and written to decode as fast as possible (`quickDecode`).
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
  // Stored at this fraction of its size (a soft backdrop that still looks right stretched back); the
  // painter keeps drawing in the coordinates of the full size.
  double scale = 1;
  // Written without PNG row filters and with light compression, which decodes a few times faster
  // than the usual encoding (pictures that the game's first frame waits for).
  bool quickDecode = false;
  // A sound written as Ogg Vorbis rather than PCM: the songs, a tenth of the size; a short effect
  // stays PCM, which plays at once without decoding.
  bool vorbis = false;
  std::function<void(Canvas&)> paint;
  std::function<Sound()> render;

  std::string FileName() const { return path + (kind == Kind::kSprite ? ".png" : vorbis ? ".ogg" : ".wav"); }
};

}  // namespace artgen
