// A pictures folder for one test, inside a scratch folder of its own (removed, read-only or not, with
// the test), pointed at with PicturesFolder::SetFolder; and what a test checks in it.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/storage/PicturesFolder.h"
#include "support/ScratchFolder.h"

namespace platform::testing {

class PicturesScratch {
 public:
  // `pictures` is <scratch>/<below>/Dress Up Stars, not made yet.
  void Make(const std::string& below = "") {
    pictures = (below.empty() ? scratch.Path() : scratch / below) / PicturesFolder::kGameFolder;
    PicturesFolder::SetFolder(pictures.string());
  }
  // Makes every folder down to the pictures one passable for an ordinary user, the last read-only.
  void MakeReadOnly() const {
    std::filesystem::create_directories(pictures);
    for (std::filesystem::path p = pictures.parent_path(); p != scratch.Path().parent_path(); p = p.parent_path())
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
  std::string Bytes(const std::string& name) const { return scratch.Read(pictures / name).value_or(""); }
  void Put(const std::string& name, const std::string& bytes) const { scratch.Write(pictures / name, bytes); }
  static bool Logged(const std::string& part) {
    const auto& lines = Debug::Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  testing_support::ScratchFolder scratch{"pictures"};
  std::filesystem::path pictures;
};

}  // namespace platform::testing
