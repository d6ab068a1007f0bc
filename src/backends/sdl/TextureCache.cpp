#include "backends/sdl/TextureCache.h"

#include <SDL_image.h>

#include <atomic>

#include "platform/engine/Debug.h"

namespace sdlbackend {
namespace {

// What a sprite's texture handle holds: the cache that made it (caches come and go with their
// renderers, so the id tells whether the entry is still ours) and the entry itself.
struct Handle {
  std::uint64_t cacheId;
  const TextureCache::Entry* entry;
};

std::uint64_t NextCacheId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

bool AllOpaque(const SDL_Surface* s) {
  const Uint32 amask = s->format->Amask;
  if (amask == 0) return true;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & amask) != amask) return false;
  }
  return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), id_(NextCacheId()) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
      const Uint32 f = info.texture_formats[i];
      if (SDL_ISPIXELFORMAT_ALPHA(f) && SDL_BITSPERPIXEL(f) == 32) {
        format_ = f;
        break;
      }
    }
    // The software renderer's smooth scaling is several times slower than its nearest-pixel copy.
    smooth_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  }
}

TextureCache::~TextureCache() {
  for (auto& [file, entry] : byFile_)
    if (entry->texture) SDL_DestroyTexture(entry->texture);
}

const TextureCache::Entry* TextureCache::Get(platform::Sprite& sprite) {
  if (auto* h = static_cast<const Handle*>(sprite.texture.get()); h && h->cacheId == id_) return h->entry;
  auto& slot = byFile_[sprite.file];
  if (!slot) slot = std::make_unique<Entry>(Load(sprite.file));
  sprite.texture = std::make_shared<Handle>(Handle{id_, slot.get()});
  return slot.get();
}

TextureCache::Entry TextureCache::Load(const std::string& file) {
  ++decodes_;
  Entry e;
  SDL_Surface* decoded = IMG_Load(file.c_str());
  if (!decoded) {
    platform::Debug::Log("Sprite could not be decoded: " + file + " (" + IMG_GetError() + ")");
    return e;
  }
  SDL_Surface* native = SDL_ConvertSurfaceFormat(decoded, format_, 0);
  SDL_FreeSurface(decoded);
  if (!native) {
    platform::Debug::Log("Sprite could not be converted: " + file + " (" + SDL_GetError() + ")");
    return e;
  }
  e.opaque = AllOpaque(native);
  e.width = native->w;
  e.height = native->h;
  e.texture = SDL_CreateTextureFromSurface(renderer_, native);
  SDL_FreeSurface(native);
  if (!e.texture) {
    platform::Debug::Log("Sprite could not be uploaded: " + file + " (" + SDL_GetError() + ")");
    return e;
  }
  SDL_SetTextureScaleMode(e.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return e;
}

}  // namespace sdlbackend
