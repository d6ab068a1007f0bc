/*
 * Pins down how records become JSON text and come back. DRESSUP_RECORD names the fields of a
 * struct, Serialize writes them in that order, and Parse gives either a whole record or none.
 * Below the records, ParseText turns text into a plain JSON value while holding to limits on depth
 * and on keys. The small structs here stand in for real records, and the tests go from writing,
 * through round trips and refused input, to the limits and the comparison with the library's own
 * parser.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/RecordJson.h"

namespace platform {
namespace {

// Shaped like the save file's records.
struct Cover {
  // The default of 21 zeros is what a cover without a "Vec" key keeps after parsing.
  std::vector<std::int32_t> Vec = std::vector<std::int32_t>(21, 0);
};
DRESSUP_RECORD(Cover, Vec)

struct Covers {
  std::vector<Cover> Poze;
};
DRESSUP_RECORD(Covers, Poze)

// Fields deliberately out of alphabetical order, one of each kind.
struct Mixed {
  // Each default shows what a field holds when its key is missing, so tests can parse a text with
  // just one key.
  std::string Zeta = "z";
  bool Alpha = false;
  std::int64_t Big = 0;
  double Ratio = 0.5;
  std::array<std::uint8_t, 2> Pair{};
};
DRESSUP_RECORD(Mixed, Zeta, Alpha, Big, Ratio, Pair)

struct Empty {};
DRESSUP_RECORD(Empty)

TEST(RecordJsonTest, WritesFieldsInDeclarationOrderWithoutWhitespace) {
  Covers covers;
  EXPECT_EQ(RecordJson::Serialize(covers), R"({"Poze":[]})");

  covers.Poze.push_back(Cover{{1, 2, 0, 3, 1, 0, 0, 0, 2, 0, 0, 1, 3, 2, 1, 4, 5, 0, 2, 7, 1}});
  EXPECT_EQ(RecordJson::Serialize(covers), R"({"Poze":[{"Vec":[1,2,0,3,1,0,0,0,2,0,0,1,3,2,1,4,5,0,2,7,1]}]})");

  // -9007199254740993 is one past 2^53 in size and has no exact double, so it survives only if
  // integers never pass through one. The bytes 7 and 255 must come out as numbers, not as
  // characters.
  Mixed mixed{"Ană 🌸", true, -9007199254740993, 0.1, {7, 255}};
  EXPECT_EQ(RecordJson::Serialize(mixed), "{\"Zeta\":\"Ană 🌸\",\"Alpha\":true,\"Big\":-9007199254740993,\"Ratio\":0.1,\"Pair\":[7,255]}");
  EXPECT_EQ(RecordJson::Serialize(Empty{}), "{}");
}

TEST(RecordJsonTest, ReadsBackWhatItWrote) {
  Covers covers;
  // The smallest int32, written as a subtraction because 2147483648 itself does not fit an int.
  covers.Poze.push_back(Cover{std::vector<std::int32_t>(21, -2147483647 - 1)});
  covers.Poze.push_back(Cover{std::vector<std::int32_t>(21, 2147483647)});
  Mixed mixed{"\"q\"\n", true, 42, 1.0 / 3.0, {0, 9}};

  auto coversBack = RecordJson::Parse<Covers>(RecordJson::Serialize(covers));
  auto mixedBack = RecordJson::Parse<Mixed>(RecordJson::Serialize(mixed));
  // A record without fields still wants an object.
  EXPECT_TRUE(RecordJson::Parse<Empty>("{}"));
  EXPECT_FALSE(RecordJson::Parse<Empty>("[]"));

  ASSERT_TRUE(coversBack);
  ASSERT_EQ(coversBack->Poze.size(), 2u);
  EXPECT_EQ(coversBack->Poze[0].Vec, covers.Poze[0].Vec);
  EXPECT_EQ(coversBack->Poze[1].Vec, covers.Poze[1].Vec);
  ASSERT_TRUE(mixedBack);
  // Mixed has no equality operator, so the two are compared by the text they give.
  EXPECT_EQ(RecordJson::Serialize(*mixedBack), RecordJson::Serialize(mixed));
}

TEST(RecordJsonTest, ExtraKeysAreIgnoredAndMissingFieldsKeepTheirDefaults) {
  // A byte order mark and whitespace around the object are accepted. The empty cover keeps its 21
  // zeros, while [5] replaces the default entirely and leaves one element: a vector's length is
  // not checked.
  auto covers = RecordJson::Parse<Covers>("\xEF\xBB\xBF {\"Poze\":[{},{\"Vec\":[5],\"Other\":1}],\"Version\":2}\n");

  ASSERT_TRUE(covers);
  ASSERT_EQ(covers->Poze.size(), 2u);
  EXPECT_EQ(covers->Poze[0].Vec, std::vector<std::int32_t>(21, 0));
  EXPECT_EQ(covers->Poze[1].Vec, std::vector<std::int32_t>{5});
  EXPECT_TRUE(RecordJson::Parse<Covers>("{}")->Poze.empty());
  // A record without fields still needs an object.
  EXPECT_TRUE(RecordJson::Parse<Empty>(R"({"Other":1})"));
  EXPECT_FALSE(RecordJson::Parse<Empty>("[]"));
}

class RejectedRecordTest : public ::testing::TestWithParam<std::string> {};

// One bad value deep inside refuses the whole text; no partly filled record comes back.
TEST_P(RejectedRecordTest, GivesNoRecord) { EXPECT_EQ(RecordJson::Parse<Covers>(GetParam()), std::nullopt); }

// The integers lie just outside int32 on either side, and at the top of the unsigned 64-bit range.
// Broken UTF-8 is refused even under a key that would be ignored, and so is a zero byte after the
// object, which the length 12 keeps in the string. The 200000 brackets must be refused without
// exhausting the stack.
INSTANTIATE_TEST_SUITE_P(BadInput, RejectedRecordTest,
                         ::testing::Values("", "   ", "{", "null", "[]", "7", R"({"Poze":[]}x)", R"({"Poze":{}})", R"({"Poze":null})",
                                           R"({"Poze":[1]})", R"({"Poze":[{"Vec":"1,2"}]})", R"({"Poze":[{"Vec":[1.5]}]})",
                                           R"({"Poze":[{"Vec":[true]}]})", R"({"Poze":[{"Vec":[2147483648]}]})",
                                           R"({"Poze":[{"Vec":[-2147483649]}]})", R"({"Poze":[{"Vec":[18446744073709551615]}]})",
                                           std::string("{\"Poze\":[],\"x\":\"\xC0\xAF\"}"), std::string("{\"Poze\":[]}\0", 12),
                                           std::string(200000, '[') + std::string(200000, ']')));

// An object of n keys "k0" .. "k(n-1)", each holding 0.
std::string ObjectOfKeys(std::size_t n) {
  std::string text = "{";
  // For n = 2 this gives {"k0":0,"k1":0}; for 0 it gives {}.
  for (std::size_t k = 0; k < n; ++k) text += (k ? ",\"k" : "\"k") + std::to_string(k) + "\":0";
  return text + "}";
}

TEST(RecordJsonTest, TextsBeyondTheBoundsOrWithAKeyNamedTwiceAreRefused) {
  // One level short of the limit, because the object around it in the cases below counts as a
  // level too.
  const std::string nested = std::string(RecordJson::kMaxDepth - 1, '[') + std::string(RecordJson::kMaxDepth - 1, ']');
  std::string manyObjects = "[";
  // Rounding down and adding one always passes the total: a limit of 2500 would give 3 objects and
  // 3000 keys. The names repeat from object to object, which is allowed.
  for (std::size_t k = 0; k < RecordJson::kMaxKeys / 1000 + 1; ++k) manyObjects += (k ? "," : "") + ObjectOfKeys(1000);
  manyObjects += "]";
  struct Case {
    const char* what;
    std::string text;
    // Whether ParseText should accept the text.
    bool read;
  };
  for (const Case& c :
       {Case{"two lists of covers", R"({"Poze":[{"Vec":[1]}],"Poze":[]})", false},
        Case{"a key twice in a nested object", R"({"Poze":[{"Vec":[1],"Vec":[2]}]})", false},
        Case{"the same key in two objects", R"({"Poze":[{"Vec":[1]},{"Vec":[2]}]})", true},
        Case{"as deep as allowed", "{\"x\":" + nested + "}", true}, Case{"one level deeper", "{\"x\":[" + nested + "]}", false},
        Case{"as many keys in one object as allowed", ObjectOfKeys(RecordJson::kMaxKeysPerObject), true},
        Case{"one key more", ObjectOfKeys(RecordJson::kMaxKeysPerObject + 1), false},
        Case{"more keys in all than allowed", manyObjects, false}}) {
    EXPECT_EQ(RecordJson::ParseText(c.text).has_value(), c.read) << c.what;
  }
}

// The bounded reader builds the value itself (the library's callback parser was quadratic over a long
// list): it must give exactly what the library's own parse gives, keys in the order written.
TEST(RecordJsonTest, TheBoundedReaderGivesTheValueTheLibraryReads) {
  // Covers the extremes of 64-bit integers, an escaped surrogate pair next to raw UTF-8, empty
  // containers, and single values at the top level.
  for (const char* text :
       {R"({"Poze":[{"Vec":[1,-2,3]},{"Vec":[],"SkinTone":4}],"z":{},"a":[]})", R"([[[]],{},[{"b":{"c":[null,true,false]}}],"x"])",
        R"({"n":[0,-0,18446744073709551615,-9223372036854775808,1.5e300,-2.25]})", R"({"s":"\u00e9\ud83d\ude00\n\""})",
        "{\"t\":\"caf\xc3\xa9\"}", "  7 ", "\"text\"", "null"}) {
    const auto read = RecordJson::ParseText(text);
    ASSERT_TRUE(read.has_value()) << text;
    const RecordJson::Json expected = RecordJson::Json::parse(text);
    EXPECT_EQ(*read, expected) << text;
    // The text is compared as well, since == on library values treats 4 and 4.0 as equal, while
    // the dump tells them apart.
    EXPECT_EQ(RecordJson::Dump(*read), RecordJson::Dump(expected)) << text;
  }
}

// Unlike a vector, an array must be filled exactly. 256 and -1 are refused for a byte and not
// wrapped to 0 and 255, and 1 is no bool, but a whole number such as 2 will do for a double.
TEST(RecordJsonTest, FixedArraysNeedTheirExactLengthAndSmallIntegersTheirRange) {
  EXPECT_TRUE(RecordJson::Parse<Mixed>(R"({"Pair":[1,2]})"));
  EXPECT_FALSE(RecordJson::Parse<Mixed>(R"({"Pair":[1]})"));
  EXPECT_FALSE(RecordJson::Parse<Mixed>(R"({"Pair":[1,2,3]})"));
  EXPECT_FALSE(RecordJson::Parse<Mixed>(R"({"Pair":[1,256]})"));
  EXPECT_FALSE(RecordJson::Parse<Mixed>(R"({"Pair":[-1,0]})"));
  EXPECT_FALSE(RecordJson::Parse<Mixed>(R"({"Alpha":1})"));
  EXPECT_TRUE(RecordJson::Parse<Mixed>(R"({"Ratio":2})"));
}

}  // namespace
}  // namespace platform
