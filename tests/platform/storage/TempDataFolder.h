// A fresh, empty data folder for one test, removed again afterwards. Puts every process-wide static
// back to its start value first, then points DataFolder at the new folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/core/ProcessState.h"
#include "platform/storage/DataFolder.h"

namespace platform::testing {

class TempDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessState::ResetAll();
    std::string pattern = (std::filesystem::temp_directory_path() / "dressup-data-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    ASSERT_TRUE(DataFolder::SetRoot(dir.string()));
  }
  void TearDown() override {
    ProcessState::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Reads and writes files directly, bypassing DataFolder, to check what it left on disk.
  std::optional<std::string> FileText(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void PutFile(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name, std::ios::binary) << text;
  }

  std::filesystem::path dir;
};

}  // namespace platform::testing
