// The dressup binary's command line and scripted driver, run as a player's harness would run them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

RunResult RunDressup(const std::string& args, const std::string& script = "") {
  // CTest runs tests in parallel processes: every run gets files of its own.
  static int runs = 0;
  const std::string dir = testing::TempDir() + "/driver-" + std::to_string(::getpid()) + "-" + std::to_string(++runs);
  const std::string in = dir + "-in.txt", out = dir + "-out.txt", err = dir + "-err.txt";
  std::ofstream(in) << script;
  const std::string cmd = std::string(DRESSUP_BINARY) + " " + args + " < " + in + " > " + out + " 2> " + err;
  const int raw = std::system(cmd.c_str());
  RunResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::stringstream o, e;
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
  for (const char* key : {"frame", "time", "scene", "scenes", "targetFrameRate", "statics", "characters", "objects", "log",
                          "prefs", "saves", "dataFiles", "audio", "ads", "overlay", "opened", "android", "quit"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_GE(j["frame"].get<int>(), 3);
  EXPECT_GE(j["time"].get<double>(), 0.5);
  EXPECT_EQ(j["scene"]["index"], 0);
  EXPECT_TRUE(j["audio"].contains("music") && j["audio"].contains("effects"));
  for (const char* key : {"configuration", "initializeCalls", "initialized", "requests", "banner", "showing"})
    EXPECT_TRUE(j["ads"].contains(key)) << key;
}

TEST(DriverTest, DumpToStandardOutputIsOneLineOfJson) {
  const RunResult r = RunDressup("--headless --script -", "dump -\n");
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.find('\n'), r.out.size() - 1);
  EXPECT_FALSE(nlohmann::json::parse(r.out, nullptr, false).is_discarded());
}

TEST(DriverTest, ScriptErrorsNameTheLineAndExitWithTwo) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 1\nfly away\n", "script:2: unknown command 'fly'"},
      {"# comment\n\ntap No/Such/Object\n", "script:3: no object at path 'No/Such/Object'"},
      {"frames many\n", "script:1: frames expects a whole number"},
      {"key Space\n", "script:1: key expects Escape, Home or Menu"},
      {"call NoSuchClass.Do\n", "script:1: unknown class 'NoSuchClass'"},
  };
  for (const Case& c : cases) {
    const RunResult r = RunDressup("--headless --script -", c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(DriverTest, BadCommandLinesGetTheUsageAndExitWithTwo) {
  for (const char* args : {"--headles", "--headless --seed -4", "--headless --screen 10by20", "--headless --date 2026-13-01T00:00:00",
                           "--dump x.json"}) {
    const RunResult r = RunDressup(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << args;
  }
}

TEST(DriverTest, TapOnAnObjectWithoutAButtonIsIgnoredAndSaysWhy) {
  const RunResult r = RunDressup("--headless --script -", "tap Canvas\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("tap ignored: Canvas (no button)"), std::string::npos) << r.out;
}

}  // namespace
