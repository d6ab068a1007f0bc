// Plays scripts against the real game (the dressup binary on its headless backend, the real scene
// files) the way QA does, and reads back the state dumps.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

struct Session {
  int status = -1;
  std::string out, err;
  std::vector<nlohmann::json> dumps;  // every "dump FILE" the script wrote, in order
  nlohmann::json last;                // the dump written at the end

  // The object record at `path` in a dump, or null.
  static nlohmann::json Object(const nlohmann::json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
      if (o["path"] == path) return o;
    return nullptr;
  }
  static bool Active(const nlohmann::json& dump, const std::string& path) {
    const auto o = Object(dump, path);
    return !o.is_null() && o["activeInHierarchy"].get<bool>();
  }
  static std::string Scene(const nlohmann::json& dump) { return dump["scene"]["name"].get<std::string>(); }
};

class Game {
 public:
  explicit Game(const std::string& name) {
    dir_ = std::filesystem::path(testing::TempDir()) / ("e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "data");
  }
  ~Game() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path DataDir() const { return dir_ / "data"; }

  // Runs a script; "DUMP" on a line of its own becomes a numbered dump file collected in dumps.
  Session Play(const std::string& script, const std::string& extraArgs = "--date 2026-06-15T10:00:00") {
    std::string expanded;
    std::istringstream in(script);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      if (line == "DUMP") line = "dump " + (dir_ / ("dump" + std::to_string(n++) + ".json")).string();
      expanded += line + "\n";
    }
    const auto scriptFile = dir_ / "script.txt";
    std::ofstream(scriptFile) << expanded;
    const auto finalDump = dir_ / "final.json";
    const std::string cmd = std::string(DRESSUP_BINARY) + " --headless --data " + DataDir().string() + " --script " +
                            scriptFile.string() + " --dump " + finalDump.string() + " " + extraArgs + " > " +
                            (dir_ / "out.txt").string() + " 2> " + (dir_ / "err.txt").string();
    const int raw = std::system(cmd.c_str());
    Session s;
    s.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    s.out = Read(dir_ / "out.txt");
    s.err = Read(dir_ / "err.txt");
    for (int k = 0; k < n; ++k) s.dumps.push_back(ParseFile(dir_ / ("dump" + std::to_string(k) + ".json")));
    s.last = ParseFile(finalDump);
    return s;
  }

  void WriteDataFile(const std::string& name, const std::string& text) {
    std::ofstream(DataDir() / name, std::ios::binary) << text;
  }
  std::string ReadDataFile(const std::string& name) const { return Read(DataDir() / name); }
  bool HasDataFile(const std::string& name) const { return std::filesystem::exists(DataDir() / name); }

 private:
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  static nlohmann::json ParseFile(const std::filesystem::path& p) {
    auto j = nlohmann::json::parse(Read(p), nullptr, false);
    return j.is_discarded() ? nlohmann::json(nullptr) : j;
  }
  std::filesystem::path dir_;
};

// Script fragments for the real screens (paths as the scene files name them).
namespace paths {
inline const std::string kAgeCard = "Canvas/Background/AgeGate/AgePanel/Card/";
inline const std::string kMenuPlay = "Canvas/Background/Play";
inline const std::string kAlbum = "Canvas/Background/Album";
inline const std::string kAlbumView = "Canvas/Background/DeTestat/AlbumView";
inline const std::string kExitDialog = "Canvas/Background/MenuClose/ExitDialog";
inline const std::string kSettings = "Canvas/Background/DeTestat/Settings";
}  // namespace paths

// From a first start to the menu with the age gate answered (born 10 May 2007: 19 on 15 June 2026).
inline std::string AnswerAgeGate() {
  using paths::kAgeCard;
  return "wait 2.6\n"
         "select " + kAgeCard + "Year 20\n"
         "select " + kAgeCard + "Month 5\n"
         "select " + kAgeCard + "Day 10\n"
         "tap " + kAgeCard + "Ok\n"
         "wait 1\n";
}

// From the menu: choose the second girl, dress her, take three photos, make a cover and save it.
// Interstitials that come on ad-marked transitions are closed.
inline std::string MakeAndSaveCover() {
  return "tap Canvas/Background/Play\nwait 1.5\n"
         "tap Canvas/Background/NextGirl\nwait 0.6\n"  // the arrows cool down for half a second
         "tap Canvas/Background/Next\nwait 1.5\n"
         "tap Canvas/Background/CategoryWindow/Categories/Cat2\n"
         "tap Canvas/Background/Items/Window/List/Strip/Item3\n"
         "tap Canvas/Background/CategoryWindow/Categories/Cat1\n"
         "tap Canvas/Background/Items/Window/List/Strip/Item2\n"
         "tap Canvas/Background/CategoryWindow/Categories/Cat8\n"
         "tap Canvas/Background/Items/Window/List/Strip/Item4\n"
         "tap Canvas/Background/Next\nwait 1.5\nads close\nwait 1.5\n"
         "tap Canvas/Background/Decor/Walls\n"
         "tap Canvas/Background/Decor/Confetti\n"
         "tap Canvas/Background/Shutter\nwait 0.6\n"
         "tap Canvas/Background/Mirror\n"
         "tap Canvas/Background/Shutter\nwait 0.6\n"
         "tap Canvas/Background/Shutter\nwait 0.6\n"
         "tap Canvas/Background/Next\nwait 1.5\nads close\nwait 1.5\n"
         "tap Canvas/Background/Thumb2\n"
         "tap Canvas/Background/Tools/Frame\n"
         "tap Canvas/Background/Tools/Title\n"
         "tap Canvas/Background/Tools/Title\n"
         "tap Canvas/Background/Tools/Filter\n"
         "tap Canvas/Background/Save\nwait 1.5\nads close\nwait 1.5\n";
}

}  // namespace e2e
