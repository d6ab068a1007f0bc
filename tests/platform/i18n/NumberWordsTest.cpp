/*
 * Checks the spelling of numbers as words in each language of the game. A table of known spellings
 * drives a parameterised suite, one instance per language, which compares the listed words and
 * then walks the whole range for general rules. A separate test ties the table to the game's
 * language list and covers unknown languages and numbers outside the range.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/i18n/Language.h"
#include "platform/i18n/NumberWords.h"

namespace platform {
namespace {

struct Spelling {
  int n;
  const char* words;
};

// One row becomes one instance of the suite. The language code also ends the instance's test name,
// so it must be unique in the table and hold only characters that GoogleTest accepts in a name.
struct Known {
  const char* language;
  std::vector<Spelling> spellings;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Known. Without it, a parameter would be printed as raw bytes.
void PrintTo(const Known& k, std::ostream* os) { *os << k.language; }

// Known spellings, chosen where each language has its irregular turns: the teens, the first
// compound of each kind, elisions and accents, French twenties, German order, Hindi's own words.
const std::vector<Known> kKnown = {
    {"en", {{2, "two"}, {12, "twelve"}, {14, "fourteen"}, {21, "twenty-one"}, {40, "forty"}, {99, "ninety-nine"}}},
    {"es",
     {{2, "dos"}, {16, "dieciséis"}, {21, "veintiuno"}, {22, "veintidós"}, {30, "treinta"}, {31, "treinta y uno"}, {99, "noventa y nueve"}}},
    {"pt",
     {{2, "dois"}, {14, "catorze"}, {16, "dezesseis"}, {19, "dezenove"}, {21, "vinte e um"}, {50, "cinquenta"}, {99, "noventa e nove"}}},
    {"fr",
     {{14, "quatorze"},
      {17, "dix-sept"},
      {21, "vingt et un"},
      {22, "vingt-deux"},
      {61, "soixante et un"},
      {70, "soixante-dix"},
      {71, "soixante et onze"},
      {77, "soixante-dix-sept"},
      {80, "quatre-vingts"},
      {81, "quatre-vingt-un"},
      {90, "quatre-vingt-dix"},
      {91, "quatre-vingt-onze"},
      {99, "quatre-vingt-dix-neuf"}}},
    {"de",
     {{2, "zwei"},
      {12, "zwölf"},
      {16, "sechzehn"},
      {17, "siebzehn"},
      {21, "einundzwanzig"},
      {30, "dreißig"},
      {67, "siebenundsechzig"},
      {99, "neunundneunzig"}}},
    {"it",
     {{3, "tre"},
      {14, "quattordici"},
      {17, "diciassette"},
      {21, "ventuno"},
      {23, "ventitré"},
      {28, "ventotto"},
      {38, "trentotto"},
      {99, "novantanove"}}},
    {"ro",
     {{2, "doi"},
      {12, "doisprezece"},
      {14, "paisprezece"},
      {16, "șaisprezece"},
      {21, "douăzeci și unu"},
      {60, "șaizeci"},
      {99, "nouăzeci și nouă"}}},
    {"ru", {{2, "два"}, {14, "четырнадцать"}, {21, "двадцать один"}, {40, "сорок"}, {90, "девяносто"}, {99, "девяносто девять"}}},
    {"tr", {{2, "iki"}, {10, "on"}, {14, "on dört"}, {50, "elli"}, {66, "altmış altı"}, {99, "doksan dokuz"}}},
    {"ar",
     {{2, "اثنين"},
      {8, "ثمانية"},
      {11, "أحد عشر"},
      {12, "اثني عشر"},
      {14, "أربعة عشر"},
      {20, "عشرين"},
      {21, "واحد وعشرين"},
      {99, "تسعة وتسعين"}}},
    {"hi",
     {{2, "दो"},
      {14, "चौदह"},
      {21, "इक्कीस"},
      {35, "पैंतीस"},
      {49, "उनचास"},
      {51, "इक्यावन"},
      {69, "उनहत्तर"},
      {79, "उन्यासी"},
      {89, "नवासी"},
      {99, "निन्यानवे"}}},
    {"ja", {{2, "二"}, {10, "十"}, {14, "十四"}, {20, "二十"}, {21, "二十一"}, {99, "九十九"}}},
};

class NumberWordsTest : public testing::TestWithParam<Known> {};

TEST_P(NumberWordsTest, SpellsKnownNumbersAsTheLanguageWritesThem) {
  const Known& k = GetParam();
  // This check has to come first: for a language it does not know, Spell falls back to English,
  // and each row below would then fail without showing the real cause.
  ASSERT_TRUE(NumberWords::Knows(k.language));
  // The rows catch rules that plain joining of tens and units would miss: French 71 is built as 60
  // and 11 with "et", 81 has no "et" and drops the s of "quatre-vingts", and German 67 puts the
  // unit before the ten.
  for (const Spelling& s : k.spellings) EXPECT_EQ(NumberWords::Spell(s.n, k.language), s.words) << s.n;
}

// Every number the gate can name has its own word: none is empty, none holds a digit, no two are
// the same, and none has a stray space.
TEST_P(NumberWordsTest, EveryNumberUpToNinetyNineHasAWordOfItsOwn) {
  const std::string language = GetParam().language;
  std::set<std::string> seen;
  for (int n = NumberWords::kMin; n <= NumberWords::kMax; ++n) {
    const std::string w = NumberWords::Spell(n, language);
    EXPECT_FALSE(w.empty()) << n;
    EXPECT_EQ(w.find_first_of("0123456789"), std::string::npos) << n << ": " << w;
    EXPECT_EQ(w.find("  "), std::string::npos) << n << ": " << w;
    EXPECT_NE(w.front(), ' ');
    EXPECT_NE(w.back(), ' ');
    // insert reports false in second when the word is already in the set, which means that two
    // numbers share a spelling.
    EXPECT_TRUE(seen.insert(w).second) << n << ": " << w << " twice";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, NumberWordsTest, testing::ValuesIn(kKnown),
                         [](const testing::TestParamInfo<Known>& info) { return std::string(info.param.language); });

TEST(NumberWordsCoverageTest, EveryLanguageOfTheGameHasItsWordsAndOutOfRangeStaysDigits) {
  for (const LanguageInfo& l : Language::All()) EXPECT_TRUE(NumberWords::Knows(l.code)) << l.code;
  // Adding a language to the game therefore also needs a row in kKnown.
  EXPECT_EQ(kKnown.size(), Language::All().size()) << "a table of known spellings per language";
  EXPECT_FALSE(NumberWords::Knows("xx"));
  // An unknown language gets English words, while a number outside the range gets digits, whether
  // it lies above (100) or below (0).
  EXPECT_EQ(NumberWords::Spell(14, "xx"), "fourteen");
  EXPECT_EQ(NumberWords::Spell(100, "de"), "100");
  EXPECT_EQ(NumberWords::Spell(0, "en"), "0");
}

}  // namespace
}  // namespace platform
