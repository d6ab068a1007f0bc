// A folder made fresh and empty under the temporary directory, under a name no other run (nor another
// checkout running at the same time) can have, and removed with everything in it when it goes, even
// what was made read-only or unreadable inside it. The tests' ScratchFolder builds on it; the
// benchmarks give the game one as its data folder. Needs nothing but the standard library.
#pragma once
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

class TempFolder {
 public:
  // The folder is <temporary directory>/dressup-<label>-XXXXXX: the label says whose it is to anyone
  // who finds one left by a crashed run. Throws when it cannot be made.
  explicit TempFolder(const std::string& label) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("dressup-" + label + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder " + pattern + ": " + std::strerror(errno));
    root_ = pattern;
  }
  ~TempFolder() {
    MakeRemovable(root_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return root_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return root_ / relative; }

 private:
  // Gives the owner back every folder below `p` (links are not followed), so that remove_all can
  // empty folders made read-only and unlink the files made unreadable.
  static void MakeRemovable(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(p, ec))) return;
    ::chmod(p.c_str(), 0700);
    for (std::filesystem::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) MakeRemovable(it->path());
  }

  std::filesystem::path root_;
};

}  // namespace testing_support
