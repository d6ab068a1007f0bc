// Sprite pixels on one renderer. A sprite file is decoded once, converted to the renderer's native
// pixel format, and uploaded as a texture; the sprite keeps a handle to it so later frames find the
// texture without any lookup or decoding. A file that cannot be decoded is logged once and drawn as
// nothing from then on.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/assets/Sprite.h"

namespace sdlbackend {

class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null when the file could not be decoded
    int width = 0, height = 0;       // stored pixels
    bool opaque = false;             // every pixel fully opaque: can be copied without blending
  };

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for a sprite, decoding its file on first use. Never null; check entry->texture.
  const Entry* Get(platform::Sprite& sprite);
  // Files decoded so far (each at most once).
  int Decodes() const { return decodes_; }
  Uint32 NativeFormat() const { return format_; }

 private:
  Entry Load(const std::string& file);

  SDL_Renderer* renderer_;
  Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
  bool smooth_ = false;
  std::uint64_t id_;
  std::map<std::string, std::unique_ptr<Entry>> byFile_;
  int decodes_ = 0;
};

}  // namespace sdlbackend
