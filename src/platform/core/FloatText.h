// Numbers as text for logs and recorded calls: the shortest digits that read back as the same double,
// laid out as std::to_chars lays them out ("0.25", "3", "1e+20", "-1.5e-07", "inf", "nan"), whatever
// the locale. (JSON has its own: nlohmann's dump writes shortest round-trip numbers the same way.)
#pragma once
#include <string>

namespace platform {

std::string FloatText(double value);

// The same text made from printf's correctly rounded digits, for standard libraries without a
// floating-point std::to_chars (libc++ before 14, which Emscripten 3.1 ships). FloatText uses it there;
// elsewhere the tests hold the two to the same text.
std::string FloatTextWithoutToChars(double value);

}  // namespace platform
