// Runs the game's content check (dressup --check-content) on a copy of the game's assets whose menu
// scene is given, as a maintainer would after an edit: its exit status and what it wrote on stderr.
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace app::testing_support {

struct ContentCheck {
  int status = -1;
  std::string err;
};

inline ContentCheck CheckWithMenu(const std::string& name, const std::string& menu) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(assets);
  fs::create_directories(assets);
  fs::copy(fs::path(DRESSUP_TEST_ASSETS) / "scenes", assets / "scenes");
  fs::create_directory_symlink(fs::path(DRESSUP_TEST_ASSETS) / "Resources", assets / "Resources");
  std::ofstream(assets / "scenes" / "Menu.json") << menu;

  const fs::path err = assets / "err.txt";
  const std::string cmd = "'" + std::string(DRESSUP_BINARY) + "' --check-content --assets '" + assets.string() + "' 2> '" + err.string() + "'";
  const int raw = std::system(cmd.c_str());
  std::ifstream in(err);
  ContentCheck result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, std::string((std::istreambuf_iterator<char>(in)), {})};
  fs::remove_all(assets);
  return result;
}

}  // namespace app::testing_support
