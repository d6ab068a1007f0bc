// The dressup binary's command line and scripted driver, run as a player's harness would run them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace {

// A status of -1 means the command did not exit normally.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

RunResult RunDressup(const std::string& args, const std::string& script = "", const std::string& binary = DRESSUP_BINARY) {
  const testing_support::ScratchFolder files("driver");
  const std::string in = files.Write("in.txt", script).string();
  const std::string cmd = binary + " " + args + " < " + in + " > " + (files / "out.txt").string() + " 2> " + (files / "err.txt").string();
  const int raw = std::system(cmd.c_str());
  RunResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = files.Read("out.txt").value_or("");
  r.err = files.Read("err.txt").value_or("");
  return r;
}

TEST(DriverTest, TwoLineScriptWritesADumpWithEveryKey) {
  const testing_support::ScratchFolder scratch("driver-dump");
  const std::string dump = (scratch / "dump.json").string();
  const RunResult r = RunDressup("--headless --script - --dump " + dump, "frames 3\nwait 0.5\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream f(dump);
  const auto j = nlohmann::json::parse(f);
  for (const char* key : {"seed", "view",  "frame", "time",      "scene", "scenes", "targetFrameRate", "statics", "characters", "objects",
                          "log",  "prefs", "saves", "dataFiles", "audio", "ads",    "overlay",         "opened",  "android",    "quit"})
    EXPECT_TRUE(j.contains(key)) << key;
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

// Rectangles stay in reference-canvas units (origin top-left) and `view` maps them to the screen: the
// root canvas reaches the safe area's edges, and the loading screen's version label (bottom-left
// corner, 40 units in from each edge at 9:16) keeps its distance to the real corner on every shape.
TEST(DriverTest, DumpPlacesTheCanvasAndEveryLayoutRectangleOnTheScreen) {
  struct Case {
    const char* args;
    float scale, offsetX, offsetY;
    std::vector<float> canvas;   // the root's rect
    float safeLeft, safeBottom;  // the safe area's left and bottom edges, in screen pixels from top-left
  };
  const Case cases[] = {
      {"--screen 1080x1920", 1, 0, 0, {0, 0, 1080, 1920}, 0, 1920},
      {"--screen 540x960", 0.5f, 0, 0, {0, 0, 1080, 1920}, 0, 960},
      {"--screen 1080x2400", 1, 0, 240, {0, -240, 1080, 2400}, 0, 2400},
      // a notch of 100 px and a bottom inset of 60: the reference canvas in the middle of what is left
      {"--screen 1080x2340 --safe-area 0,60,1080,2180", 1, 0, 230, {0, -130, 1080, 2180}, 0, 2280},
      {"--screen 1536x2048", 2048.0f / 1920, 192, 0, {-180, 0, 1440, 1920}, 0, 2048},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const auto dump = DumpOf(c.args);
    EXPECT_NEAR(dump["view"]["scale"].get<float>(), c.scale, 1e-4);
    EXPECT_NEAR(dump["view"]["offset"][0].get<float>(), c.offsetX, 1e-3);
    EXPECT_NEAR(dump["view"]["offset"][1].get<float>(), c.offsetY, 1e-3);
    std::map<std::string, nlohmann::json> rects;
    for (const auto& o : dump["objects"])
      if (o.contains("rect")) rects[o["path"]] = o["rect"];
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(rects["Canvas"][k].get<float>(), c.canvas[static_cast<std::size_t>(k)], 1e-2) << k;
    EXPECT_EQ(rects.count("Main Camera"), 0u);
    const auto& version = rects["Canvas/Background/Version"];
    const float left = c.offsetX + version[0].get<float>() * c.scale;
    const float bottom = c.offsetY + (version[1].get<float>() + version[3].get<float>()) * c.scale;
    EXPECT_NEAR((left - c.safeLeft) / c.scale, 40, 1e-2);
    EXPECT_NEAR((c.safeBottom - bottom) / c.scale, 40, 1e-2);
  }
}

// A window wider than 3:4 shows the portrait game as a box in its middle, at the largest size that
// fits above the banner's strip, and the banner's rect lies below every rect of the screen.
TEST(DriverTest, WideScreenBoxesThePortraitGameAboveTheBanner) {
  const auto dump = DumpOf("--screen 2400x1080");
  const float scale = dump["view"]["scale"], ox = dump["view"]["offset"][0], oy = dump["view"]["offset"][1];
  EXPECT_NEAR(scale, (1080 - 150) / 1920.0f, 1e-4) << "the banner strip is 50 dp: 150 px at this density";
  EXPECT_NEAR(oy, 0, 1e-3);
  EXPECT_NEAR(ox + 540 * scale, 1200, 1e-2) << "centred across";
  for (const auto& o : dump["objects"]) {
    if (!o.contains("rect") || !o["activeInHierarchy"].get<bool>()) continue;
    const float bottom = oy + (o["rect"][1].get<float>() + o["rect"][3].get<float>()) * scale;
    EXPECT_LE(bottom, 930.01f) << o["path"];
  }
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

// The installed game is /usr/games/dressup-stars: it says its version, and its help and its complaints
// name it as it was started.
TEST(DriverTest, VersionAndHelpNameTheProgramAsItWasStarted) {
  const testing_support::ScratchFolder installed("installed");
  const std::string program = (installed / "dressup-stars").string();
  ASSERT_EQ(::symlink(DRESSUP_BINARY, program.c_str()), 0);
  const RunResult version = RunDressup("--version", "", program);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "Dress Up Stars " DRESSUP_VERSION "\n");
  const RunResult help = RunDressup("--help", "", program);
  EXPECT_EQ(help.status, 0);
  for (const char* line : {"  dressup-stars --headless [--script FILE|-]", "  dressup-stars --version", "  dressup-stars --help"})
    EXPECT_NE(help.out.find(line), std::string::npos) << line << " in\n" << help.out;
  EXPECT_EQ(help.out.find("dressup "), std::string::npos) << "another name in\n" << help.out;
  const RunResult wrong = RunDressup("--headles", "", program);
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.err.rfind("dressup-stars: ", 0), 0u) << wrong.err;
}

TEST(DriverTest, AFolderGivenAsTheScriptIsRefused) {
  const RunResult r = RunDressup("--headless --script " + testing::TempDir());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script:0: cannot read the script"), std::string::npos) << r.err;
}

TEST(DriverTest, AScriptWithoutLineEndsIsRefusedAtTheLineBound) {
  // /dev/zero never ends a line; standard input with one line longer than any command, then one more.
  const RunResult device = RunDressup("--headless --script /dev/zero");
  EXPECT_EQ(device.status, 2);
  EXPECT_NE(device.err.find("script:1: the line is longer than 1048576 bytes"), std::string::npos) << device.err.substr(0, 200);
  const RunResult long_line = RunDressup("--headless --script -", "frames 1\n" + std::string((1u << 20) + 1, 'x') + "\nframes 1\n");
  EXPECT_EQ(long_line.status, 2);
  EXPECT_NE(long_line.err.find("script:2: the line is longer"), std::string::npos) << long_line.err.substr(0, 200);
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
