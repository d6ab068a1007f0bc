#include "backends/sdl/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif
#ifdef DRESSUP_LIBPNG
#include <png.h>
#endif

#include "backends/sdl/AddOnLibraries.h"
#include "platform/core/Debug.h"

namespace sdlbackend {
namespace {

// The largest texture made here rather than from a decoded picture: fitted copies, and textures made
// ahead from a file's header.
constexpr long long kMaxMadePixels = 4096LL * 4096LL;

// The main thread makes the textures of the files decoded ahead up to about this many bytes a frame
// (at least one texture): a new texture's pixels are cleared, and on a single core a whole screen's
// at once would be the very hitch decoding ahead takes away.
constexpr long long kAheadBytesPerFrame = 2LL << 20;
// The fitted copies made in one frame, in bytes of pixels (at least one copy).
constexpr long long kFitBytesPerFrame = 2LL << 20;

// What a sprite's texture handle holds: the cache that made it (caches come and go with their
// renderers, so the id tells whether the entry is still ours) and the entry itself.
struct Handle {
  std::uint64_t cacheId;
  std::weak_ptr<TextureCache::Entry> entry;
};

long long PixelBytes(int width, int height) { return 4LL * width * height; }

std::uint64_t NextCacheId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// Whether every one of these 32-bit pixels has all the bits of `amask` set.
bool AllOpaque(const void* pixels, int pitch, int width, int height, Uint32 amask) {
  if (amask == 0) return true;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < width; ++x)
      if ((row[x] & amask) != amask) return false;
  }
  return true;
}

bool AllOpaque(const SDL_Surface* s) { return AllOpaque(s->pixels, s->pitch, s->w, s->h, s->format->Amask); }

// What a PNG file's header says. `alpha`: the file may hold see-through pixels (its colour type has
// alpha, or a palette, which may have a transparent entry). `direct`: its pixels can be decoded
// straight into a texture made from the header (with libpng every kind of PNG can; through SDL_image
// only 8-bit RGB and RGBA, the others are decoded the general way).
struct PngHeader {
  int width = 0, height = 0;
  bool alpha = false;
  bool direct = false;
};

#ifdef DRESSUP_LIBPNG
// libpng writes the bytes B G R A, which are the A R G B words of the texture formats on a
// little-endian machine.
constexpr bool kPngDecodesIntoTextures = SDL_BYTEORDER == SDL_LIL_ENDIAN;
#else
constexpr bool kPngDecodesIntoTextures = false;
#endif

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool ReadPngHeader(const std::string& file, PngHeader& out) {
  unsigned char h[26];
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  const bool read = std::fread(h, 1, sizeof h, f) == sizeof h;
  std::fclose(f);
  if (!read || std::memcmp(h, kSignature, sizeof kSignature) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
  auto be32 = [&](int at) {
    return static_cast<long long>(h[at]) << 24 | static_cast<long long>(h[at + 1]) << 16 | static_cast<long long>(h[at + 2]) << 8 |
           h[at + 3];
  };
  const long long w = be32(16), ht = be32(20);
  const unsigned char depth = h[24], colourType = h[25];
  // A damaged header must not make a huge texture before the decoder finds the damage.
  if (w <= 0 || ht <= 0 || w * ht > kMaxMadePixels) return false;
  out = {static_cast<int>(w), static_cast<int>(ht), colourType == 3 || colourType == 4 || colourType == 6,
         kPngDecodesIntoTextures || (depth == 8 && (colourType == 2 || colourType == 6))};
  return true;
}

#ifdef DRESSUP_LIBPNG
bool HasPngSignature(const std::string& file) {
  unsigned char h[8];
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  const bool read = std::fread(h, 1, sizeof h, f) == sizeof h;
  std::fclose(f);
  return read && std::memcmp(h, kSignature, sizeof kSignature) == 0;
}
#endif

// The bytes a file's picture will hold once decoded, as far as its header tells (0 when it does not).
long long ExpectedBytes(const std::string& file) {
  PngHeader header;
  return ReadPngHeader(file, header) ? PixelBytes(header.width, header.height) : 0;
}

// Texture formats the decoder writes directly: packed A R G B words (the top byte unused in RGB888).
bool Writable(Uint32 format) { return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888; }

// The decoded rows (bytes R G B, or R G B A) as packed A R G B words. True when every pixel is opaque.
bool WriteArgb(const SDL_Surface* src, void* dst, int dstPitch) {
  const int channels = src->format->BytesPerPixel;
  unsigned alpha = 0xff;
  for (int y = 0; y < src->h; ++y) {
    const Uint8* in = static_cast<const Uint8*>(src->pixels) + static_cast<std::ptrdiff_t>(y) * src->pitch;
    Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst) + static_cast<std::ptrdiff_t>(y) * dstPitch);
    if (channels == 3) {
      for (int x = 0; x < src->w; ++x, in += 3) out[x] = 0xff000000u | Uint32{in[0]} << 16 | Uint32{in[1]} << 8 | in[2];
    } else if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
      // Read as words (A B G R), red and blue swapped: a few times faster than byte by byte.
      for (int x = 0; x < src->w; ++x) {
        Uint32 v;
        std::memcpy(&v, in + 4 * x, 4);
        out[x] = (v & 0xff00ff00u) | (v >> 16 & 0xffu) | (v & 0xffu) << 16;
        alpha &= v >> 24;
      }
    } else {
      for (int x = 0; x < src->w; ++x, in += 4) {
        out[x] = Uint32{in[3]} << 24 | Uint32{in[0]} << 16 | Uint32{in[1]} << 8 | in[2];
        alpha &= in[3];
      }
    }
  }
  return alpha == 0xff;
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
#ifdef __GLIBC__
  // Pictures' pixels (and their decoders' rows) are large blocks that come and go with the screens.
  // glibc would move its threshold for mapping blocks of their own up past them after the first is
  // freed, and then keep their pages among smaller blocks still in use: memory would not come down
  // when pictures are dropped (about 60 MB more at the full canvas). A fixed threshold keeps every
  // such block mapped on its own and given back when freed.
  static const bool fixedThreshold = mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
  (void)fixedThreshold;
#endif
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
  // The pages of the textures made ahead are mapped by the decoding thread (software renderer only).
  if (software_) mappedblocks::Install();
  // The software renderer draws into the window's own surface: opaque pixels in that format are
  // copied row by row, with no conversion.
  if (software_)
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
      if (SDL_Surface* target = SDL_GetWindowSurface(window); target && target->format->BytesPerPixel == 4)
        opaqueFormat_ = target->format->format;
}

struct TextureCache::Ahead {
  // Main thread only: the files named last, and those whose textures are not made yet.
  std::set<std::string> wanted;
  // Files named that do not fit yet beside what is held and under way, in the order named.
  std::deque<std::pair<std::string, long long>> deferred;
  std::deque<std::unique_ptr<Load>> waiting;
  // Files were queued for the thread since it was last woken (see Presented).
  bool wake = false;
  // Shared with the thread.
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::unique_ptr<Load>> toMap;   // for the thread to map their textures' pages
  std::deque<std::unique_ptr<Load>> mapped;  // pages mapped, for their textures to be made
  std::deque<std::unique_ptr<Load>> queue;   // textures made, for the thread to decode into
  std::string busy;                         // the file the thread is decoding
  long long busyBytes = 0;                  // and the bytes its picture will hold
  std::vector<std::unique_ptr<Load>> done;
  bool stop = false;
  SDL_Thread* thread = nullptr;
};

TextureCache::~TextureCache() {
  if (ahead_) {
    {
      std::lock_guard<std::mutex> lock(ahead_->mutex);
      ahead_->stop = true;
    }
    ahead_->changed.notify_all();
    if (ahead_->thread) SDL_WaitThread(ahead_->thread, nullptr);
    for (auto* list : {&ahead_->waiting, &ahead_->toMap, &ahead_->mapped, &ahead_->queue})
      for (auto& load : *list) Drop(*load);
    for (auto& load : ahead_->done) Drop(*load);
  }
  for (auto& [file, entry] : byFile_) Destroy(*entry);
}

void TextureCache::Drop(Load& load) {
  if (load.texture) {
    SDL_UnlockTexture(load.texture);
    SDL_DestroyTexture(load.texture);
    load.texture = nullptr;
  }
  if (load.decoded.surface) SDL_FreeSurface(load.decoded.surface);
  load.decoded.surface = nullptr;
  mappedblocks::Unmap(std::exchange(load.block, nullptr));
}

int TextureCache::AheadWork(void* data) {
  auto* cache = static_cast<TextureCache*>(data);
  Ahead& a = *cache->ahead_;
  // Below the main thread: on a single core it decodes in the time left between frames. Linux's
  // idle class gives the core up as soon as the main thread wants it (a merely low priority would
  // still take a slice of the main thread's frame).
#ifdef __linux__
  const sched_param idle{};
  if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle) != 0)
#endif
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
  for (;;) {
    std::unique_ptr<Load> load;
    bool map = false;
    {
      std::unique_lock<std::mutex> lock(a.mutex);
      a.changed.wait(lock, [&] { return a.stop || !a.toMap.empty() || !a.queue.empty(); });
      if (a.stop) return 0;
      // Pages first (quick), so that the main thread can make the textures while files decode.
      map = !a.toMap.empty();
      auto& from = map ? a.toMap : a.queue;
      load = std::move(from.front());
      from.pop_front();
      a.busy = load->file;
      a.busyBytes = load->bytes;
    }
    if (map) cache->MapBlock(*load);
    else cache->Decode(*load);
    {
      std::lock_guard<std::mutex> lock(a.mutex);
      if (map) a.mapped.push_back(std::move(load));
      else a.done.push_back(std::move(load));
      a.busy.clear();
      a.busyBytes = 0;
    }
    a.changed.notify_all();
  }
}

void TextureCache::DecodeAhead(const std::vector<std::string>& files) {
  if (!ahead_) {
    ahead_ = std::make_unique<Ahead>();
    // None in the browser's build (no threads): the files are then decoded between frames.
    ahead_->thread = SDL_CreateThread(AheadWork, "sprites-ahead", this);
  }
  Ahead& a = *ahead_;
  a.wanted = std::set<std::string>(files.begin(), files.end());
  for (auto& [file, entry] : byFile_) {
    entry->wanted = a.wanted.count(file) > 0;
    entry->wantedWhole = false;
  }
  const auto unwanted = [&](const std::unique_ptr<Load>& load) { return a.wanted.count(load->file) == 0; };
  std::erase_if(a.waiting, unwanted);
  std::vector<std::unique_ptr<Load>> dropped;
  std::set<std::string> underway;
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    for (auto* list : {&a.toMap, &a.mapped, &a.queue})
      for (auto it = list->begin(); it != list->end();) {
        if (unwanted(*it)) {
          dropped.push_back(std::move(*it));
          it = list->erase(it);
        } else {
          underway.insert((*it++)->file);
        }
      }
    if (!a.busy.empty()) underway.insert(a.busy);
    for (const auto& load : a.done) underway.insert(load->file);
  }
  for (auto& load : dropped) Drop(*load);
  for (const auto& load : a.waiting) underway.insert(load->file);
  a.deferred.clear();
  for (const std::string& file : files)
    if (WorthDecodingAhead(file) && underway.insert(file).second) a.deferred.emplace_back(file, ExpectedBytes(file));
  // Pictures neither wanted nor drawn in the last frame may make room for them.
  QueueAhead(frame_ - 1);
}

long long TextureCache::AheadBytes() const {
  const Ahead& a = *ahead_;
  long long bytes = 0;
  for (const auto& load : a.waiting) bytes += load->bytes;
  std::lock_guard<std::mutex> lock(ahead_->mutex);
  for (const auto* list : {&a.toMap, &a.mapped, &a.queue})
    for (const auto& load : *list) bytes += load->bytes;
  for (const auto& load : a.done) bytes += load->bytes;
  return bytes + a.busyBytes;
}

void TextureCache::QueueAhead(long long keepFrom) {
  Ahead& a = *ahead_;
  const long long limit = budget_ + aheadAllowance_;
  long long underway = AheadBytes();
  for (auto it = a.deferred.begin(); it != a.deferred.end();) {
    const auto& [file, bytes] = *it;
    if (!WorthDecodingAhead(file)) {
      it = a.deferred.erase(it);
      continue;
    }
    // A reduced picture the screen on show still draws waits until it is no longer drawn (the
    // screen after may draw it larger); those named after it go on.
    if (const auto held = byFile_.find(file); held != byFile_.end() && held->second->lastUsed >= frame_ - 1) {
      ++it;
      continue;
    }
    // Room is made for it as before a new screen decodes (the screens before the one on show make
    // way for the one coming, the least recently drawn first); what cannot be made room for waits,
    // with the files named after it, until pictures are dropped or drawn.
    Trim(std::max(0LL, limit - underway - bytes), keepFrom);
    if (heldBytes_ + underway + bytes > limit) return;
    a.waiting.push_back(std::make_unique<Load>());
    a.waiting.back()->file = file;
    a.waiting.back()->bytes = bytes;
    underway += bytes;
    it = a.deferred.erase(it);
  }
}

int TextureCache::AheadPending() const {
  if (!ahead_) return 0;
  std::lock_guard<std::mutex> lock(ahead_->mutex);
  const Ahead& a = *ahead_;
  return static_cast<int>(a.waiting.size() + a.toMap.size() + a.mapped.size() + a.queue.size() + a.done.size() + (a.busy.empty() ? 0 : 1));
}

void TextureCache::Presented() {
  if (!ahead_ || !std::exchange(ahead_->wake, false)) return;
  ahead_->changed.notify_all();
}

void TextureCache::FinishAhead() {
  while (AheadPending() > 0) {
    AdvanceAhead();
    Presented();
    {
      std::unique_lock<std::mutex> lock(ahead_->mutex);
      ahead_->changed.wait(lock, [&] { return ahead_->toMap.empty() && ahead_->queue.empty() && ahead_->busy.empty(); });
    }
    CollectAhead();
  }
}

void TextureCache::AdvanceAhead() {
  if (!ahead_) return;
  Ahead& a = *ahead_;
  // Queued in an earlier frame by a caller that does not say when its frames are presented.
  Presented();
  if (!a.thread) {
    // Without a thread one file a frame is decoded here, at the end of the frame.
    if (a.waiting.empty()) return;
    std::unique_ptr<Load> load = std::move(a.waiting.front());
    a.waiting.pop_front();
    Prepare(*load);
    Decode(*load);
    std::lock_guard<std::mutex> lock(a.mutex);
    a.done.push_back(std::move(load));
    return;
  }
  {
    std::lock_guard<std::mutex> lock(a.mutex);
    for (; !a.waiting.empty(); a.waiting.pop_front(), a.wake = true) a.toMap.push_back(std::move(a.waiting.front()));
  }
  for (long long made = 0; made < kAheadBytesPerFrame;) {
    std::unique_ptr<Load> load;
    {
      std::lock_guard<std::mutex> lock(a.mutex);
      if (a.mapped.empty()) break;
      load = std::move(a.mapped.front());
      a.mapped.pop_front();
    }
    Prepare(*load);
    made += load->texture ? PixelBytes(load->width, load->height) : kAheadBytesPerFrame;
    {
      std::lock_guard<std::mutex> lock(a.mutex);
      a.queue.push_back(std::move(load));
    }
    a.wake = true;
  }
}

bool TextureCache::CollectAhead() {
  if (!ahead_) return false;
  std::vector<std::unique_ptr<Load>> done;
  {
    std::lock_guard<std::mutex> lock(ahead_->mutex);
    done.swap(ahead_->done);
  }
  for (auto& load : done) {
    // A file that did not decode is left to the frame that draws it, which says why.
    if ((!load->written && !load->decoded.surface) || HeldWhole(load->file)) {
      Drop(*load);
      continue;
    }
    ++decodesAhead_;
    const bool wasReduced = byFile_.count(load->file) > 0;
    Keep(load->file, Finish(*load));
    Entry& entry = *byFile_[load->file];
    entry.wanted = ahead_->wanted.count(load->file) > 0;
    // Decoded whole again for the screen to come: not reduced while the screen going still draws it.
    entry.wantedWhole = wasReduced && !entry.reduced;
  }
  return !done.empty();
}

bool TextureCache::TakeAhead(const std::string& file) {
  if (!ahead_) return false;
  Ahead& a = *ahead_;
  const auto named = [&](const std::unique_ptr<Load>& load) { return load->file == file; };
  std::erase_if(a.deferred, [&](const auto& d) { return d.first == file; });
  if (std::erase_if(a.waiting, named) > 0) return false;
  std::unique_ptr<Load> queued;
  {
    std::unique_lock<std::mutex> lock(a.mutex);
    a.changed.wait(lock, [&] { return a.busy != file; });
    for (auto* list : {&a.toMap, &a.mapped, &a.queue})
      if (auto it = std::find_if(list->begin(), list->end(), named); it != list->end()) {
        queued = std::move(*it);
        list->erase(it);
        break;
      }
  }
  if (queued) {
    // Its texture made (from its pages, when they are mapped) and decoded into here, once.
    if (!queued->prepared) Prepare(*queued);
    Decode(*queued);
    std::lock_guard<std::mutex> lock(a.mutex);
    a.done.push_back(std::move(queued));
  }
  CollectAhead();
  return byFile_.count(file) > 0;
}

bool TextureCache::HeldWhole(const std::string& file) const {
  const auto it = byFile_.find(file);
  return it != byFile_.end() && !it->second->reduced;
}

bool TextureCache::WorthDecodingAhead(const std::string& file) const {
  const auto it = byFile_.find(file);
  if (it == byFile_.end()) return true;
  const Entry& e = *it->second;
  if (!e.reduced) return false;
  // A copy as large as the canvas is as large as anything draws it (a screen's backdrop, the
  // transition's cover).
  int width = 0, height = 0;
  return SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || e.width < width || e.height < height;
}

void TextureCache::Keep(const std::string& file, Entry e) {
  if (const auto it = byFile_.find(file); it != byFile_.end() && it->second->reduced) {
    Unreduce(*it->second, e);
    return;
  }
  auto entry = std::make_shared<Entry>(std::move(e));
  entry->file = file;
  entry->lastUsed = frame_;
  if (entry->texture) heldBytes_ += PixelBytes(entry->width, entry->height);
  byFile_[file] = std::move(entry);
}

void TextureCache::Destroy(Entry& entry) {
  if (entry.texture) {
    SDL_DestroyTexture(entry.texture);
    heldBytes_ -= PixelBytes(entry.width, entry.height);
  }
  entry.texture = nullptr;
  for (Fitted& f : entry.fitted)
    if (f.texture) {
      SDL_DestroyTexture(f.texture);
      heldBytes_ -= PixelBytes(f.width, f.height);
    }
  if (!entry.fitted.empty()) std::erase(withFitted_, &entry);
  entry.fitted.clear();
}

TextureCache::Entry* TextureCache::Get(platform::Sprite& sprite) {
  if (auto* h = static_cast<const Handle*>(sprite.texture.get()); h && h->cacheId == id_)
    if (const std::shared_ptr<Entry> held = h->entry.lock()) {
      held->lastUsed = frame_;
      return held.get();
    }
  auto it = byFile_.find(sprite.file);
  if (it == byFile_.end()) {
    if (!TakeAhead(sprite.file)) LoadFiles({sprite.file});
    it = byFile_.find(sprite.file);
  }
  sprite.texture = std::make_shared<Handle>(Handle{id_, it->second});
  it->second->lastUsed = frame_;
  it->second->wanted = false;  // drawn: from now on the budget decides, as for any picture
  return it->second.get();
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

// SDL's allocation of a texture's pixels: their rows' bytes, its alignment padding and the pointer it
// keeps in front of them, with room to spare.
constexpr std::size_t kTextureSlack = 256;

void TextureCache::MapBlock(Load& load) const {
  PngHeader header;
  if (software_ && ReadPngHeader(load.file, header) && header.direct)
    load.block = mappedblocks::Map(static_cast<std::size_t>(PixelBytes(header.width, header.height)) + kTextureSlack);
}

void TextureCache::Prepare(Load& load) {
  load.prepared = true;
  mappedblocks::Block* block = std::exchange(load.block, nullptr);
  PngHeader header;
  if (software_ && ReadPngHeader(load.file, header) && header.direct)
    if (const Uint32 format = header.alpha ? alphaFormat_ : opaqueFormat_; Writable(format)) {
      mappedblocks::Offer(block);
      SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, header.width, header.height);
      if (mappedblocks::Withdraw()) block = nullptr;  // the texture's pixels now
      if (t && SDL_LockTexture(t, nullptr, &load.pixels, &load.pitch) == 0) {
        load.texture = t;
        load.format = format;
        load.width = header.width;
        load.height = header.height;
      } else if (t) {
        SDL_DestroyTexture(t);
      }
    }
  mappedblocks::Unmap(block);
}

void TextureCache::Decode(Load& load) const {
#ifdef DRESSUP_LIBPNG
  if (HasPngSignature(load.file)) {
    DecodePng(load);
    return;
  }
#endif
  const AddOnLibraries::Image* pictures = AddOnLibraries::Pictures();
  load.noLibrary = !pictures;
  Place(load, pictures ? pictures->IMG_Load(load.file.c_str()) : nullptr);
}

#ifdef DRESSUP_LIBPNG
void TextureCache::DecodePng(Load& load) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  auto failed = [&] { load.decoded.error = "Sprite could not be decoded: " + load.file + " (" + image.message + ")"; };
  if (!png_image_begin_read_from_file(&image, load.file.c_str())) return failed();
  const bool fileAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_BGRA;
  // 16-bit files without colour space information are read as the 8-bit ones are (sRGB), as every
  // picture program writes them.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
  if (kPngDecodesIntoTextures && load.texture && width == load.width && height == load.height &&
      (!fileAlpha || SDL_ISPIXELFORMAT_ALPHA(load.format))) {
    // Straight into the texture: the picture's only copy.
    if (!png_image_finish_read(&image, nullptr, load.pixels, load.pitch, nullptr)) return failed();
    load.opaque = !fileAlpha || AllOpaque(load.pixels, load.pitch, width, height, 0xff000000u);
    load.written = true;
    return;
  }
  // Otherwise into one surface, which is converted if need be and uploaded.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32);
  if (!surface) {
    png_image_free(&image);
    load.decoded.error =
        "Sprite could not be decoded: " + load.file + " (no memory for " + std::to_string(width) + " x " + std::to_string(height) + ")";
    return;
  }
  if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    SDL_FreeSurface(surface);
    return failed();
  }
  load.decoded = Convert(surface, load.file);
}
#endif

void TextureCache::Place(Load& load, SDL_Surface* surface) const {
  if (!surface) {
    // Without the picture library nothing decodes; that is said once for all, not for each file.
    if (!load.noLibrary) load.decoded.error = "Sprite could not be decoded: " + load.file + " (" + IMG_GetError() + ")";
    return;
  }
  // What the header promised: the decoder's plain RGB (no colour key) or RGBA bytes, at the size the
  // texture was made; RGBA only into a texture with alpha.
  const Uint32 f = surface->format->format;
  const bool fits = load.texture && surface->w == load.width && surface->h == load.height &&
                    ((f == SDL_PIXELFORMAT_RGB24 && SDL_GetColorKey(surface, nullptr) != 0) ||
                     (f == SDL_PIXELFORMAT_RGBA32 && SDL_ISPIXELFORMAT_ALPHA(load.format)));
  if (!fits) {
    load.decoded = Convert(surface, load.file);
    return;
  }
  load.opaque = WriteArgb(surface, load.pixels, load.pitch);
  load.written = true;
  SDL_FreeSurface(surface);
}

TextureCache::Decoded TextureCache::Convert(SDL_Surface* surface, const std::string& file) const {
  Decoded d;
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

TextureCache::Entry TextureCache::Finish(Load& load) {
  if (load.texture) SDL_UnlockTexture(load.texture);
  if (!load.written) {
    if (load.texture) SDL_DestroyTexture(load.texture);
    return Finish(load.file, std::move(load.decoded));
  }
  ++decodes_;
  Entry e;
  e.texture = load.texture;
  e.width = load.width;
  e.height = load.height;
  e.opaque = load.opaque;
  SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);  // as every texture on the software renderer
  return e;
}

TextureCache::Entry TextureCache::Finish(const std::string& file, Decoded d) {
  ++decodes_;
  Entry e;
  if (!d.surface) {
    if (!d.error.empty()) platform::Debug::Log(d.error);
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

void TextureCache::Preload(const std::vector<platform::Sprite*>& sprites, const std::function<void()>& meanwhile, bool makeRoom,
                           bool whole) {
  std::vector<std::string> files;
  CollectAhead();
  for (platform::Sprite* sprite : sprites) {
    auto it = byFile_.find(sprite->file);
    const bool needed = it == byFile_.end() || (whole && it->second->reduced);
    if (needed && std::find(files.begin(), files.end(), sprite->file) == files.end() && TakeAhead(sprite->file))
      it = byFile_.find(sprite->file);
    if (it != byFile_.end() && !(whole && it->second->reduced)) {
      it->second->lastUsed = frame_;  // wanted again: kept while older pictures make room
      continue;
    }
    if (std::find(files.begin(), files.end(), sprite->file) == files.end()) files.push_back(sprite->file);
  }
  // Room is made before the new pictures decode: the pictures these sprites do not use go, the
  // least recently drawn first, until what stays and what comes fit the budget together. So the old
  // screen's pictures and the new one's are never held on top of each other.
  if (makeRoom) {
    long long incoming = 0;
    for (const std::string& file : files) incoming += ExpectedBytes(file);
    Trim(std::max(0LL, budget_ - incoming));
  }
  if (!files.empty()) LoadFiles(files, meanwhile);
  else if (meanwhile) meanwhile();
}

void TextureCache::LoadFiles(const std::vector<std::string>& files, const std::function<void()>& meanwhile) {
  // The largest pictures first: their textures are made first and their decoders start first, so the
  // longest decodes do not come last.
  std::vector<std::pair<long long, std::string>> bySize;
  for (const std::string& file : files) bySize.emplace_back(ExpectedBytes(file), file);
  std::stable_sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Load> loads(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) loads[i].file = bySize[i].second;
  struct Batch {
    Batch(const TextureCache* c, std::vector<Load>* l) : cache(c), loads(l) {}
    const TextureCache* cache;
    std::vector<Load>* loads;
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t prepared = 0;  // loads[0 .. prepared) have their textures made
    std::size_t placed = 0;
  };
  Batch batch(this, &loads);
  // SDL threads, so that SDL tidies up what each one kept (its error text).
  auto work = [](void* data) -> int {
    auto* b = static_cast<Batch*>(data);
    for (std::size_t i; (i = b->next++) < b->loads->size();) {
      Load& load = (*b->loads)[i];
      {
        std::unique_lock<std::mutex> lock(b->mutex);
        b->changed.wait(lock, [&] { return b->prepared > i; });
      }
      b->cache->Decode(load);
      {
        std::lock_guard<std::mutex> lock(b->mutex);
        ++b->placed;
      }
      b->changed.notify_all();
    }
    return 0;
  };
  // Several files: the decoders start at once, and this thread makes the textures they fill while
  // they decode, does the caller's other work, then decodes what is left. The frame waits for the
  // slowest file, not for all.
  std::vector<SDL_Thread*> threads;
  if (loads.size() > 1) {
    const std::size_t workers = std::min<std::size_t>(loads.size(), static_cast<std::size_t>(std::clamp(SDL_GetCPUCount(), 1, 8)));
    for (std::size_t i = 0; i < workers; ++i)
      if (SDL_Thread* t = SDL_CreateThread(work, "sprites", &batch)) threads.push_back(t);
  }
  for (std::size_t i = 0; i < loads.size(); ++i) {
    Prepare(loads[i]);
    {
      std::lock_guard<std::mutex> lock(batch.mutex);
      batch.prepared = i + 1;
    }
    batch.changed.notify_all();
  }
  if (meanwhile) meanwhile();
  work(&batch);
  {
    // The pictures are ready as soon as the last one is placed, before its thread has wound down.
    std::unique_lock<std::mutex> lock(batch.mutex);
    batch.changed.wait(lock, [&] { return batch.placed == loads.size(); });
  }
  if (std::any_of(loads.begin(), loads.end(), [](const Load& l) { return l.noLibrary; })) {
    static bool reported = false;  // the library is missing for the whole process: said once
    if (!std::exchange(reported, true)) platform::Debug::Log("Pictures are off: " + AddOnLibraries::PicturesError());
  }
  for (Load& load : loads) Keep(load.file, Finish(load));
  for (SDL_Thread* t : threads) SDL_WaitThread(t, nullptr);
}

SDL_Texture* TextureCache::FittedCopy(Entry& entry, int width, int height, SDL_RendererFlip flip) {
  if (!software_ || !entry.texture || width <= 0 || height <= 0) return nullptr;
  if (width == entry.width && height == entry.height && flip == SDL_FLIP_NONE) {
    entry.drawnWhole = frame_;
    return nullptr;
  }
  // Larger than a reduced picture's copy: the file's own pixels are needed again.
  // (Once only: a file that no longer decodes leaves the copy to be drawn stretched.)
  if (entry.reduced && (width > entry.width || height > entry.height) && (entry.keepsWhole || !Restore(entry))) return nullptr;
  if (static_cast<long long>(width) * height > kMaxMadePixels) {
    entry.drawnWhole = frame_;
    return nullptr;
  }
  auto it = std::find_if(entry.fitted.begin(), entry.fitted.end(),
                         [&](const Fitted& f) { return f.width == width && f.height == height && f.flip == flip; });
  if (it == entry.fitted.end()) {
    if (entry.fitted.empty()) withFitted_.push_back(&entry);
    entry.fitted.push_back({width, height, flip, nullptr, 0, frame_ - 1});
    it = entry.fitted.end() - 1;
  }
  Fitted& f = *it;
  // A new screen asks for all its copies in the same frame: they are spread over the next frames
  // (drawn stretched until then), so that no frame makes them all.
  if (Due(f) && (fittedBytesThisFrame_ == 0 || fittedBytesThisFrame_ + PixelBytes(width, height) <= kFitBytesPerFrame)) {
    f.texture = MakeFitted(entry, width, height, flip);
    fittedBytesThisFrame_ += PixelBytes(width, height);
  }
  if (!f.texture) entry.drawnWhole = frame_;
  return f.texture;
}

void TextureCache::Reduce(Entry& entry) {
  // Only while drawn: a picture decoded whole again for the next screen waits to be drawn there.
  if (entry.reduced || entry.keepsWhole || entry.wantedWhole || !entry.texture || entry.lastUsed < frame_ - 1 ||
      frame_ - entry.drawnWhole <= kReduceAfterFrames)
    return;
  const long long whole = PixelBytes(entry.width, entry.height);
  if (whole < kReduceFromBytes) return;
  // The largest copy must hold every other: smaller copies made later are made from it.
  auto largest = entry.fitted.end();
  int maxWidth = 0, maxHeight = 0;
  for (auto it = entry.fitted.begin(); it != entry.fitted.end(); ++it) {
    if (!it->texture) continue;
    maxWidth = std::max(maxWidth, it->width);
    maxHeight = std::max(maxHeight, it->height);
    if (it->flip == SDL_FLIP_NONE && (largest == entry.fitted.end() || it->width * it->height > largest->width * largest->height))
      largest = it;
  }
  if (largest == entry.fitted.end() || largest->width < maxWidth || largest->height < maxHeight ||
      2 * PixelBytes(largest->width, largest->height) > whole)
    return;
  SDL_DestroyTexture(entry.texture);
  heldBytes_ -= whole;
  entry.texture = largest->texture;
  entry.width = largest->width;
  entry.height = largest->height;
  entry.reduced = true;
  entry.fitted.erase(largest);
}

bool TextureCache::Restore(Entry& entry) {
  // Decoding ahead already (wanted by the screen coming), or else decoded here: a picture drawn
  // at sizes this far apart keeps the file's picture from now on.
  TakeAhead(entry.file);
  if (entry.reduced) {
    Load load;
    load.file = entry.file;
    Prepare(load);
    Decode(load);
    Unreduce(entry, Finish(load));
    entry.keepsWhole = true;
  }
  return !entry.reduced;
}

void TextureCache::Unreduce(Entry& entry, const Entry& whole) {
  if (!whole.texture) return;
  // The copy it kept goes back among its fitted copies.
  if (entry.fitted.empty()) withFitted_.push_back(&entry);
  entry.fitted.push_back({entry.width, entry.height, SDL_FLIP_NONE, entry.texture, kFitAfterFrames, frame_});
  heldBytes_ += PixelBytes(whole.width, whole.height);
  entry.texture = whole.texture;
  entry.width = whole.width;
  entry.height = whole.height;
  entry.opaque = whole.opaque;
  entry.reduced = false;
  entry.drawnWhole = frame_;
}

int TextureCache::ReducedFiles() const {
  return static_cast<int>(std::count_if(byFile_.begin(), byFile_.end(), [](const auto& held) { return held.second->reduced; }));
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
  if (SDL_QueryTexture(entry.texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  // Scaled straight into the copy's own pixels: no picture in between, nothing copied again.
  SDL_Texture* made = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, width, height);
  void* into = nullptr;
  int intoPitch = 0;
  if (!made || SDL_LockTexture(made, nullptr, &into, &intoPitch) != 0) {
    if (made) SDL_DestroyTexture(made);
    return nullptr;
  }
  bool scaled = false;
  if (SDL_LockTexture(entry.texture, nullptr, &pixels, &pitch) == 0) {
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pixels, entry.width, entry.height, 32, pitch, format);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(into, width, height, 32, intoPitch, format);
    if (source && target && SDL_SoftStretchLinear(source, nullptr, target, nullptr) == 0) {
      Flip(target, flip);
      scaled = true;
    }
    SDL_FreeSurface(target);
    SDL_FreeSurface(source);
    SDL_UnlockTexture(entry.texture);
  }
  SDL_UnlockTexture(made);
  if (!scaled) {
    SDL_DestroyTexture(made);
    return nullptr;
  }
  SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);  // as every texture on the software renderer
  ++fittedMade_;
  heldBytes_ += PixelBytes(width, height);
  return made;
}

void TextureCache::EndFrame() {
  fittedBytesThisFrame_ = 0;
  CollectAhead();
  // Pictures not drawn in this frame may make way for the files still to be decoded ahead.
  if (ahead_ && !ahead_->deferred.empty()) QueueAhead(frame_);
  AdvanceAhead();
  if (heldBytes_ > budget_) Trim(budget_);
  ++frame_;
  std::erase_if(withFitted_, [&](Entry* e) {
    if (software_) Reduce(*e);
    std::erase_if(e->fitted, [&](Fitted& f) {
      if (frame_ - f.lastUsed <= kDropFittedAfterFrames) return false;
      if (f.texture) {
        SDL_DestroyTexture(f.texture);
        heldBytes_ -= PixelBytes(f.width, f.height);
      }
      return true;
    });
    return e->fitted.empty();
  });
}

void TextureCache::Trim(long long bytes) { Trim(bytes, frame_); }

void TextureCache::Trim(long long bytes, long long keepFrom) {
  if (heldBytes_ <= bytes) return;
  // Files that could not be decoded hold nothing and stay, so they are reported once.
  std::vector<Entry*> old;
  for (auto& [file, entry] : byFile_)
    if (entry->lastUsed < keepFrom && entry->texture && !entry->wanted) old.push_back(entry.get());
  std::sort(old.begin(), old.end(), [](const Entry* a, const Entry* b) { return a->lastUsed < b->lastUsed; });
  for (Entry* e : old) {
    if (heldBytes_ <= bytes) break;
    Destroy(*e);
    const std::string file = e->file;  // the entry goes with its place in the map
    byFile_.erase(file);
  }
}

}  // namespace sdlbackend
