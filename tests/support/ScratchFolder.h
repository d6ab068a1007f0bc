// A folder of one test's own: made fresh and empty under the temporary directory, under a name no
// other test (nor another checkout running this suite at the same time) can have, and removed with
// everything in it when it goes, even what a test made read-only or unreadable. A test holds one as a
// member (one folder a test, since gtest makes a fixture a test) or as a local; Folder and Write make
// what the test needs inside it, Read looks at what the code under test left there. Their paths are
// taken within the folder; an absolute one (a place below it the test has named) is used as it is.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace testing_support {

class ScratchFolder {
 public:
  // The folder is <temporary directory>/dressup-<label>-XXXXXX: the label says whose it is to anyone
  // who finds one left by a crashed run. Throws when it cannot be made (the test then fails).
  explicit ScratchFolder(const std::string& label = "scratch") {
    std::string pattern = (std::filesystem::temp_directory_path() / ("dressup-" + label + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder " + pattern + ": " + std::strerror(errno));
    root_ = pattern;
  }
  ~ScratchFolder() {
    MakeRemovable(root_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return root_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return root_ / relative; }

  // Makes the folder at `relative` (and the folders above it); its path.
  std::filesystem::path Folder(const std::filesystem::path& relative) const {
    const std::filesystem::path p = root_ / relative;
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (ec) ADD_FAILURE() << "cannot make the folder " << p << ": " << ec.message();
    return p;
  }
  // Writes `bytes` as the whole file at `relative`, making the folders above it; its path.
  std::filesystem::path Write(const std::filesystem::path& relative, const std::string& bytes) const {
    const std::filesystem::path p = root_ / relative;
    if (relative.has_parent_path()) Folder(relative.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) ADD_FAILURE() << "cannot write " << p;
    return p;
  }
  // The bytes of the file at `relative`, read past the code under test; none when it cannot be read.
  std::optional<std::string> Read(const std::filesystem::path& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  // Gives the owner back every folder below `p` (links are not followed), so that remove_all can
  // empty folders a test made read-only and unlink the files it made unreadable.
  static void MakeRemovable(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(p, ec))) return;
    ::chmod(p.c_str(), 0700);
    for (std::filesystem::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) MakeRemovable(it->path());
  }

  std::filesystem::path root_;
};

}  // namespace testing_support
