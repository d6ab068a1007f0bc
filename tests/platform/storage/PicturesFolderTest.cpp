/*
 * Checks where the pictures folder lies, how a picture is kept under a free name, and what a
 * refused or interrupted keep leaves on disk. SetUp points PicturesFolder at a scratch folder, so
 * the test of the real lookup has to drop that override first. Most tests lay files down with Put,
 * call Keep, then look at the folder itself through Files and Bytes. The environment, the log and
 * the fault hook belong to the whole process, which is why tests restore or clear them around
 * their own work.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PicturesFolder.h"
#include "platform/storage/PicturesScratch.h"
#include "reliability/ChildProcess.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A scratch pictures folder, and the environment put back as it was.
class PicturesFolderTest : public ::testing::Test, protected testing::PicturesScratch {
 protected:
  // The reset comes before Make: it puts process-wide state back to its start values, so run
  // afterwards it would undo the folder Make has just set.
  void SetUp() override {
    ProcessState::ResetAll();
    Make("Pictures");
    for (const char* name : {"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"}) {
      const char* v = std::getenv(name);
      // Copied into a string, since the pointer from getenv may no longer hold once a test calls
      // setenv.
      savedEnv.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : savedEnv) {
      // A variable that was unset is removed again rather than set to an empty text, because
      // getenv tells the two apart.
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
    ProcessState::ResetAll();
  }

  // Name and earlier value of each variable the tests may change; nullopt means it was not set.
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv;
};

// UserPicturesDir gets the variable, the file's text and the home as arguments, so the table needs
// neither environment nor disk. The order it shows: an absolute variable, then the last valid
// entry of the file, then Pictures under the home, then nothing.
TEST_F(PicturesFolderTest, TheUserPicturesDirFollowsTheXdgUserDirs) {
  struct Case {
    const char* what;
    // Null stands for a variable that is not set.
    const char* variable;
    std::string config;
    std::string home;
    std::string expected;
  };
  // A comment and an entry for another folder come first, so the reader has to pass over both.
  // With home /home/ana the last line gives /home/ana/Bilder.
  const std::string kStock = "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // The four malformed entries each fail in their own way: no quotes, a relative path, a longer
  // name that merely starts with $HOME, and no closing quote. None counts, so the default under
  // the home is left. Without a home, $HOME/Bilder gives an empty result and not /Bilder.
  const Case cases[] = {
      {"nothing configured", nullptr, "", "/home/ana", "/home/ana/Pictures"},
      {"the user-dirs file, $HOME expanded", nullptr, kStock, "/home/ana", "/home/ana/Bilder"},
      {"an absolute entry", nullptr, "XDG_PICTURES_DIR=\"/media/photos\"\n", "/home/ana", "/media/photos"},
      {"escaped characters", nullptr, "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", "/home/ana", "/home/ana/My \"Pics\""},
      {"the last entry wins", nullptr, kStock + "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", "/home/ana", "/home/ana/Fotos"},
      {"the variable wins over the file", "/srv/shared", kStock, "/home/ana", "/srv/shared"},
      {"a relative variable is no place", "Pictures", kStock, "/home/ana", "/home/ana/Bilder"},
      {"malformed entries are skipped", nullptr,
       "XDG_PICTURES_DIR=$HOME/NoQuotes\nXDG_PICTURES_DIR=\"relative\"\n"
       "XDG_PICTURES_DIR=\"$HOMEWARD/x\"\nXDG_PICTURES_DIR=\"$HOME/open\n",
       "/home/ana", "/home/ana/Pictures"},
      {"no home, nothing absolute", nullptr, kStock, "", ""},
      {"no home, an absolute entry", nullptr, "XDG_PICTURES_DIR=\"/media/photos\"", "", "/media/photos"},
  };
  for (const Case& c : cases) EXPECT_EQ(PicturesFolder::UserPicturesDir(c.variable, c.config, c.home), c.expected) << c.what;
}

TEST_F(PicturesFolderTest, WithoutAnOverrideItIsTheGameFolderInTheUserPictures) {
  // Drops the folder SetUp chose, so that Folder has to work it out from the environment.
  PicturesFolder::SetFolder("");
  const fs::path home = scratch / "home";
  // The file is found through XDG_CONFIG_HOME, while the $HOME inside it is expanded from HOME;
  // the test sets both below.
  scratch.Write("home/config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Images\"\n");
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  ::unsetenv("XDG_PICTURES_DIR");
  EXPECT_EQ(PicturesFolder::Folder(), (home / "Images" / PicturesFolder::kGameFolder).string());

  ::setenv("XDG_PICTURES_DIR", (scratch / "shared").c_str(), 1);
  // No reset lies between the two calls, so Folder must read the environment anew and not hold on
  // to its first answer.
  EXPECT_EQ(PicturesFolder::Folder(), (scratch / "shared" / PicturesFolder::kGameFolder).string());
}

TEST_F(PicturesFolderTest, KeepsEachPictureWholeUnderAFreeNameAndNeverOverAnother) {
  // With the plain name taken, numbering starts at 2: the three keeps get -2, -3 and -4.
  Put("Cover 1.png", "an earlier picture");
  std::string error;
  std::vector<std::string> kept;
  for (const char* bytes : {"second", "third", "fourth"}) {
    // The explicit length of 2 carries the zero byte along; a picture cut at its first zero would
    // show up in the byte check below.
    const auto file = PicturesFolder::Keep("Cover 1", ".png", std::string(bytes) + std::string("\0\x89", 2), error);
    ASSERT_TRUE(file) << error;
    kept.push_back(fs::path(*file).filename().string());
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"Cover 1-2.png", "Cover 1-3.png", "Cover 1-4.png"}));
  EXPECT_EQ(Bytes("Cover 1.png"), "an earlier picture");
  EXPECT_EQ(Bytes("Cover 1-3.png"), std::string("third\0\x89", 7));
  // Files sorts by byte, and '-' comes before '.', so the unnumbered picture is last.
  EXPECT_EQ(Files(), (std::vector<std::string>{"Cover 1-2.png", "Cover 1-3.png", "Cover 1-4.png", "Cover 1.png"}))
      << "no temporary file is left behind";
}

TEST_F(PicturesFolderTest, MakesTheFolderWhenItIsMissing) {
  // Make only sets the path. Neither the game folder nor the Pictures folder above it exists yet,
  // so Keep has to make both.
  ASSERT_FALSE(fs::exists(pictures));
  std::string error;
  const auto file = PicturesFolder::Keep("Cover", ".png", "picture", error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(*file, (pictures / "Cover.png").string());
  EXPECT_EQ(Bytes("Cover.png"), "picture");
}

TEST_F(PicturesFolderTest, AFailedKeepIsLoggedAndLeavesNothingBehind) {
  struct Case {
    const char* what;
    std::string stem;
    bool folderIsAFile;
    bool diskRefuses;
    const char* logged;
  };
  const Case cases[] = {
      {"a name with a slash", "../Cover", false, false, "is not a file name"},
      {"a hidden name", ".Cover", false, false, "is not a file name"},
      {"the folder is a file", "Cover", true, false, "could not create the folder"},
      {"the disk is full", "Cover", false, true, "could not write a picture into"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a log of its own, or Logged could find a message from the case before.
    Debug::Clear();
    // Clears away a folder or a plain file alike, as an earlier case may have left either. Only
    // the parent is made again here, because one case needs a file at the very path of the folder.
    fs::remove_all(pictures);
    fs::create_directories(pictures.parent_path());
    if (c.folderIsAFile) std::ofstream(pictures) << "not a folder";
    else fs::create_directories(pictures);
    // The hook answers false to refuse a step. Cases that need no fault set it to null, which also
    // takes away one left from an earlier round.
    DataFolder::SetFaultHook(c.diskRefuses ? std::function<bool(DataFolder::WriteStep)>(
                                                 [](DataFolder::WriteStep s) { return s != DataFolder::WriteStep::WriteTemp; })
                                           : nullptr);
    std::string error;
    EXPECT_FALSE(PicturesFolder::Keep(c.stem, ".png", "picture", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Logged(c.logged)) << error;
    // With a file in the folder's place Files cannot list anything and comes back empty whatever
    // happened, so the check would prove nothing.
    if (!c.folderIsAFile) {
      EXPECT_TRUE(Files().empty());
    }
  }
  DataFolder::SetFaultHook(nullptr);
}

TEST_F(PicturesFolderTest, AReadOnlyFolderRefusesThePictureAndKeepsWhatItHeld) {
  Put("Cover.png", "an earlier picture");
  // Comes after Put, since an ordinary user can no longer add a file to the folder from here on.
  MakeReadOnly();
  // Root may write anywhere: the keep runs as an ordinary user, in a child, as that cannot be undone.
  const auto child = reliability::ChildProcess::Run([](std::string& report) {
    if (!reliability::ChildProcess::DropRootInChild()) {
      report = "could not drop root";
      return;
    }
    std::string error;
    const bool kept = PicturesFolder::Keep("Cover", ".png", "picture", error).has_value();
    // The log is the child's own, so it has to be searched there; the report carries the outcome,
    // the reason and the log check back as one text.
    report = std::string(kept ? "kept" : "refused") + (error.empty() ? "" : ", with a reason") +
             (Logged("could not write a picture into") ? ", logged" : "");
  });
  ASSERT_EQ(child.exitCode, 0);
  EXPECT_EQ(child.report, "refused, with a reason, logged");
  EXPECT_EQ(Files(), std::vector<std::string>{"Cover.png"});
  EXPECT_EQ(Bytes("Cover.png"), "an earlier picture");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(PicturesFolderTest, AKeepRemovesThePartFilesAStoppedGameLeftAndNoLiveOnes) {
  namespace fs = std::filesystem;
  Put(".Cover 1.part-old1", "a kill in the middle of a keep");
  Put(".Cover 1.part-old2.abcdefgh.tmp", "a kill before the part file was named");
  Put(".Cover 1.part-live", "another game keeping a picture right now");
  Put(".Other.part-old", "another stem's part file");
  // Matches the name pattern and is made old as well, so only its being a folder can spare it.
  fs::create_directories(pictures / ".Cover 1.part-folder");
  // One minute past the age limit, on the clock that file times use. The times are set after the
  // files are written, as writing would make them fresh again; the live part file is left out and
  // keeps its present time.
  const auto old = fs::file_time_type::clock::now() - PicturesFolder::kStalePart - std::chrono::minutes(1);
  for (const char* name : {".Cover 1.part-old1", ".Cover 1.part-old2.abcdefgh.tmp", ".Other.part-old", ".Cover 1.part-folder"})
    fs::last_write_time(pictures / name, old);

  std::string error;
  ASSERT_TRUE(PicturesFolder::Keep("Cover 1", ".png", "picture", error)) << error;

  EXPECT_EQ(Files(), (std::vector<std::string>{".Cover 1.part-folder", ".Cover 1.part-live", ".Other.part-old", "Cover 1.png"}))
      << "only this stem's old part files go, and only plain files";
}

}  // namespace
}  // namespace platform
