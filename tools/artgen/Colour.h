// A colour in the generator's drawing code: straight (not premultiplied) RGBA, each 0..1,
// with the few mixes the painters use to derive shades, highlights and outlines from one base.
#pragma once

#include <algorithm>
#include <cstdint>

namespace artgen {

struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  // 0xRRGGBB, the way the palette is written down.
  static constexpr Colour Hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }

  constexpr Colour Mix(const Colour& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
  constexpr Colour Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
  constexpr Colour Darker(double t) const { return Mix({0, 0, 0, a}, t); }
  constexpr Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour kWhite = Colour::Hex(0xffffff);
inline constexpr Colour kInk = Colour::Hex(0x5b3a5e);  // soft plum used for outlines and lettering
inline constexpr Colour kPink = Colour::Hex(0xff8fc1);
inline constexpr Colour kHotPink = Colour::Hex(0xff5ca8);
inline constexpr Colour kLavender = Colour::Hex(0xc7a6ff);
inline constexpr Colour kSky = Colour::Hex(0x8fd3ff);
inline constexpr Colour kMint = Colour::Hex(0x8ff0c8);
inline constexpr Colour kLemon = Colour::Hex(0xffe680);
inline constexpr Colour kPeach = Colour::Hex(0xffb98a);
inline constexpr Colour kCoral = Colour::Hex(0xff7f7f);
inline constexpr Colour kGold = Colour::Hex(0xffcf4d);
inline constexpr Colour kCream = Colour::Hex(0xfff6ea);
}  // namespace colours

}  // namespace artgen
