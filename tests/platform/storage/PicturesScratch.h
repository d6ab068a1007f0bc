// A scratch pictures folder for one test: made under the temporary directory, pointed at with
// PicturesFolder::SetFolder, removed (read-only or not) afterwards; and what a test checks in it.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/storage/PicturesFolder.h"

namespace platform::testing {

class PicturesScratch {
 public:
  // `pictures` is <scratch>/<below>/Dress Up Stars, not made yet.
  void Make(const std::string& below = "") {
    std::string pattern = (std::filesystem::temp_directory_path() / "dressup-pictures-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    scratch = pattern;
    pictures = (below.empty() ? scratch : scratch / below) / PicturesFolder::kGameFolder;
    PicturesFolder::SetFolder(pictures.string());
  }
  void Remove() const {
    std::error_code ec;
    ::chmod(pictures.c_str(), 0755);
    std::filesystem::remove_all(scratch, ec);
  }
  // Makes every folder down to the pictures one passable for an ordinary user, the last read-only.
  void MakeReadOnly() const {
    std::filesystem::create_directories(pictures);
    for (std::filesystem::path p = pictures.parent_path(); p != scratch.parent_path(); p = p.parent_path())
      ASSERT_EQ(::chmod(p.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(pictures.c_str(), 0555), 0);
  }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(pictures, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Bytes(const std::string& name) const {
    std::ifstream in(pictures / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Put(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(pictures);
    std::ofstream(pictures / name, std::ios::binary) << bytes;
  }
  static bool Logged(const std::string& part) {
    const auto& lines = Debug::Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  std::filesystem::path scratch;
  std::filesystem::path pictures;
};

}  // namespace platform::testing
