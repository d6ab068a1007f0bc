/*
 * Checks how a language is chosen and how texts are then translated, filled and stretched. Locale
 * names from the system or the environment are reduced to a language code, a stored or
 * command-line choice can override that, and Set makes the code current so that Tr answers from
 * its catalogue. The calls are static and share process-wide state, so the fixture resets that
 * state around each test and points the catalogue folder at a scratch folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "platform/calendar/Calendar.h"
#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/i18n/Language.h"
#include "platform/i18n/Script.h"
#include "platform/storage/Prefs.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessState::ResetAll();
    // German is the one catalogue present at the start and it holds just two texts, so other
    // languages and other texts exercise the fallback to English.
    scratch.Write("de.po", "msgid \"January\"\nmsgstr \"Januar\"\n\nmsgid \"Yes\"\nmsgstr \"Ja\"\n");
    Language::SetFolder(folder.string());
  }
  void TearDown() override { ProcessState::ResetAll(); }
  testing_support::ScratchFolder scratch{"language"};
  // Members are initialised in the order they are declared, so scratch has to stay above folder,
  // which takes its path from it.
  const fs::path folder = scratch.Path();
};

TEST_F(LanguageTest, TranslatesThroughTheCatalogueAndKeepsEnglishWhereItHasNone) {
  EXPECT_EQ(Language::Current(), "en");
  EXPECT_EQ(Language::Tr("Yes"), "Yes");

  ASSERT_TRUE(Language::Set("de"));
  EXPECT_EQ(Language::Tr("Yes"), "Ja");
  EXPECT_EQ(Language::Tr("No"), "No") << "a text the catalogue lacks stays English";
  const auto months = Calendar::MonthNames();
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months[0], "Januar") << "month names come from the catalogue, not the C library";
  EXPECT_EQ(months[11], "December");

  EXPECT_FALSE(Language::Set("xx"));
  EXPECT_EQ(Language::Current(), "de") << "an unknown code changes nothing";

  // Set still succeeds here: a missing catalogue costs the translations and leaves a log line, but
  // does not refuse the language.
  ASSERT_TRUE(Language::Set("fr"));  // known, but without a catalogue here
  EXPECT_EQ(Language::Tr("Yes"), "Yes");
  EXPECT_NE(Debug::Lines().back().find("no catalogue"), std::string::npos);
}

TEST_F(LanguageTest, ACatalogueThatIsNoFileLeavesTheTextsEnglishAtOnce) {
  fs::create_directory(folder / "es.po");
  // A plain open of a fifo for reading waits for a writer, and /dev/zero never comes to an end. If
  // the loader opened or read these like ordinary files, the test would hang instead of failing.
  ASSERT_EQ(::mkfifo((folder / "it.po").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder / "ro.po");
  for (const char* code : {"es", "it", "ro"}) {
    ASSERT_TRUE(Language::Set(code)) << code;
    EXPECT_EQ(Language::Tr("Yes"), "Yes") << code;
    EXPECT_NE(Debug::Lines().back().find("cannot be read"), std::string::npos) << code << ": " << Debug::Lines().back();
  }
}

TEST_F(LanguageTest, SystemLocalesPickTheFirstLanguageTheGameSpeaks) {
  const struct {
    std::vector<std::string> locales;
    std::string code;
  } cases[] = {
      {{"pt_BR"}, "pt"}, {{"es-419", "en"}, "es"}, {{"zh_CN", "ja_JP.UTF-8"}, "ja"},
      {{"AR"}, "ar"},    {{"qps"}, "en"},          {{"sv_SE", "nb"}, "en"},
      {{}, "en"},        {{"de@euro"}, "de"},
  };
  // Region, encoding and modifier are ignored, as is the case of letters. An unspoken locale is
  // passed over for the next in the list: zh_CN gives nothing, so ja_JP.UTF-8 decides and the
  // result is ja. When no entry fits, the answer is en.
  for (const auto& c : cases) EXPECT_EQ(Language::FromPreferred(c.locales), c.code) << c.locales.size();
}

TEST_F(LanguageTest, TheEnvironmentWeighsLcAllThenLcMessagesThenLanguageThenLang) {
  const struct {
    std::map<std::string, std::string> env;
    std::string code;
  } cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "sv:fr"}}, "fr"},  // the first of LANGUAGE's list that is spoken
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, "es"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C.UTF-8"}}, "en"},               // C asks for untranslated text
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}, {"LANGUAGE", "::"}}, "de"},  // empty values count for nothing
      {{}, "en"},
  };
  for (const auto& c : cases) {
    // Takes the place of getenv: null means the variable is not set, which differs from set but
    // empty. The pointer refers to a string inside the row's map, so it stays valid for the whole
    // call.
    const auto lookup = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(Language::FromPreferred(Language::FromEnvironment(lookup)), c.code) << c.env.size();
  }
}

TEST_F(LanguageTest, TheCommandLineBeatsTheGrownUpsChoiceWhichBeatsTheSystem) {
  Language::SetPreferred({"de_DE"});
  EXPECT_EQ(Language::Choose(std::nullopt), "de");
  Prefs::SetString(Language::kPrefsKey, "ja");
  EXPECT_EQ(Language::Choose(std::nullopt), "ja");
  EXPECT_EQ(Language::Choose(std::string("ro")), "ro");
  // The stored value is not a known code, so Choose must go on to the preferred list, still de_DE
  // from above, rather than return it.
  Prefs::SetString(Language::kPrefsKey, "klingon");
  EXPECT_EQ(Language::Choose(std::nullopt), "de") << "a damaged choice falls back to the system's";
}

TEST_F(LanguageTest, PseudoLanguageIsLongerAndAccentedWithTagsAndLinksUntouched) {
  const std::string english = "Read <link=\"https://example.com/a\">our page</link> now.\nOK";
  const std::string pseudo = Language::Pseudo(english);
  EXPECT_NE(pseudo.find("<link=\"https://example.com/a\">"), std::string::npos) << pseudo;
  EXPECT_NE(pseudo.find("</link>"), std::string::npos);
  EXPECT_NE(pseudo.find('\n'), std::string::npos);
  EXPECT_NE(pseudo.find("Řéàđ"), std::string::npos) << pseudo;
  const std::string words = "Read our page now, please";
  // Lengths are compared in decoded characters, because accented letters take more bytes and would
  // make even an unstretched text look longer. The sentence has 25 characters, so the pseudo text
  // needs at least 25 * 4 / 3 = 33.
  EXPECT_GE(Script::Decode(Language::Pseudo(words)).size(), Script::Decode(words).size() * 4 / 3);
  ASSERT_TRUE(Language::Set(Language::kPseudo));
  EXPECT_EQ(Language::Tr("Yes"), Language::Pseudo("Yes"));
  // The numbered places have to survive the accents, or Fill could not find them afterwards.
  const std::string placed = Language::Pseudo("Is %1$s more than %2$s?");
  EXPECT_NE(placed.find("%1$s"), std::string::npos) << placed;
  EXPECT_NE(placed.find("%2$s"), std::string::npos) << placed;
}

TEST_F(LanguageTest, FillPutsEachValueInItsNumberedPlaceInAnyOrder) {
  struct Case {
    const char* sentence;
    std::vector<std::string> values;
    const char* filled;
  };
  // Places count from 1, and one value may be used several times. A place with no value, such as
  // %3$s with two values, stays in the sentence, and so do %1$d and a bare percent sign. A marker
  // inside an inserted value comes out as it went in.
  for (const Case& c : {Case{"what is %1$s times %2$s?", {"fourteen", "eight"}, "what is fourteen times eight?"},
                        Case{"%2$s, then %1$s", {"a", "b"}, "b, then a"}, Case{"%1$s and %1$s", {"x"}, "x and x"},
                        Case{"100% sure, %3$s stays, %1$d too, 50%", {"a", "b"}, "100% sure, %3$s stays, %1$d too, 50%"},
                        Case{"%1$s", {"has %2$s inside"}, "has %2$s inside"}}) {
    EXPECT_EQ(Language::Fill(c.sentence, c.values), c.filled) << c.sentence;
  }
}

}  // namespace
}  // namespace platform
