/*
 * Copies at most kMaxShown input bytes between two marks, escaping control bytes.
 */
#include "platform/core/Echo.h"

#include <cstdio>

namespace platform {

std::string Echo::Quoted(std::string_view text, char mark) {
  std::string out(1, mark);
  for (std::size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A tab becomes \x09; bytes from 0x80 up, as in UTF-8 letters, pass through unchanged.
    if (c < 0x20 || c == 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += mark;
  if (text.size() > kMaxShown) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace platform
