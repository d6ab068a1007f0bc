// One drawing surface of the generator: an ARGB image that a painter draws on through cairo,
// which can tell where its visible pixels are and write itself (or a part of itself) as PNG.
// A canvas may hold fewer pixels than its drawing size: painters draw in the drawing size's
// coordinates and cairo scales them onto the pixels.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Geometry.h"

namespace artgen {

class Canvas {
 public:
  Canvas(int width, int height, double scale = 1);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Context() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  // The drawing size, in the painters' coordinates.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels stored.
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }

  // The smallest rectangle of pixels holding every pixel that is not fully transparent; none when
  // the canvas is empty.
  std::optional<PixelRect> VisibleBounds() const;

  // Writes the whole canvas, or only `part` of its pixels, as a PNG file; with `quickDecode`, without
  // row filters and lightly compressed. Returns an empty string on success and a readable reason
  // otherwise.
  std::string WritePng(const std::filesystem::path& file, const std::optional<PixelRect>& part = {}, bool quickDecode = false) const;

 private:
  int width_;
  int height_;
  int pixelWidth_;
  int pixelHeight_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace artgen
