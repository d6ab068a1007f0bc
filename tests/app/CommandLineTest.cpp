// The command line: what each flag sets, and the one-line reason a bad line gets.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Splits the line at whitespace only, so a value in a test can hold no space and quotes mean
// nothing. An empty result is a refused line, with its reason left in error.
std::optional<app::Options> Parse(const std::string& line, std::string& error) {
  // The parser gets a program name in argv[0], so "--seed 7" arrives as an argc of 3.
  std::vector<std::string> words{"dressup"};
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  std::vector<char*> argv;
  // The pointers go straight into the strings in words, so they are taken only after the last
  // push_back: a growing vector moves its strings and would leave them dangling.
  for (auto& w : words) argv.push_back(w.data());
  return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLineTest, EachFlagSetsItsOption) {
  std::string error;
  const auto o = Parse(
      "--headless --script s.txt --data d --assets a --pictures p --dump x.json --seed 7 "
      "--date 2026-06-15T12:00:00 --lang de --screen 1080x2400 --window 300x500 --safe-area 0,10,1080,2300 --fullscreen",
      error);
  // Stops here on a refused line, since every check below reads through the optional.
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->mode, app::Options::Mode::Headless);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_EQ(o->dataDir, "d");
  EXPECT_EQ(o->assetsDir, "a");
  EXPECT_EQ(o->picturesDir, "p");
  EXPECT_EQ(o->dumpFile, "x.json");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->date, "2026-06-15T12:00:00");
  EXPECT_EQ(o->language, "de");
  EXPECT_EQ(o->screenWidth, 1080);
  EXPECT_EQ(o->screenHeight, 2400);
  EXPECT_TRUE(o->screenGiven);
  EXPECT_EQ(o->windowWidth, 300);
  EXPECT_EQ(o->windowHeight, 500);
  // The safe area is an optional of its own, so it is tested before h, the last of its four
  // numbers, is read.
  ASSERT_TRUE(o->safeArea);
  EXPECT_EQ(o->safeArea->h, 2300);
  EXPECT_TRUE(o->fullscreen);

  // A screenshot needs its own line, because the parser accepts only one of the modes at a time.
  const auto shot = Parse("--screenshot x.png --after 2.5", error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->mode, app::Options::Mode::Screenshot);
  EXPECT_EQ(shot->screenshotFile, "x.png");
  EXPECT_DOUBLE_EQ(shot->screenshotAfter, 2.5);
  for (const char* help : {"-h", "--help"}) EXPECT_EQ(Parse(help, error)->mode, app::Options::Mode::Help);
}

TEST(CommandLineTest, ABadLineSaysWhatIsWrongWithIt) {
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"--headles", "unknown option '--headles'"},
      {"--headless --seed", "--seed needs a value"},
      {"--headless --seed -4", "--seed expects a whole number from 0 to 4294967295, got '-4'"},
      {"--headless --screen 10by20", "--screen expects WxH in pixels, got '10by20'"},
      {"--window 0x20", "--window expects WxH in pixels, got '0x20'"},
      {"--headless --safe-area 1,2,3", "--safe-area expects X,Y,W,H in pixels, got '1,2,3'"},
      {"--headless --date 2026-13-01T00:00:00", "--date expects YYYY-MM-DDTHH:MM:SS, got '2026-13-01T00:00:00'"},
      {"--screenshot x.png --after nan", "--after expects seconds from 0 to 3600, got 'nan'"},
      {"--headless --check-content", "choose one of --headless, --check-content and --screenshot"},
      {"--dump x.json", "--script and --dump go with --headless"},
  };
  for (const auto& c : cases) {
    // A fresh string for each row, so a message left by the row before cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(Parse(c.line, error)) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
  std::string error;
  EXPECT_FALSE(Parse("--headless --lang xx", error));
  // The list of languages is left open: only the start and the tail with the refused value are
  // compared, so a new language does not break the test. rfind from position 0 matches only at the
  // very start.
  EXPECT_EQ(error.rfind("--lang expects one of en ", 0), 0u) << error;
  EXPECT_NE(error.find(", got 'xx'"), std::string::npos) << error;
}

}  // namespace
