// A picture boiled down to one average colour per block of pixels: enough to tell whether two
// pictures show the same thing, tolerant of the odd pixel of rounding. Made from a PNG the game wrote
// or from an area of a surface (a frame on screen). Uses SDL and SDL_image, so only in builds with the
// desktop backend.
#pragma once
#ifdef DRESSUP_HAS_SDL
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

class PictureDigest {
 public:
  static constexpr int kBlock = 30;  // pixels a side

  int width = 0, height = 0;      // of the picture or area
  std::vector<SDL_Color> blocks;  // row by row; the blocks that fit whole

  // The whole picture in a file; nullopt (with `error` set) when it cannot be read as a picture.
  static std::optional<PictureDigest> Of(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
      error = IMG_GetError();
      return std::nullopt;
    }
    std::optional<PictureDigest> d = Of(loaded, {0, 0, loaded->w, loaded->h}, error);
    SDL_FreeSurface(loaded);
    return d;
  }

  // An area of a surface in any pixel format (x, y, w, h in its pixels, inside it).
  static std::optional<PictureDigest> Of(SDL_Surface* surface, const SDL_Rect& area, std::string& error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
      error = SDL_GetError();
      return std::nullopt;
    }
    PictureDigest d;
    d.width = area.w;
    d.height = area.h;
    for (int by = 0; by + kBlock <= area.h; by += kBlock)
      for (int bx = 0; bx + kBlock <= area.w; bx += kBlock) {
        long sum[3] = {0, 0, 0};
        for (int y = area.y + by; y < area.y + by + kBlock; ++y) {
          const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
          for (int x = area.x + bx; x < area.x + bx + kBlock; ++x)
            for (int c = 0; c < 3; ++c) sum[c] += row[x * 4 + c];
        }
        const long n = kBlock * kBlock;
        d.blocks.push_back({static_cast<Uint8>(sum[0] / n), static_cast<Uint8>(sum[1] / n), static_cast<Uint8>(sum[2] / n), 255});
      }
    SDL_FreeSurface(rgba);
    return d;
  }

  // Blocks whose colours differ by more than `tolerance` in a channel (all of them when the sizes differ).
  int Differing(const PictureDigest& other, int tolerance = 8) const {
    if (width != other.width || height != other.height) return static_cast<int>(std::max(blocks.size(), other.blocks.size()));
    int n = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const SDL_Color a = blocks[i], b = other.blocks[i];
      if (std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance) ++n;
    }
    return n;
  }

  // Roughly how many colours the picture holds: a drawn cover has many, a blank picture one.
  std::size_t Colours() const {
    std::set<int> seen;
    for (const SDL_Color& c : blocks) seen.insert((c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16));
    return seen.size();
  }
};

}  // namespace testing_support
#endif  // DRESSUP_HAS_SDL
