// Numbers as text: the shortest text that reads back as the same double, in to_chars's layout, and the
// same text from the routine used where the standard library has no floating-point to_chars.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/core/FloatText.h"
#include "platform/core/RandomStream.h"

namespace {

using platform::FloatText;
using platform::FloatTextWithoutToChars;

TEST(FloatTextTest, ShortestTextInPlainOrScientificFormWhicheverIsShorter) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.25, "0.25"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {3, "3"},
      {-2.5, "-2.5"},
      {100, "100"},
      {123456789012, "123456789012"},
      {1e20, "1e+20"},
      {1.5e300, "1.5e+300"},
      {0.001, "0.001"},
      {1.5e-7, "1.5e-07"},
      {0.0, "0"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatText(c.value), c.text);
    EXPECT_EQ(FloatTextWithoutToChars(c.value), c.text);
  }
}

TEST(FloatTextTest, BothWaysGiveTheSameTextAndItReadsBackExactly) {
  // Values from every part of the range: random bit patterns, every power of two (where the gaps
  // between doubles change size, the hardest case for shortest digits) and numbers of few digits.
  std::vector<double> values;
  platform::RandomStream random(5);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = static_cast<std::uint64_t>(random.Next()) << 32 | random.Next();
    const double v = std::bit_cast<double>(bits);
    if (std::isfinite(v)) values.push_back(v);
  }
  for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
  for (int i = 0; i < 2000; ++i) values.push_back(random.Range(-1000, 1000) / 8.0 + random.Range(0, 100) * 0.01);
  for (double v : values) {
    const std::string text = FloatText(v);
    ASSERT_EQ(FloatTextWithoutToChars(v), text) << "for the bits of " << std::bit_cast<std::uint64_t>(v);
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
  }
}

}  // namespace
