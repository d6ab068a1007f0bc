/*
 * A drawing is scaled onto a stored pixel grid, measured for its visible area and written as PNG.
 * The constructor fixes the pixel size and the cairo scale; painters then draw through the
 * context. VisibleBounds works in stored pixels, and WritePng takes its part in the same units, so
 * the result of one can be handed to the other. WritePng either lets cairo encode the file or uses
 * the encoder here, which assembles the PNG chunks by hand around zlib. Both ways report success
 * as an empty string.
 */
#include "Canvas.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace artgen {
namespace {

// Light compression: the fastest deflate levels leave streams that also inflate fastest for our
// flat art (about twice as fast as the default level for the logo), for a file a quarter larger.
constexpr int kQuickLevel = 3;

// PNG stores its integers with the highest byte first, whatever the machine: 640 (0x280) goes out
// as 00 00 02 80.
void PutBe32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

void PutChunk(std::string& out, const char* type, const unsigned char* data, std::size_t size) {
  PutBe32(out, static_cast<std::uint32_t>(size));
  // Taken after the length has been written, because a chunk's CRC covers its type and data but
  // not its length.
  const std::size_t start = out.size();
  out.append(type, 4);
  if (size > 0) out.append(reinterpret_cast<const char*>(data), size);
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(size + 4));
  PutBe32(out, static_cast<std::uint32_t>(crc));
}

// The surface as a PNG whose rows carry no filter (filter type 0), so that decoding it is a plain
// inflate and copy. Cairo's premultiplied pixels are written with straight alpha, as cairo itself
// does, and as RGB when every pixel is opaque.
std::string WriteQuickPng(cairo_surface_t* surface, const std::filesystem::path& file) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (data == nullptr) return "the drawing has no pixels";
  // Rows are found by the stride in bytes, since cairo may pad a row beyond four bytes per pixel.
  auto pixel = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x]; };
  bool opaque = true;
  for (int y = 0; y < h && opaque; ++y)
    for (int x = 0; x < w && opaque; ++x) opaque = (pixel(x, y) >> 24) == 0xff;
  const std::size_t channels = opaque ? 3 : 4;
  std::vector<unsigned char> raw;
  raw.reserve((static_cast<std::size_t>(w) * channels + 1) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = pixel(x, y);
      const std::uint32_t a = p >> 24;
      // Undoes the premultiplication, rounding to nearest: c = 64 at a = 128 gives (16320 + 64) /
      // 128 = 128. A premultiplied channel never exceeds its alpha, so the result stays within
      // 255, and alpha 0 is caught before the division.
      auto straight = [a](std::uint32_t c) { return static_cast<unsigned char>(a == 0 ? 0 : (c * 255 + a / 2) / a); };
      raw.push_back(straight((p >> 16) & 0xff));
      raw.push_back(straight((p >> 8) & 0xff));
      raw.push_back(straight(p & 0xff));
      if (!opaque) raw.push_back(static_cast<unsigned char>(a));
    }
  }
  // packedSize goes into compress2 as the capacity and comes back as the length really used, so
  // IDAT takes packedSize and not packed.size().
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), kQuickLevel) != Z_OK) return "compression failed";

  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  PutBe32(header, static_cast<std::uint32_t>(w));
  PutBe32(header, static_cast<std::uint32_t>(h));
  header += {8, static_cast<char>(opaque ? 2 : 6), 0, 0, 0};  // 8 bits, RGB or RGBA, deflate, the one filter method, not interlaced
  PutChunk(out, "IHDR", reinterpret_cast<const unsigned char*>(header.data()), header.size());
  PutChunk(out, "IDAT", packed.data(), packedSize);
  PutChunk(out, "IEND", nullptr, 0);
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  // Flushing first pushes buffered bytes out, so a failed write shows in the stream state tested
  // next.
  f.flush();
  return f ? std::string() : "cannot write the file";
}

}  // namespace

Canvas::Canvas(int width, int height, double scale)
    : width_(width),
      height_(height),
      pixelWidth_(std::max(1, static_cast<int>(std::lround(width * scale)))),
      pixelHeight_(std::max(1, static_cast<int>(std::lround(height * scale)))),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth_, pixelHeight_)),
      cr_(cairo_create(surface_)) {
  // The scale comes from the rounded pixel size, not from the requested scale, so the drawing
  // fills the pixels exactly: 5 units at 0.5 round to 3 pixels and are drawn at 0.6. Width and
  // height must not be zero.
  cairo_scale(cr_, static_cast<double>(pixelWidth_) / width, static_cast<double>(pixelHeight_) / height);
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
  int minX = pixelWidth_, minY = pixelHeight_, maxX = -1, maxY = -1;
  for (int y = 0; y < pixelHeight_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    int first = -1, last = -1;
    for (int x = 0; x < pixelWidth_; ++x) {
      if ((row[x] >> 24) != 0) {
        first = x;
        break;
      }
    }
    if (first < 0) continue;
    // The search from the right stops at first at the latest, so a row with one visible pixel
    // gives last equal to first.
    for (int x = pixelWidth_ - 1; x >= first; --x) {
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
  // Both ends are inclusive, hence the + 1: columns 3 to 7 and rows 2 to 4 give {3, 2, 5, 3}.
  return PixelRect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

std::string Canvas::WritePng(const std::filesystem::path& file, const std::optional<PixelRect>& part, bool quickDecode) const {
  cairo_surface_flush(surface_);
  auto write = [&](cairo_surface_t* s) -> std::string {
    if (quickDecode) return WriteQuickPng(s, file);
    const cairo_status_t status = cairo_surface_write_to_png(s, file.c_str());
    return status == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(status);
  };
  if (part) {
    cairo_surface_t* cropped = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, part->w, part->h);
    cairo_t* cr = cairo_create(cropped);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The negative offset brings the part's top left corner to (0, 0). This new context has no
    // scale, so pixels are copied one to one.
    cairo_set_source_surface(cr, surface_, -part->x, -part->y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(cropped);
    std::string error = write(cropped);
    cairo_surface_destroy(cropped);
    return error;
  }
  return write(surface_);
}

}  // namespace artgen
