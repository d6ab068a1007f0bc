/*
 * Parses gettext catalogue text held in memory and checks which entries become translations. Each
 * test passes a whole text to Catalog::Parse with a list that collects problems, then asks the
 * catalogue for single texts by their English wording. One text is well formed and must report
 * nothing, the other is damaged on purpose.
 */
#include <gtest/gtest.h>

#include "platform/i18n/Catalog.h"

namespace platform {
namespace {

TEST(CatalogTest, ReadsEntriesAsMsgfmtWouldKeepThem) {
  const std::string po = R"(# Spanish
msgid ""
msgstr ""
"Language: es\n"

#: tools/scenegen/scenegen.py:120
msgid "Leave the game?"
msgstr "¿Salir del juego?"

msgid "Select a "
msgstr "Elige "

msgid ""
"Two "
"lines\n"
msgstr "Dos \"líneas\"\n"
"juntas"

#, fuzzy
msgid "Ads"
msgstr "Anuncios"

msgid "Untranslated"
msgstr ""

msgctxt "menu"
msgid "Settings"
msgstr "Ajustes"

msgid "Yes"
msgstr "Sí"
)";
  std::vector<std::string> problems;
  const Catalog c = Catalog::Parse(po, &problems);

  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_TRUE(c.Find("Leave the game?"));
  EXPECT_EQ(*c.Find("Leave the game?"), "¿Salir del juego?");
  EXPECT_EQ(*c.Find("Select a "), "Elige ") << "spaces at the ends are part of a text";
  ASSERT_TRUE(c.Find("Two lines\n"));
  EXPECT_EQ(*c.Find("Two lines\n"), "Dos \"líneas\"\njuntas");
  EXPECT_EQ(*c.Find("Yes"), "Sí");
  EXPECT_FALSE(c.Find("Ads")) << "fuzzy entries are not translations yet";
  EXPECT_FALSE(c.Find("Untranslated"));
  EXPECT_FALSE(c.Find("Settings")) << "the game asks without contexts";
  EXPECT_FALSE(c.Find("")) << "the header is no text";
  // Of the eight entries, the header, the fuzzy one, the untranslated one and the one with a
  // context are dropped.
  EXPECT_EQ(c.Size(), 4u);
}

TEST(CatalogTest, DamagedLinesAreReportedAndTheRestIsKept) {
  const std::string po =
      "msgid \"One\"\nmsgstr \"Uno\n"  // never closes
      "msgid \"Two\"\nmsgstr \"Dos\"\n"
      "garbage here\n"
      "msgid \"Three\"\nmsgstr \"Tres\\q\"\n"     // unknown escape
      "msgid \"Four\"\r\nmsgstr \"Cuatro\"\r\n";  // Windows line ends
  std::vector<std::string> problems;
  const Catalog c = Catalog::Parse(po, &problems);

  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].rfind("line 2:", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("line 5:", 0), 0u) << problems[1];
  EXPECT_FALSE(c.Find("One"));
  EXPECT_EQ(*c.Find("Two"), "Dos");
  EXPECT_FALSE(c.Find("Three"));
  EXPECT_EQ(*c.Find("Four"), "Cuatro");
  EXPECT_EQ(Catalog::Parse("").Size(), 0u);
}

}  // namespace
}  // namespace platform
