// The dressup binary's command line and scripted driver, run as a player's harness would run them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

// A status of -1 means the command did not exit normally.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the binary through the shell with its three standard streams tied to files, and waits for
// it to end. The arguments and paths are not quoted: this lets one string carry several options,
// but a space or shell sign in a path would split the command.
RunResult RunDressup(const std::string& args, const std::string& script = "") {
  // CTest runs tests in parallel processes: every run gets files of its own.
  static int runs = 0;
  const std::string dir = testing::TempDir() + "/driver-" + std::to_string(::getpid()) + "-" + std::to_string(++runs);
  const std::string in = dir + "-in.txt", out = dir + "-out.txt", err = dir + "-err.txt";
  // The unnamed stream closes at the end of this statement, so the script is wholly on disk before
  // the command reads it.
  std::ofstream(in) << script;
  const std::string cmd = std::string(DRESSUP_BINARY) + " " + args + " < " + in + " > " + out + " 2> " + err;
  const int raw = std::system(cmd.c_str());
  RunResult r;
  // The value from system() is a wait status, not an exit code, and has to be unpacked first.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::stringstream o, e;
  // Copying an empty file sets the fail bit on the string stream, but str() still gives an empty
  // string, which is what a silent run should yield.
  o << std::ifstream(out).rdbuf();
  e << std::ifstream(err).rdbuf();
  r.out = o.str();
  r.err = e.str();
  return r;
}

TEST(DriverTest, TwoLineScriptWritesADumpWithEveryKey) {
  const std::string dump = testing::TempDir() + "/driver-dump-" + std::to_string(::getpid()) + ".json";
  const RunResult r = RunDressup("--headless --script - --dump " + dump, "frames 3\nwait 0.5\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream f(dump);
  const auto j = nlohmann::json::parse(f);
  for (const char* key : {"seed", "view", "frame", "time", "scene", "scenes", "targetFrameRate", "statics", "characters", "objects", "log",
                          "prefs", "saves", "dataFiles", "audio", "ads", "overlay", "opened", "android", "quit"})
    EXPECT_TRUE(j.contains(key)) << key;
  // Lower bounds, because the wait plays further frames after the three asked for.
  EXPECT_GE(j["frame"].get<int>(), 3);
  EXPECT_GE(j["time"].get<double>(), 0.5);
  EXPECT_EQ(j["scene"]["index"], 0);
  EXPECT_TRUE(j["audio"].contains("music") && j["audio"].contains("effects"));
  for (const char* key : {"configuration", "initializeCalls", "initialized", "requests", "banner", "showing"})
    EXPECT_TRUE(j["ads"].contains(key)) << key;
}

// Runs a script that does nothing but dump, and takes the whole of standard output as the JSON.
// Exceptions are off in the parser, so unreadable output comes back as a discarded value. The
// status check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
nlohmann::json DumpOf(const std::string& args) {
  const RunResult r = RunDressup("--headless --script - " + args, "dump -\n");
  EXPECT_EQ(r.status, 0) << r.err;
  return nlohmann::json::parse(r.out, nullptr, false);
}

TEST(DriverTest, SeedIsFixedOnlyByTheCommandLineAndReportedOnce) {
  const auto fixed = DumpOf("--seed 7");
  EXPECT_EQ(fixed["seed"], 7);
  int lines = 0;
  // Counts whole log lines equal to the text, so a seed reported twice would fail as surely as one
  // not reported.
  for (const auto& line : fixed["log"]) lines += line == "Random seed 7" ? 1 : 0;
  EXPECT_EQ(lines, 1);
  // Without --seed each run draws its own (two equal draws of 32 bits are a one-in-four-billion chance).
  EXPECT_NE(DumpOf("")["seed"], DumpOf("")["seed"]);
}

TEST(DriverTest, DumpPlacesTheCanvasAndEveryLayoutRectangleOnTheScreen) {
  // A screen wider than the canvas's shape: the canvas fits its height and is centred across.
  const auto wide = DumpOf("--screen 1200x960");
  // The canvas is 1080 x 1920. Height gives 960 / 1920 = 0.5, the drawn width is 540, and (1200 -
  // 540) / 2 leaves 330 on each side.
  EXPECT_EQ(wide["view"], nlohmann::json::parse(R"({"scale": 0.5, "offset": [330.0, 0.0]})"));
  const auto tall = DumpOf("--screen 540x1200");
  // Here the width decides: 540 / 1080 = 0.5, the drawn height is 960, and (1200 - 960) / 2 leaves
  // 120 above and below.
  EXPECT_EQ(tall["view"], nlohmann::json::parse(R"({"scale": 0.5, "offset": [0.0, 120.0]})"));
  // Rectangles are in canvas units whatever the screen, origin top-left: the full-canvas root, and the
  // loading screen's version label (400 x 80, centred 300 left of and 880 below the canvas centre).
  std::map<std::string, nlohmann::json> rects;
  for (const auto& o : tall["objects"])
    if (o.contains("rect")) rects[o["path"]] = o["rect"];
  EXPECT_EQ(rects["Canvas"], nlohmann::json::parse("[0, 0, 1080, 1920]"));
  // From the canvas centre (540, 960): 540 - 300 - 200 = 40 across and 960 + 880 - 40 = 1800 down.
  EXPECT_EQ(rects["Canvas/Background/Version"], nlohmann::json::parse("[40, 1800, 400, 80]"));
  EXPECT_EQ(rects.count("Main Camera"), 0u);
}

TEST(DriverTest, DumpToStandardOutputIsOneLineOfJson) {
  const RunResult r = RunDressup("--headless --script -", "dump -\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(r.out.empty());
  // The first line break being the last character proves both that there is one line and that it
  // is ended.
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);
  EXPECT_FALSE(nlohmann::json::parse(r.out, nullptr, false).is_discarded());
}

TEST(DriverTest, ScriptErrorsNameTheLineAndExitWithTwo) {
  // The message is the part that must appear somewhere in the error output; more text may follow
  // it. Blank lines and comments count towards the line number.
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 1\nfly away\n", "script:2: unknown command 'fly'"},
      {"# comment\n\ntap No/Such/Object\n", "script:3: no object at path 'No/Such/Object'"},
      {"frames many\n", "script:1: frames expects a whole number"},
      {"key Space\n", "script:1: key expects Escape, Home or Menu"},
      {"call NoSuchClass.Do\n", "script:1: unknown class \"NoSuchClass\""},
      // Numbers that would hang the run or pass as nothing.
      {"wait inf\n", "script:1: wait expects a finite number, got 'inf'"},
      {"wait nan\n", "script:1: wait expects a finite number, got 'nan'"},
      {"wait 1e300\n", "script:1: wait expects seconds from 0 to 3600"},
      {"frames 1\nframes 99999999999\n", "script:2: frames expects a count from 0 to 1000000"},
      {"tapat nan nan\n", "script:1: tapat expects a finite number, got 'nan'"},
      {"ads latency inf\n", "script:1: ads latency expects a finite number"},
  };
  for (const Case& c : cases) {
    const RunResult r = RunDressup("--headless --script -", c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(DriverTest, BadCommandLinesGetTheUsageAndExitWithTwo) {
  for (const char* args : {"--headles", "--headless --seed -4", "--headless --screen 10by20", "--headless --date 2026-13-01T00:00:00",
                           "--dump x.json", "--screenshot x.png --after inf", "--screenshot x.png --after nan",
                           "--screenshot x.png --after 1e300", "--headless --lang xx", "--headless --lang"}) {
    const RunResult r = RunDressup(args);
    // Script errors exit with 2 as well, so the usage text is what tells a bad command line from a
    // bad script.
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << args;
  }
}

TEST(DriverTest, AFolderGivenAsTheScriptIsRefused) {
  const RunResult r = RunDressup("--headless --script " + testing::TempDir());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script:0: cannot read the script"), std::string::npos) << r.err;
}

TEST(DriverTest, InputEchoedInAnErrorIsCutShortAndCannotDriveTheTerminal) {
  // Begins with the escape sequence that clears a terminal: 4 bytes, and with the 100000 letters
  // 100004, the size the message must give.
  const std::string word = "\x1b[2J" + std::string(100000, 'a');
  const RunResult r = RunDressup("--headless --script -", word + "\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script:1: unknown command '\\x1B[2Jaaa"), std::string::npos) << r.err.substr(0, 200);
  EXPECT_NE(r.err.find("(100004 bytes)"), std::string::npos) << r.err.substr(0, 200);
  // The escape byte may appear spelled out as \x1B but not raw, where a terminal would obey it.
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
  EXPECT_LT(r.err.size(), 300u);
}

TEST(DriverTest, ATapGoesWhereAFingerWould) {
  // On a first start the age gate covers the menu: its Play button cannot be pressed through it.
  const std::string play = "Canvas/Background/Play";
  // The second wait gives a press that did get through the time to change the scene before the
  // dump.
  const RunResult r = RunDressup("--headless --seed 1 --script -", "wait 2.6\ntap " + play + "\nwait 1.5\ndump -\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("tap ignored: " + play + " (covered by Canvas/Background/AgeGate"), std::string::npos) << r.out;
  // The line about the tap comes before the dump on the same stream, so parsing starts at the
  // first brace.
  const auto dump = nlohmann::json::parse(r.out.substr(r.out.find('{')));
  EXPECT_EQ(dump["scene"]["name"], "Menu");
}

TEST(DriverTest, TapOnAnObjectWithoutAButtonIsIgnoredAndSaysWhy) {
  const RunResult r = RunDressup("--headless --script -", "tap Canvas\n");
  // An ignored tap is no script error and the run ends with 0, whereas a path that names no object
  // ends it with 2.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("tap ignored: Canvas (no button)"), std::string::npos) << r.out;
}

}  // namespace
