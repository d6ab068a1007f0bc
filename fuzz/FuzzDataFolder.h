// A scratch data folder for one fuzzing process: made once (in memory-backed /dev/shm when there is
// one, so the atomic writes' flushes to disk cost little), emptied before each input, removed at exit.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/ProcessState.h"
#include "platform/storage/DataFolder.h"

namespace fuzzing {

class FuzzDataFolder {
 public:
  FuzzDataFolder() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "dressup-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    Root() = pattern;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Root(), ignored);
    });
    platform::DataFolder::SetRoot(Root());
  }
  FuzzDataFolder(const FuzzDataFolder&) = delete;
  FuzzDataFolder& operator=(const FuzzDataFolder&) = delete;

  // Removes every file an earlier input left, and points the data folder here again.
  void Empty() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Root(), ec)) std::filesystem::remove_all(entry.path(), ec);
    platform::DataFolder::SetRoot(Root());
  }
  // The start of every input: process state back to its start value, this folder emptied, and the
  // input's bytes put in place as `name` (as another program would write them). Returns the bytes.
  std::string StartInput(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    platform::ProcessState::ResetAll();
    Empty();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Put(name, bytes);
    return bytes;
  }
  // Puts a file in place the way another program would: bytes as they are, no atomic replace.
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(std::filesystem::path(Root()) / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  const std::string& Path() const { return Root(); }

 private:
  static std::string& Root() {
    static std::string root;
    return root;
  }
};

// A broken invariant: abort, so the fuzzer keeps the input as a finding.
inline void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace fuzzing
