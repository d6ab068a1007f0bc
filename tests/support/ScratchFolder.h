// A folder of one test's own: a TempFolder (new, empty, and gone with everything in it when it goes).
// A test holds one as a member (one folder a test, since gtest makes a fixture a test) or as a local;
// Folder and Write make what the test needs inside it, Read looks at what the code under test left
// there. Their paths are taken within the folder; an absolute one (a place below it the test has
// named) is used as it is.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "support/TempFolder.h"

namespace testing_support {

class ScratchFolder : public TempFolder {
 public:
  // Throws when the folder cannot be made (the test then fails).
  explicit ScratchFolder(const std::string& label = "scratch") : TempFolder(label) {}

  // Makes the folder at `relative` (and the folders above it); its path.
  std::filesystem::path Folder(const std::filesystem::path& relative) const {
    const std::filesystem::path p = Path() / relative;
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (ec) ADD_FAILURE() << "cannot make the folder " << p << ": " << ec.message();
    return p;
  }
  // Writes `bytes` as the whole file at `relative`, making the folders above it; its path.
  std::filesystem::path Write(const std::filesystem::path& relative, const std::string& bytes) const {
    const std::filesystem::path p = Path() / relative;
    if (relative.has_parent_path()) Folder(relative.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) ADD_FAILURE() << "cannot write " << p;
    return p;
  }
  // The bytes of the file at `relative`, read past the code under test; none when it cannot be read.
  std::optional<std::string> Read(const std::filesystem::path& relative) const {
    std::ifstream in(Path() / relative, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

}  // namespace testing_support
