// Random numbers: a seed gives the same numbers with every standard library (the first numbers of a few
// seeds are pinned here, and every build runs this), ranges keep their ends, and bounded draws carry no
// bias.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/RandomStream.h"

namespace {

using platform::RandomStream;

struct Pinned {
  std::uint32_t seed;
  std::vector<int> digits;  // Range(0, 10), six times
  int wide;                 // then Range(INT_MIN, INT_MAX)
  std::vector<float> gaps;  // then Range(5.0f, 8.0f), three times
  double unit;              // then Unit()
};

// The draws of one Pinned case, in its order.
Pinned Draw(RandomStream& r, std::uint32_t seed) {
  Pinned p{seed, {}, 0, {}, 0};
  for (int i = 0; i < 6; ++i) p.digits.push_back(r.Range(0, 10));
  p.wide = r.Range(INT_MIN, INT_MAX);
  for (int i = 0; i < 3; ++i) p.gaps.push_back(r.Range(5.0f, 8.0f));
  p.unit = r.Unit();
  return p;
}

TEST(RandomTest, TheFirstNumbersOfASeedAreTheSameOnEveryBuild) {
  const Pinned cases[] = {
      {1u, {4, 9, 7, 9, 0, 1}, -848975158, {7.99712181f, 5.44026756f, 5.70826674f}, 0.092338595631667575},
      {20240611u, {5, 8, 2, 9, 7, 2}, -1173642324, {6.90856314f, 5.92189503f, 6.38078308f}, 0.31839157564220022},
      {4294967295u, {0, 1, 9, 5, 7, 5}, 1202606293, {7.31184435f, 5.0538187f, 5.85068512f}, 0.96950593579196975},
  };
  for (const Pinned& c : cases) {
    SCOPED_TRACE(c.seed);
    RandomStream r(c.seed);
    const Pinned got = Draw(r, c.seed);
    EXPECT_EQ(got.digits, c.digits);
    EXPECT_EQ(got.wide, c.wide);
    EXPECT_EQ(got.gaps, c.gaps);  // exact: the same bits everywhere
    EXPECT_EQ(got.unit, c.unit);
  }
}

TEST(RandomTest, TheGamesNumbersFollowTheSeedAndStartAgainFromOneAfterAReset) {
  platform::ProcessState::ResetAll();
  RandomStream fromOne(1);
  EXPECT_EQ(platform::Random::Range(0, 1000), fromOne.Range(0, 1000));
  platform::Random::Seed(20240611);
  RandomStream seeded(20240611);
  EXPECT_EQ(platform::Random::Range(-50, 50), seeded.Range(-50, 50));
  EXPECT_EQ(platform::Random::Range(0.5f, 2.5f), seeded.Range(0.5f, 2.5f));
  platform::ProcessState::ResetAll();
  RandomStream again(1);
  EXPECT_EQ(platform::Random::Range(0, 1000), again.Range(0, 1000));
}

TEST(RandomTest, DrawsStayInsideTheirRangeAndEmptyRangesGiveTheMinimum) {
  struct IntCase {
    int min, max;
  };
  const IntCase ints[] = {{0, 1}, {-3, 4}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MAX}};
  RandomStream r(7);
  for (const IntCase& c : ints) {
    for (int i = 0; i < 2000; ++i) {
      const int v = r.Range(c.min, c.max);
      ASSERT_GE(v, c.min) << c.min << ".." << c.max;
      ASSERT_LT(v, c.max) << c.min << ".." << c.max;
    }
  }
  EXPECT_EQ(r.Range(3, 3), 3);
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_EQ(r.Below(0), 0u);
  EXPECT_EQ(r.Below(1), 0u);

  // Float ranges include both ends, in either order.
  for (int i = 0; i < 2000; ++i) {
    const float v = r.Range(8.0f, 5.0f);
    ASSERT_GE(v, 5.0f);
    ASSERT_LE(v, 8.0f);
    const double u = r.Unit();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
  EXPECT_FALSE(r.Chance(0.0));
  EXPECT_TRUE(r.Chance(1.0));
}

TEST(RandomTest, BoundedDrawsAreUnbiasedForABoundNearTheGeneratorsWidth) {
  // With a bound of three quarters of 2^32, folding the raw number by a modulo would put half the draws
  // in the lowest third.
  RandomStream r(99);
  constexpr std::uint32_t kBound = 3u << 30;
  constexpr int kDraws = 30000;
  int lowThird = 0;
  for (int i = 0; i < kDraws; ++i) {
    const std::uint32_t v = r.Below(kBound);
    ASSERT_LT(v, kBound);
    if (v < (1u << 30)) ++lowThird;
  }
  EXPECT_NEAR(static_cast<double>(lowThird) / kDraws, 1.0 / 3.0, 0.02);
}

}  // namespace
