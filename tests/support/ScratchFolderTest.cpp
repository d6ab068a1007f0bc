// The tests' scratch folder: each one new and empty, and gone with all it held, read-only or not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/ScratchFolder.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFolderTest, EachIsNewAndEmptyAndWritesAndReadsBelowItself) {
  // The same label twice, so the differing paths cannot come from the names passed in.
  const ScratchFolder a("scratch-test"), b("scratch-test");
  EXPECT_NE(a.Path(), b.Path());
  EXPECT_EQ(a.Path().parent_path(), fs::temp_directory_path());
  EXPECT_TRUE(fs::is_empty(a.Path()));

  // The length is given because a string built from the literal alone would end at the zero byte;
  // all five bytes must survive the round trip.
  const fs::path file = a.Write("data/deep/Saves.json", std::string("sa\0ve", 5));
  EXPECT_EQ(file, a / "data/deep/Saves.json");
  EXPECT_EQ(a.Read("data/deep/Saves.json"), std::string("sa\0ve", 5));
  a.Write("data/deep/Saves.json", "x");
  EXPECT_EQ(a.Read("data/deep/Saves.json"), "x") << "a write replaces the whole file";
  EXPECT_EQ(a.Read("missing"), std::nullopt);
  EXPECT_TRUE(fs::is_directory(a.Folder("pictures/Dress Up Stars")));
  EXPECT_TRUE(fs::is_empty(b.Path()));
}

TEST(ScratchFolderTest, GoesWithEverythingInItEvenWhatWasLockedUpButNotWhatItLinksTo) {
  const ScratchFolder outside("scratch-test");
  const fs::path kept = outside.Write("kept/file", "bytes");
  // The link target is made read-only so that its mode can show afterwards whether the clean-up
  // reached through the link.
  ASSERT_EQ(::chmod(kept.parent_path().c_str(), 0555), 0);
  // Declared outside the block, since the path is checked after the folder object has gone.
  fs::path root;
  {
    const ScratchFolder scratch("scratch-test");
    root = scratch.Path();
    scratch.Write("locked/inside/file", "bytes");
    scratch.Write("unreadable", "bytes");
    fs::create_directory_symlink(kept.parent_path(), scratch / "link");
    ASSERT_EQ(::chmod((scratch / "unreadable").c_str(), 0), 0);
    ASSERT_EQ(::chmod((scratch / "locked" / "inside").c_str(), 0), 0);
    // Without write permission here, the entry inside cannot be removed until the mode is changed
    // back.
    ASSERT_EQ(::chmod((scratch / "locked").c_str(), 0555), 0);
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(root)));
  EXPECT_EQ(outside.Read("kept/file"), "bytes") << "a link is removed, never followed";
  // Still 0555: unlocking applied through the link would have altered it.
  EXPECT_EQ(fs::status(kept.parent_path()).permissions() & fs::perms::all, fs::perms(0555));
}

}  // namespace
}  // namespace testing_support
