#include "backends/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/engine/Debug.h"

namespace sdlbackend {
namespace {

constexpr long long kMaxFittedPixels = 4096LL * 4096LL;

// What a sprite's texture handle holds: the cache that made it (caches come and go with their
// renderers, so the id tells whether the entry is still ours) and the entry itself.
struct Handle {
  std::uint64_t cacheId;
  TextureCache::Entry* entry;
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

void Flip(SDL_Surface* s, SDL_RendererFlip flip) {
  auto* base = static_cast<Uint8*>(s->pixels);
  if (flip & SDL_FLIP_HORIZONTAL)
    for (int y = 0; y < s->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(base + y * s->pitch);
      std::reverse(row, row + s->w);
    }
  if (flip & SDL_FLIP_VERTICAL) {
    std::vector<Uint8> tmp(static_cast<std::size_t>(s->pitch));
    for (int y = 0; y < s->h / 2; ++y) {
      Uint8* a = base + y * s->pitch;
      Uint8* b = base + (s->h - 1 - y) * s->pitch;
      std::memcpy(tmp.data(), a, tmp.size());
      std::memcpy(a, b, tmp.size());
      std::memcpy(b, tmp.data(), tmp.size());
    }
  }
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), id_(NextCacheId()) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    const Uint32 f = info.texture_formats[i];
    if (SDL_ISPIXELFORMAT_ALPHA(f) && SDL_BITSPERPIXEL(f) == 32) {
      alphaFormat_ = f;
      break;
    }
  }
  opaqueFormat_ = alphaFormat_;
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // The software renderer draws into the window's own surface: opaque pixels in that format are
  // copied row by row, with no conversion.
  if (software_)
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
      if (SDL_Surface* target = SDL_GetWindowSurface(window); target && target->format->BytesPerPixel == 4)
        opaqueFormat_ = target->format->format;
}

TextureCache::~TextureCache() {
  for (auto& [file, entry] : byFile_) {
    if (entry->texture) SDL_DestroyTexture(entry->texture);
    for (Fitted& f : entry->fitted)
      if (f.texture) SDL_DestroyTexture(f.texture);
  }
}

TextureCache::Entry* TextureCache::Get(platform::Sprite& sprite) {
  if (auto* h = static_cast<const Handle*>(sprite.texture.get()); h && h->cacheId == id_) return h->entry;
  auto& slot = byFile_[sprite.file];
  if (!slot) slot = std::make_unique<Entry>(Finish(sprite.file, Decode(sprite.file)));
  sprite.texture = std::make_shared<Handle>(Handle{id_, slot.get()});
  return slot.get();
}

SDL_Texture* TextureCache::Upload(SDL_Surface* s) {
  // Streaming on the software renderer: its pixels can then be read back for fitted copies.
  const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* t = SDL_CreateTexture(renderer_, s->format->format, access, s->w, s->h);
  if (!t) return nullptr;
  if (SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return t;
}

TextureCache::Decoded TextureCache::Decode(const std::string& file) const {
  Decoded d;
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    d.error = "Sprite could not be decoded: " + file + " (" + IMG_GetError() + ")";
    return d;
  }
  // Whether every pixel is opaque, told from the decoded pixels where they allow it, so that the
  // (large) picture is converted only once, straight to the format it is kept in.
  const SDL_PixelFormat* f = surface->format;
  if (!f->palette && !SDL_ISPIXELFORMAT_ALPHA(f->format) && SDL_GetColorKey(surface, nullptr) != 0) {
    d.opaque = true;
  } else if (!f->palette && f->BytesPerPixel == 4 && f->Amask != 0) {
    d.opaque = AllOpaque(surface);
  } else if (SDL_Surface* withAlpha = SDL_ConvertSurfaceFormat(surface, alphaFormat_, 0)) {
    SDL_FreeSurface(surface);
    surface = withAlpha;
    d.opaque = AllOpaque(surface);
  }
  const Uint32 target = d.opaque ? opaqueFormat_ : alphaFormat_;
  if (surface->format->format != target) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, target, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (!surface) d.error = "Sprite could not be converted: " + file + " (" + SDL_GetError() + ")";
  d.surface = surface;
  return d;
}

TextureCache::Entry TextureCache::Finish(const std::string& file, Decoded d) {
  ++decodes_;
  Entry e;
  if (!d.surface) {
    platform::Debug::Log(d.error);
    return e;
  }
  e.opaque = d.opaque;
  e.width = d.surface->w;
  e.height = d.surface->h;
  e.texture = Upload(d.surface);
  SDL_FreeSurface(d.surface);
  if (!e.texture) platform::Debug::Log("Sprite could not be uploaded: " + file + " (" + SDL_GetError() + ")");
  return e;
}

void TextureCache::Preload(const std::vector<platform::Sprite*>& sprites) {
  std::vector<std::string> files;
  for (platform::Sprite* sprite : sprites) {
    const auto* h = static_cast<const Handle*>(sprite->texture.get());
    if ((h && h->cacheId == id_) || byFile_.count(sprite->file) || std::find(files.begin(), files.end(), sprite->file) != files.end()) continue;
    files.push_back(sprite->file);
  }
  if (files.size() < 2) return;  // one file: Get decodes it as well as any worker would
  struct Work {
    const TextureCache* cache;
    const std::vector<std::string>* files;
    std::vector<Decoded>* out;
    std::atomic<std::size_t> next{0};
  };
  std::vector<Decoded> decoded(files.size());
  Work work{this, &files, &decoded};
  // SDL threads, so that SDL tidies up what each one kept (its error text).
  auto run = [](void* data) -> int {
    auto* w = static_cast<Work*>(data);
    for (std::size_t i; (i = w->next++) < w->files->size();) (*w->out)[i] = w->cache->Decode((*w->files)[i]);
    return 0;
  };
  const int workers = static_cast<int>(std::min<std::size_t>(files.size(), std::clamp(SDL_GetCPUCount(), 1, 8)));
  std::vector<SDL_Thread*> threads;
  for (int i = 1; i < workers; ++i)
    if (SDL_Thread* t = SDL_CreateThread(run, "sprites", &work)) threads.push_back(t);
  run(&work);
  for (SDL_Thread* t : threads) SDL_WaitThread(t, nullptr);
  for (std::size_t i = 0; i < files.size(); ++i) byFile_[files[i]] = std::make_unique<Entry>(Finish(files[i], decoded[i]));
}

SDL_Texture* TextureCache::FittedCopy(Entry& entry, int width, int height, SDL_RendererFlip flip) {
  if (!software_ || !entry.texture || width <= 0 || height <= 0) return nullptr;
  if (width == entry.width && height == entry.height && flip == SDL_FLIP_NONE) return nullptr;
  if (static_cast<long long>(width) * height > kMaxFittedPixels) return nullptr;
  auto it = std::find_if(entry.fitted.begin(), entry.fitted.end(),
                         [&](const Fitted& f) { return f.width == width && f.height == height && f.flip == flip; });
  if (it == entry.fitted.end()) {
    if (entry.fitted.empty()) withFitted_.push_back(&entry);
    entry.fitted.push_back({width, height, flip, nullptr, 0, frame_ - 1});
    it = entry.fitted.end() - 1;
  }
  Fitted& f = *it;
  if (Due(f)) f.texture = MakeFitted(entry, width, height, flip);
  return f.texture;
}

bool TextureCache::Due(Fitted& f) const {
  if (f.lastUsed != frame_) {
    // Counted once per frame, and only in frames running.
    f.requests = f.lastUsed == frame_ - 1 ? f.requests + 1 : 1;
    f.lastUsed = frame_;
  }
  return !f.texture && f.requests >= kFitAfterFrames;
}

SDL_Texture* TextureCache::MakeFitted(const Entry& entry, int width, int height, SDL_RendererFlip flip) {
  void* pixels = nullptr;
  int pitch = 0;
  Uint32 format = 0;
  if (SDL_QueryTexture(entry.texture, &format, nullptr, nullptr, nullptr) != 0 ||
      SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) != 0)
    return nullptr;
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pixels, entry.width, entry.height, 32, pitch, format);
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  SDL_Texture* made = nullptr;
  if (source && scaled && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0) {
    Flip(scaled, flip);
    made = Upload(scaled);
  }
  SDL_FreeSurface(scaled);
  SDL_FreeSurface(source);
  SDL_UnlockTexture(entry.texture);
  if (made) ++fittedMade_;
  return made;
}

void TextureCache::EndFrame() {
  ++frame_;
  std::erase_if(withFitted_, [&](Entry* e) {
    std::erase_if(e->fitted, [&](Fitted& f) {
      if (frame_ - f.lastUsed <= kDropFittedAfterFrames) return false;
      if (f.texture) SDL_DestroyTexture(f.texture);
      return true;
    });
    return e->fitted.empty();
  });
}

}  // namespace sdlbackend
