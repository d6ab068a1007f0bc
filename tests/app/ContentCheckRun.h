// Runs the game's content check (dressup --check-content) on a copy of the game's assets whose menu
// scene is given, as a maintainer would after an edit: its exit status and what it wrote on stderr.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ScratchFolder.h"

namespace app::testing_support {

struct ContentCheck {
  int status = -1;
  std::string err;
};

inline ContentCheck CheckWithMenu(const std::string& name, const std::string& menu) {
  namespace fs = std::filesystem;
  const ::testing_support::ScratchFolder assets(name);
  fs::copy(fs::path(DRESSUP_TEST_ASSETS) / "scenes", assets / "scenes");
  fs::create_directory_symlink(fs::path(DRESSUP_TEST_ASSETS) / "Resources", assets / "Resources");
  assets.Write("scenes/Menu.json", menu);

  const fs::path err = assets / "err.txt";
  const std::string cmd =
      "'" + std::string(DRESSUP_BINARY) + "' --check-content --assets '" + assets.Path().string() + "' 2> '" + err.string() + "'";
  const int raw = std::system(cmd.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, assets.Read("err.txt").value_or("")};
}

}  // namespace app::testing_support
