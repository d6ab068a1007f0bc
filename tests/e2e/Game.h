// The real game (the dressup binary on its headless backend, with the real scene files) played by
// scripts, the way QA does. One Game is one device: its data folder (save file and preference store)
// lasts across the sessions played on it, until the Game is gone.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/Session.h"
#include "support/ScratchFolder.h"

namespace e2e {

class Game {
 public:
  // The date every session starts on unless told otherwise.
  static constexpr const char* kToday = "2026-06-15T10:00:00";

  explicit Game(const std::string& name) : folder_("e2e-" + name) { folder_.Folder("data"); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  std::filesystem::path DataDir() const { return dir_ / "data"; }
  // The device's own folder, holding the data folder; for files a test puts beside it.
  std::filesystem::path Dir() const { return dir_; }

  // From now on the game runs through `launcher` (e.g. as another user: "setpriv --reuid=nobody
  // ..."); the device's folders are opened to every user so that the game can still write there.
  void RunAs(const std::string& launcher) {
    launcher_ = launcher + " ";
    for (const auto& d : {dir_, DataDir()}) std::filesystem::permissions(d, std::filesystem::perms::all);
  }

  // The shell command that starts the game on this device with `scriptArg` as its script (a quoted
  // file, or - for standard input).
  std::string Command(const std::string& scriptArg, const std::string& extraArgs) const {
    return launcher_ + Quote(DRESSUP_BINARY) + " --headless --seed 1 --data " + Quote(DataDir()) + " --script " + scriptArg + " " +
           extraArgs;
  }
  static std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

  // Starts the game, runs the script and lets the game end. "DUMP" on a line of its own becomes a
  // numbered dump, collected in Session::dumps.
  Session Play(const std::string& script, const std::string& extraArgs = std::string("--date ") + kToday) {
    std::string expanded;
    std::istringstream in(script);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      if (line == "DUMP") line = "dump " + DumpFile(n++).string();
      expanded += line + "\n";
    }
    for (int k = 0; k < n; ++k) std::filesystem::remove(DumpFile(k));
    const auto scriptFile = dir_ / "script.txt", finalDump = dir_ / "final.json";
    std::filesystem::remove(finalDump);
    std::ofstream(scriptFile) << expanded;
    const std::string cmd = Command(Quote(scriptFile), "--dump " + Quote(finalDump) + " " + extraArgs) + " > " + Quote(dir_ / "out.txt") +
                            " 2> " + Quote(dir_ / "err.txt");
    const int raw = std::system(cmd.c_str());
    Session s;
    s.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    s.out = Read(dir_ / "out.txt");
    s.err = Read(dir_ / "err.txt");
    for (int k = 0; k < n; ++k) s.dumps.emplace_back(ParseFile(DumpFile(k)));
    s.last = Dump(ParseFile(finalDump));
    return s;
  }

  void WriteDataFile(const std::string& name, const std::string& bytes) const { folder_.Write(DataDir() / name, bytes); }
  std::string ReadDataFile(const std::string& name) const { return Read(DataDir() / name); }
  bool HasDataFile(const std::string& name) const { return std::filesystem::exists(DataDir() / name); }

  // The bytes of a file ("" when there is none).
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }

 private:
  std::filesystem::path DumpFile(int k) const { return dir_ / ("dump" + std::to_string(k) + ".json"); }
  static nlohmann::json ParseFile(const std::filesystem::path& p) {
    auto j = nlohmann::json::parse(Read(p), nullptr, false);
    return j.is_discarded() ? nlohmann::json(nullptr) : j;
  }

  testing_support::ScratchFolder folder_;
  const std::filesystem::path dir_ = folder_.Path();
  std::string launcher_;
};

}  // namespace e2e
