// A fresh, empty data folder for one test (a scratch folder, removed again afterwards). Puts every
// process-wide static back to its start value first, then points DataFolder at the new folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/ProcessState.h"
#include "platform/storage/DataFolder.h"
#include "support/ScratchFolder.h"

namespace platform::testing {

class TempDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ProcessState::ResetAll();
    ASSERT_TRUE(DataFolder::SetRoot(dir.string()));
  }
  void TearDown() override { ProcessState::ResetAll(); }

  // Reads and writes files directly, bypassing DataFolder, to check what it left on disk.
  std::optional<std::string> FileText(const std::string& name) const { return scratch.Read(name); }
  void PutFile(const std::string& name, const std::string& text) const { scratch.Write(name, text); }

  testing_support::ScratchFolder scratch{"data"};
  const std::filesystem::path dir = scratch.Path();
};

}  // namespace platform::testing
