// One drawing surface of the generator: an ARGB image that a painter draws on through cairo,
// which can tell where its visible pixels are and write itself (or a part of itself) as PNG.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Geometry.h"

namespace artgen {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Context() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The smallest rectangle holding every pixel that is not fully transparent; none when the
  // canvas is empty.
  std::optional<PixelRect> VisibleBounds() const;

  // Writes the whole canvas, or only `part` of it, as a PNG file. Returns an empty string on
  // success and a readable reason otherwise.
  std::string WritePng(const std::filesystem::path& file, const std::optional<PixelRect>& part = {}) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace artgen
