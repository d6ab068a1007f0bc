#include "Canvas.h"

#include <algorithm>
#include <cstdint>

namespace artgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::optional<PixelRect> Canvas::VisibleBounds() const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  if (data == nullptr) return std::nullopt;
  int minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    int first = -1, last = -1;
    for (int x = 0; x < width_; ++x) {
      if ((row[x] >> 24) != 0) {
        first = x;
        break;
      }
    }
    if (first < 0) continue;
    for (int x = width_ - 1; x >= first; --x) {
      if ((row[x] >> 24) != 0) {
        last = x;
        break;
      }
    }
    minX = std::min(minX, first);
    maxX = std::max(maxX, last);
    minY = std::min(minY, y);
    maxY = y;
  }
  if (maxX < 0) return std::nullopt;
  return PixelRect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

std::string Canvas::WritePng(const std::filesystem::path& file, const std::optional<PixelRect>& part) const {
  cairo_surface_flush(surface_);
  cairo_status_t status;
  if (part) {
    cairo_surface_t* cropped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, part->w, part->h);
    cairo_t* cr = cairo_create(cropped);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface_, -part->x, -part->y);
    cairo_paint(cr);
    cairo_destroy(cr);
    status = cairo_surface_write_to_png(cropped, file.c_str());
    cairo_surface_destroy(cropped);
  } else {
    status = cairo_surface_write_to_png(surface_, file.c_str());
  }
  if (status != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(status);
  return {};
}

}  // namespace artgen
