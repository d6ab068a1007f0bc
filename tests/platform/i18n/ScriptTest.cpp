/*
 * Checks how text is split into runs by script, how its reading direction is found, and how UTF-8
 * is decoded and encoded, including broken input.
 */
#include <gtest/gtest.h>

#include "platform/i18n/Script.h"

namespace platform {
namespace {

TEST(ScriptTest, RunsSplitWhereTheScriptChangesAndCommonCharactersJoinTheirNeighbours) {
  const auto runs = Script::Runs("(3) ゲーム Stars! 1");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].script, ScriptKind::Japanese);
  EXPECT_EQ(runs[0].text, "(3) ゲーム ");
  EXPECT_EQ(runs[1].script, ScriptKind::Latin);
  EXPECT_EQ(runs[1].text, "Stars! 1");
  // Digits alone have no neighbour to join, so they form a run of their own.
  const auto digits = Script::Runs("2026");
  ASSERT_EQ(digits.size(), 1u);
  EXPECT_EQ(digits[0].script, ScriptKind::Common);
  EXPECT_TRUE(Script::Runs("").empty());
}

TEST(ScriptTest, DirectionIsThatOfTheFirstCharacterWithOne) {
  EXPECT_TRUE(Script::StartsRightToLeft("هل تحب اللعبة؟"));
  EXPECT_TRUE(Script::StartsRightToLeft("12 مارس"));
  EXPECT_FALSE(Script::StartsRightToLeft("V:1.0 مارس"));
  EXPECT_FALSE(Script::StartsRightToLeft("2026"));
  EXPECT_TRUE(Script::HasRightToLeft("Stars مارس"));
}

TEST(ScriptTest, MalformedUtf8IsWalkedAsReplacementCharacters) {
  // Between a and b stand a lead byte without its continuation, a byte that UTF-8 never uses, and
  // a three-byte sequence cut short. How many replacement characters they give is left open.
  const auto cps = Script::Decode(std::string("a\xC3") + "\xFF" + "\xE3\x81" + "b");
  ASSERT_GE(cps.size(), 3u);
  EXPECT_EQ(cps.front(), U'a');
  EXPECT_EQ(cps.back(), U'b');
  for (std::size_t i = 1; i + 1 < cps.size(); ++i) EXPECT_EQ(cps[i], 0xFFFDu);
  EXPECT_EQ(Script::Encode(U'ゲ'), "ゲ");
}

}  // namespace
}  // namespace platform
