/*
 * Draws one object and its children into a memory picture and encodes it as a PNG. RenderPng takes
 * the object's canvas rectangle to Draw, which uses the shared drawer's renderer through a target
 * texture when it can and otherwise a software renderer made for that one picture. Both ways read
 * back ARGB8888 pixels and convert them to RGB24. EncodePng then collects the writer's bytes in a
 * string and strips it to the image chunks. The shared drawer is a process-wide pointer that is
 * not owned, so its owner must withdraw it before destroying it.
 */
#include "backends/sdl/SdlSubtreeRenderer.h"

#include <cstdint>
#include <string_view>

#include "backends/sdl/AddOnLibraries.h"
#include "backends/sdl/SceneDrawer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace sdlbackend {
namespace {

using Size = platform::SubtreeRenderer::Size;
using Picture = SdlSubtreeRenderer::Picture;

// The deleter is a plain function pointer, so even an empty picture has to be given one.
Picture NoPicture() { return Picture(nullptr, SDL_FreeSurface); }

Picture NewSurface(int width, int height, Uint32 format, std::string& error) {
  Picture p(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format), SDL_FreeSurface);
  if (!p)
    error = std::string("no memory for a picture of ") + std::to_string(width) + " x " + std::to_string(height) + ": " + SDL_GetError();
  return p;
}

// A software renderer drawing into a surface of its own; the drawer that uses it must go first.
class Target {
 public:
  // When either step fails, renderer_ stays null and the object tests false, with the reason in
  // `error`.
  Target(int width, int height, std::string& error) : surface_(NewSurface(width, height, SDL_PIXELFORMAT_ARGB8888, error)) {
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    if (!renderer_) error = std::string("cannot start the software renderer: ") + SDL_GetError();
  }
  // The renderer draws into surface_'s pixels without owning them. It goes in this body, before
  // the member surface_ is freed.
  ~Target() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  explicit operator bool() const { return renderer_ != nullptr; }
  SDL_Renderer* Renderer() const { return renderer_; }

  // What was drawn inside `r`, read back (ARGB8888).
  Picture Read(const SDL_Rect& r, std::string& error) const {
    Picture p = NewSurface(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, error);
    if (p && SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, p->pixels, p->pitch) != 0) {
      error = std::string("cannot read the picture back: ") + SDL_GetError();
      p.reset();
    }
    return p;
  }

 private:
  Picture surface_;
  SDL_Renderer* renderer_ = nullptr;
};

// The read-back pixels as the RGB24 picture (a picture has no transparency).
Picture Finish(Picture drawn, std::string& error) {
  // An empty picture passes straight through, keeping the error already set by the step that
  // failed.
  if (!drawn) return drawn;
  Picture rgb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
  if (!rgb) error = std::string("cannot convert the picture: ") + SDL_GetError();
  return rgb;
}

SceneDrawer*& SharedDrawer() {
  static SceneDrawer* drawer = nullptr;
  return drawer;
}

// `root` drawn by the shared drawer into a target texture of its renderer, read back; null (with
// nothing changed on the renderer) when its renderer cannot draw into a texture.
Picture DrawShared(SceneDrawer& drawer, platform::GameObject& root, const platform::Rect& area, Size size, std::string& error) {
  SDL_Renderer* renderer = drawer.Renderer();
  // Null from here is no failure for the caller: DrawAlone goes on to a renderer of its own.
  if (!SDL_RenderTargetSupported(renderer)) return NoPicture();
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
  if (!texture) return NoPicture();
  // The window may be in the middle of a frame, so its current target is remembered and put back
  // after the read.
  SDL_Texture* before = SDL_GetRenderTarget(renderer);
  Picture drawn = NoPicture();
  if (SDL_SetRenderTarget(renderer, texture) == 0) {
    drawer.DrawSubtree(root, area, size.width, size.height);
    // Kept local, because a failure to read here can still be made good by the software renderer
    // and should not reach the caller.
    std::string readError;
    Picture p = NewSurface(size.width, size.height, SDL_PIXELFORMAT_ARGB8888, readError);
    // The read has to come before the target is switched back, since SDL reads from whatever
    // target is current.
    if (p && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, p->pixels, p->pitch) == 0) drawn = std::move(p);
    SDL_SetRenderTarget(renderer, before);
  }
  SDL_DestroyTexture(texture);
  return Finish(std::move(drawn), error);
}

// `root` drawn alone (nothing else of the frame, no overlay, no ads), with `area` of the canvas filling
// the picture.
Picture DrawAlone(platform::GameObject& root, const platform::Rect& area, Size size, std::string& error) {
  if (SceneDrawer* shared = SharedDrawer())
    if (Picture p = DrawShared(*shared, root, area, size, error)) return p;
  Target target(size.width, size.height, error);
  if (!target) return NoPicture();
  // Declared after `target`, so it is destroyed first, while its renderer still exists.
  SceneDrawer drawer(target.Renderer());
  drawer.DrawSubtree(root, area, size.width, size.height);
  return Finish(target.Read({0, 0, size.width, size.height}, error), error);
}

// Output for SDL_image's PNG writer: the bytes go to the end of a string.
size_t AppendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  // Like fwrite, the result counts items and not bytes: 4 items of 2 bytes append 8 bytes and
  // return 4.
  static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}
Sint64 Length(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
// Writes only append, so the current position and the end are both the string's length.
Sint64 Position(SDL_RWops* rw, Sint64 offset, int whence) {
  // Only "where are we" is answered: the writer never goes back.
  return offset == 0 && whence != RW_SEEK_SET ? Length(rw) : -1;
}
size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int NoClose(SDL_RWops*) { return 0; }

// Reads four bytes, which the caller must know are there: 00 00 00 0D gives 13. Without the
// unsigned cast, a byte of 0x80 or more could be sign-extended and overwrite the higher bits.
std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
  return v;
}

}  // namespace

SdlSubtreeRenderer::Picture SdlSubtreeRenderer::Draw(platform::GameObject& root, const platform::Rect& area, Size size,
                                                     std::string& error) {
  // Written as a negated test so that a NaN width or height is refused too.
  if (!(area.w > 0 && area.h > 0)) {
    error = "the object's rectangle is empty on the canvas";
    return NoPicture();
  }
  return DrawAlone(root, area, size, error);
}

// Copies the wanted chunks into a new string and replaces `png` only on reaching IEND, so input
// that is refused stays as it was. Bytes after IEND are dropped.
bool SdlSubtreeRenderer::KeepImageChunksOnly(std::string& png) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (png.size() < kSignature.size() || std::string_view(png).substr(0, kSignature.size()) != kSignature) return false;
  std::string kept(kSignature);
  // Each chunk: length (4 bytes, big-endian), type (4), data (length), CRC (4).
  for (std::size_t at = kSignature.size(); at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    // The loop condition guarantees 12 bytes from `at`, so the subtraction cannot wrap, and a huge
    // length is refused without being added to anything. With 33 bytes and `at` 8, 13 remain, just
    // enough for an IHDR of length 13.
    if (length > png.size() - at - 12) return false;
    const std::string_view type(png.data() + at + 4, 4);
    const std::size_t whole = 12 + static_cast<std::size_t>(length);
    // Chunks are copied whole, so their CRCs remain valid without being computed again.
    if (type == "IHDR" || type == "PLTE" || type == "IDAT" || type == "IEND") kept.append(png, at, whole);
    at += whole;
    if (type == "IEND") {
      png = std::move(kept);
      return true;
    }
  }
  // The bytes ran out before an IEND chunk, so the PNG is cut short.
  return false;
}

bool SdlSubtreeRenderer::EncodePng(SDL_Surface* picture, std::string& png, std::string& error) {
  // AppendBytes only adds to the end, so old contents would sit in front of the signature and fail
  // the check below.
  png.clear();
  SDL_RWops* out = SDL_AllocRW();
  if (!out) {
    error = std::string("no memory for the PNG writer: ") + SDL_GetError();
    return false;
  }
  out->type = SDL_RWOPS_UNKNOWN;
  out->hidden.unknown.data1 = &png;
  out->size = Length;
  out->seek = Position;
  out->read = NoRead;
  out->write = AppendBytes;
  out->close = NoClose;
  const AddOnLibraries::Image* pictures = AddOnLibraries::Pictures();
  // Puts the library's loading error where the shared message below picks it up, as IMG_GetError
  // reads SDL's own error.
  if (!pictures) SDL_SetError("%s", AddOnLibraries::PicturesError().c_str());
  const bool written = pictures && pictures->IMG_SavePNG_RW(picture, out, 0) == 0;
  // The 0 passed to the writer leaves the stream open, and NoClose frees nothing, so the stream is
  // released here on success and failure alike.
  SDL_FreeRW(out);
  if (!written) {
    error = std::string("cannot encode the picture as PNG: ") + IMG_GetError();
    return false;
  }
  if (!KeepImageChunksOnly(png)) {
    error = "the PNG writer made something that is not a PNG";
    return false;
  }
  return true;
}

bool SdlSubtreeRenderer::RenderPng(platform::GameObject& root, Size size, std::string& png, std::string& error) {
  if (!root.Rect()) {
    error = "the object has no rectangle to draw";
    return false;
  }
  const Picture picture = Draw(root, root.Rect()->WorldRect(), size, error);
  return picture && EncodePng(picture.get(), png, error);
}

void SdlSubtreeRenderer::ShareDrawer(SceneDrawer* drawer) { SharedDrawer() = drawer; }

void SdlSubtreeRenderer::StopSharing(const SceneDrawer* drawer) {
  // If A is shared and then B, A's withdrawal leaves B in place.
  if (SharedDrawer() == drawer) SharedDrawer() = nullptr;
}

namespace {
// Part of every program that has the backend, from the start.
SdlSubtreeRenderer& Installed() {
  static SdlSubtreeRenderer renderer;
  return renderer;
}
// Initialising this constant performs the installation; the comma expression only supplies its
// value. Installed() builds the renderer on first use, so it exists by the time its address is
// handed over.
const bool kInstalled = (platform::SubtreeRenderer::Install(&Installed()), true);
}  // namespace

}  // namespace sdlbackend
