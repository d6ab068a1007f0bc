#include "platform/core/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <version>

// libstdc++ and Microsoft's library announce floating-point to_chars; libc++ has it from version 14 on
// without announcing it (its from_chars for floats came later).
#if defined(__cpp_lib_to_chars) || (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= 14000)
#define DRESSUP_HAS_FLOAT_TO_CHARS 1
#endif

namespace platform {

std::string FloatText(double value) {
#ifdef DRESSUP_HAS_FLOAT_TO_CHARS
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  return FloatTextWithoutToChars(value);
#endif
}

std::string FloatTextWithoutToChars(double value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";

  // The fewest significant digits that read back as the value. printf rounds correctly, so at each
  // length its digits are the nearest ones, as to_chars picks them; at a power of two the gap to the
  // next double below is half the gap above, and there the next digits up may read back when the
  // nearest do not. Candidates are read back without a decimal point, so a locale's decimal comma
  // cannot get in the way.
  const double magnitude = std::fabs(value);
  std::string digits;
  int exponent = 0;
  for (int precision = 0; precision <= 16 && digits.empty(); ++precision) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, magnitude);
    // buffer is "d[<point>ddd]e<sign>dd": the digits and the decimal exponent of the first one.
    std::uint64_t nearest = 0;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') nearest = nearest * 10 + static_cast<std::uint64_t>(*p - '0');
    const int first = std::atoi(p + 1);
    for (const std::uint64_t candidate : {nearest, nearest + 1}) {
      char text[48];
      std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(candidate), first - precision);
      if (precision < 16 && std::strtod(text, nullptr) != magnitude) continue;
      digits = std::to_string(candidate);
      exponent = first - precision + static_cast<int>(digits.size()) - 1;
      break;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());

  // Scientific as to_chars writes it: at least two exponent digits.
  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific += "." + digits.substr(1);
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  scientific += power;

  // Plain notation: a whole number, or the digits behind "0." and zeros, or with a point inside. A
  // whole number is written exactly, as to_chars does (its length is the same as the shortest
  // digits with zeros after them).
  std::string plain;
  if (exponent >= count - 1) {
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", magnitude);
    plain = whole;
  } else if (exponent < 0) {
    plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    plain = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." + digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  // to_chars takes the shorter of the two, and plain when they are as long.
  return sign + (plain.size() <= scientific.size() ? plain : scientific);
}

}  // namespace platform
