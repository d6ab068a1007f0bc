/*
 * Checks the folder that holds the game's files, against a real temporary directory. Writes must
 * replace a file completely or leave the old one as it was, reads must tell apart the reasons for
 * getting nothing, and damaged files can be moved aside without losing earlier copies. A fault
 * hook makes single write steps fail, and a lock file decides which running game may write. The
 * root, the hook, the claim and the log are shared through static calls, so several tests set or
 * clear them first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/TempDataFolder.h"

namespace platform {
namespace {

using DataFolderTest = testing::TempDataFolder;

TEST_F(DataFolderTest, WriteAtomicReplacesContentsAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(DataFolder::WriteAtomic("Saves.json", "first"));
  // The length is given because the text holds a zero byte. Built from the bare literal, the
  // string would end after "sec" and the test would not show that binary content survives.
  ASSERT_TRUE(DataFolder::WriteAtomic("Saves.json", std::string("sec\0ond", 7)));

  EXPECT_EQ(DataFolder::ReadAll("Saves.json"), std::string("sec\0ond", 7));
  EXPECT_EQ(DataFolder::List(), std::vector<std::string>{"Saves.json"});
  EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(DataFolderTest, ReadAllTellsEmptyFromMissing) {
  PutFile("empty.txt", "");
  std::filesystem::create_directory(dir / "folder");

  // An empty file gives an empty string and anything unreadable gives nullopt, so callers must
  // test the optional itself and not just whether the text is empty.
  EXPECT_EQ(DataFolder::ReadAll("empty.txt"), std::string());
  EXPECT_EQ(DataFolder::ReadAll("missing.txt"), std::nullopt);
  EXPECT_EQ(DataFolder::ReadAll("folder"), std::nullopt);
}

TEST_F(DataFolderTest, RelativePathsLieInsideTheRootAndAbsoluteOnesStandForThemselves) {
  // The absolute path still lies below the temporary directory, so FileText can read it back by
  // its relative name.
  const std::string outside = (dir / "elsewhere").string();
  std::filesystem::create_directory(outside);
  const std::string absolute = outside + "/note.txt";

  ASSERT_TRUE(DataFolder::WriteAtomic(absolute, "abs"));
  ASSERT_TRUE(DataFolder::WriteAtomic("rel.txt", "rel"));

  EXPECT_EQ(FileText("elsewhere/note.txt"), "abs");
  EXPECT_EQ(FileText("rel.txt"), "rel");
  EXPECT_EQ(DataFolder::Join("rel.txt"), (dir / "rel.txt").string());
  EXPECT_TRUE(DataFolder::Exists(absolute));
  EXPECT_TRUE(DataFolder::Exists("rel.txt"));
}

TEST_F(DataFolderTest, WithoutARootRelativeWritesFailLoudly) {
  DataFolder::SetRoot("");
  // Empties the log so that the count below covers only the calls that follow. Together they may
  // leave one line.
  Debug::Clear();

  EXPECT_FALSE(DataFolder::WriteAtomic("prefs.json", "{}"));
  EXPECT_FALSE(DataFolder::Exists("prefs.json"));
  EXPECT_EQ(DataFolder::ReadAll("prefs.json"), std::nullopt);
  EXPECT_TRUE(DataFolder::List().empty());
  EXPECT_EQ(Debug::Lines().size(), 1u);
  // A relative path here means the working directory of the process, which is where a write
  // without a root could have ended up by mistake.
  EXPECT_FALSE(std::filesystem::exists("prefs.json"));
}

TEST_F(DataFolderTest, SetRootCreatesMissingFolders) {
  const auto nested = dir / "a" / "b";
  ASSERT_TRUE(DataFolder::SetRoot(nested.string()));

  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_EQ(DataFolder::Root(), nested.string());
}

// Runs the same test once for each write step, on top of the temporary folder. A new step needs an
// entry in both the list of values and the map of words, since at() throws for a missing key.
class WriteFaultTest : public testing::TempDataFolder, public ::testing::WithParamInterface<DataFolder::WriteStep> {};

TEST_P(WriteFaultTest, AFailedStepLeavesTheOldFileIntact) {
  PutFile("Saves.json", "old");
  // The hook is asked about each step, and false makes that step fail. Steps other than the chosen
  // one go ahead, so the failure comes after the earlier steps have done their real work and left
  // something to clean up.
  DataFolder::SetFaultHook([failing = GetParam()](DataFolder::WriteStep step) { return step != failing; });

  EXPECT_FALSE(DataFolder::WriteAtomic("Saves.json", "new"));
  // With no old file to keep, a failed write must leave nothing at all under the new name.
  EXPECT_FALSE(DataFolder::WriteAtomic("Fresh.json", "new"));

  EXPECT_EQ(FileText("Saves.json"), "old");
  EXPECT_EQ(DataFolder::List(), std::vector<std::string>{"Saves.json"});  // no temporary file, no Fresh.json
  ASSERT_EQ(Debug::Lines().size(), 2u);
  EXPECT_NE(Debug::Lines()[0].find("Saves.json"), std::string::npos) << Debug::Lines()[0];
  // The line says which step failed, in its own words.
  const std::map<DataFolder::WriteStep, std::string> words = {
      {DataFolder::WriteStep::CreateTemp, "creating the temporary file failed"},
      {DataFolder::WriteStep::WriteTemp, "writing the temporary file failed"},
      {DataFolder::WriteStep::SyncTemp, "flushing the temporary file to disk failed"},
      {DataFolder::WriteStep::CloseTemp, "closing the temporary file failed"},
      {DataFolder::WriteStep::Rename, "renaming it over the old file failed"}};
  EXPECT_NE(Debug::Lines()[0].find(words.at(GetParam())), std::string::npos) << Debug::Lines()[0];
}

INSTANTIATE_TEST_SUITE_P(EachStep, WriteFaultTest,
                         ::testing::Values(DataFolder::WriteStep::CreateTemp, DataFolder::WriteStep::WriteTemp,
                                           DataFolder::WriteStep::SyncTemp, DataFolder::WriteStep::CloseTemp,
                                           DataFolder::WriteStep::Rename));

TEST_F(DataFolderTest, ReadSaysWhatStandsInTheWayWithoutEverWaiting) {
  constexpr std::size_t kLimit = 64;
  // The limit is inclusive: 64 bytes are still read, 65 are too large.
  PutFile("fits", std::string(kLimit, 'x'));
  PutFile("large", std::string(kLimit + 1, 'x'));
  std::filesystem::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);  // opened for reading as a file, it would wait for a writer
  // Links are followed, so a link counts as what it points to: a file here, and a missing file
  // when the target does not exist.
  std::filesystem::create_symlink(dir / "fits", dir / "link");
  std::filesystem::create_symlink(dir / "nowhere", dir / "dangling");
  using Found = FileSystem::Found;
  const std::pair<const char*, Found> cases[] = {
      {"fits", Found::File},     {"large", Found::TooLarge}, {"missing", Found::Missing},  {"folder", Found::NotAFile},
      {"fifo", Found::NotAFile}, {"link", Found::File},      {"dangling", Found::Missing},
  };
  for (const auto& [name, expected] : cases) {
    const FileSystem::ReadResult read = DataFolder::Read(name, kLimit);
    EXPECT_EQ(read.found, expected) << name;
    EXPECT_EQ(read.bytes, expected == Found::File ? std::string(kLimit, 'x') : "") << name;
    // A missing file is an ordinary result and carries no reason. Only the cases where something
    // stands in the way explain themselves.
    EXPECT_EQ(read.reason.empty(), expected == Found::File || expected == Found::Missing) << name << ": " << read.reason;
  }
  EXPECT_EQ(DataFolder::ReadAll("fifo"), std::nullopt);
}

TEST_F(DataFolderTest, NothingLeftAtATemporaryNameBlocksAWrite) {
  // What a crash or an older version may leave: a folder and a link at the old fixed temporary names
  // (the link pointing out of the folder), and a stale temporary file.
  std::filesystem::create_directory(dir / "Saves.json.tmp");
  std::filesystem::create_directory(dir / "elsewhere");
  PutFile("elsewhere/victim", "untouched");
  std::filesystem::create_symlink(dir / "elsewhere" / "victim", dir / "prefs.json.tmp");
  // A leftover with extra characters between the file name and .tmp. Writing Saves.json has to
  // sweep it away, as the listing below shows.
  PutFile("Saves.json.k3j9x0aa.tmp", "half a save");

  // The second round runs over whatever the first one left behind, so a write that blocks its
  // successor would show up here.
  for (int write = 0; write < 2; ++write) {
    EXPECT_TRUE(DataFolder::WriteAtomic("Saves.json", "saved " + std::to_string(write)));
    EXPECT_TRUE(DataFolder::WriteAtomic("prefs.json", "{}"));
  }

  EXPECT_EQ(FileText("Saves.json"), "saved 1");
  EXPECT_EQ(FileText("prefs.json"), "{}");
  // The write must not go through the link. The link itself disappears, while the file it points
  // to keeps its text.
  EXPECT_EQ(FileText("elsewhere/victim"), "untouched");
  EXPECT_EQ(DataFolder::List(), (std::vector<std::string>{"Saves.json", "prefs.json"})) << "stale temporary files are gone";
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "prefs.json.tmp"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Saves.json.tmp")) << "a folder is left as it is";
  EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(DataFolderTest, RealDiskRefusalsAreReportedLikeInjectedOnes) {
  std::filesystem::create_directory(dir / "Saves.json");  // the rename cannot replace a folder

  EXPECT_FALSE(DataFolder::WriteAtomic("Saves.json", "new"));
  // Parent folders are not created for a write, unlike for SetRoot, so this fails as well.
  EXPECT_FALSE(DataFolder::WriteAtomic("no/such/folder.json", "new"));

  EXPECT_TRUE(std::filesystem::is_directory(dir / "Saves.json"));
  // List leaves out folders, so an empty result means that the failed rename left no temporary
  // file behind.
  EXPECT_TRUE(DataFolder::List().empty());
  EXPECT_EQ(Debug::Lines().size(), 2u);
}

TEST_F(DataFolderTest, ResetRemovesTheFaultHook) {
  DataFolder::SetFaultHook([](DataFolder::WriteStep) { return false; });
  ProcessState::ResetAll();
  // Set again after the reset, so that the write has a folder to go to whatever the reset does to
  // the root.
  DataFolder::SetRoot(dir.string());

  EXPECT_TRUE(DataFolder::WriteAtomic("Saves.json", "ok"));
}

TEST_F(DataFolderTest, MoveAsideNeverOverwritesAnEarlierKeptCopy) {
  std::vector<std::string> kept;
  for (const char* text : {"one", "two", "three"}) {
    PutFile("Saves.json", text);
    // The file is renamed, not copied, so each round has to put a new Saves.json in place. The
    // first kept copy takes the bare suffix and later ones add .1 and .2, the first number that is
    // free.
    auto moved = DataFolder::MoveAside("Saves.json", ".damaged");
    ASSERT_TRUE(moved);
    kept.push_back(std::filesystem::path(*moved).filename().string());
  }

  EXPECT_EQ(kept, (std::vector<std::string>{"Saves.json.damaged", "Saves.json.damaged.1", "Saves.json.damaged.2"}));
  EXPECT_EQ(FileText("Saves.json.damaged"), "one");
  EXPECT_EQ(FileText("Saves.json.damaged.1"), "two");
  EXPECT_EQ(FileText("Saves.json.damaged.2"), "three");
  EXPECT_FALSE(DataFolder::Exists("Saves.json"));
}

TEST_F(DataFolderTest, MoveAsideOfAMissingFileDoesNothing) {
  EXPECT_EQ(DataFolder::MoveAside("Saves.json", ".damaged"), std::nullopt);
  EXPECT_TRUE(DataFolder::List().empty());
  EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(DataFolderTest, MoveAsideRefusesASuffixThatLeavesTheFolder) {
  PutFile("Saves.json", "x");

  // The suffix becomes part of the path, so one with separators could carry the file out of the
  // folder. It is refused with one log line and the file stays where it was.
  EXPECT_EQ(DataFolder::MoveAside("Saves.json", "/../../escaped"), std::nullopt);
  EXPECT_EQ(FileText("Saves.json"), "x");
  EXPECT_EQ(Debug::Lines().size(), 1u);
}

TEST_F(DataFolderTest, DeleteRemovesOnlyWhatIsThere) {
  PutFile("Saves.json", "x");

  EXPECT_TRUE(DataFolder::Delete("Saves.json"));
  EXPECT_FALSE(DataFolder::Exists("Saves.json"));
  // Deleting a missing file returns false but logs nothing, so false alone does not mean that
  // something went wrong.
  EXPECT_FALSE(DataFolder::Delete("Saves.json"));
  EXPECT_TRUE(Debug::Lines().empty());
}

TEST_F(DataFolderTest, ListNamesOnlyFilesInOrder) {
  for (const char* name : {"b.json", "a.json", "Saves.json"}) PutFile(name, "x");
  std::filesystem::create_directory(dir / "sub");

  // The order is by byte value, so the capital S comes before the small letters, and the folder is
  // not listed.
  EXPECT_EQ(DataFolder::List(), (std::vector<std::string>{"Saves.json", "a.json", "b.json"}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(DataFolderTest, ASecondGameOnTheFolderWritesNothingAndTheFirstKeepsItsFiles) {
  ASSERT_TRUE(DataFolder::WriteAtomic("Saves.json", "the first game's covers"));
  // The other game: the lock file held through a handle of its own (flock tells them apart).
  std::intptr_t other = -1;
  std::string reason;
  // The lock is taken directly through FileSystem, past DataFolder, so DataFolder sees it as
  // foreign although both run in one process. flock belongs to the open file and not to the
  // process, which is what makes this possible.
  ASSERT_EQ(FileSystem::LockFile(DataFolder::Join(DataFolder::kLockFile), other, reason), FileSystem::Lock::Held) << reason;

  EXPECT_FALSE(DataFolder::Claim());
  EXPECT_TRUE(DataFolder::HeldElsewhere());
  EXPECT_FALSE(DataFolder::WriteAtomic("Saves.json", "the second game's covers"));
  EXPECT_FALSE(DataFolder::Delete("Saves.json"));
  EXPECT_FALSE(DataFolder::MoveAside("Saves.json", ".damaged"));
  EXPECT_EQ(DataFolder::ReadAll("Saves.json"), "the first game's covers") << "reading is fine";
  EXPECT_EQ(DataFolder::List(), std::vector<std::string>{"Saves.json"}) << "the lock file is not one of the game's files";
  EXPECT_NE(Debug::Lines().front().find("another game has the data folder"), std::string::npos);

  FileSystem::Unlock(other);
  // A refused claim is final for this run: freeing the lock does not bring back the right to
  // write.
  EXPECT_FALSE(DataFolder::Claim()) << "this run read its files before the other one's last saves: it stays without saving";
}

TEST_F(DataFolderTest, TheFirstGameClaimsTheFolderAndKeepsItUntilTheRootChanges) {
  ASSERT_TRUE(DataFolder::Claim());
  EXPECT_TRUE(DataFolder::WriteAtomic("prefs.json", "{}"));
  std::intptr_t other = -1;
  std::string reason;
  // The handle is a new one, so even this same process finds the lock busy while the claim stands.
  EXPECT_EQ(FileSystem::LockFile(DataFolder::Join(DataFolder::kLockFile), other, reason), FileSystem::Lock::Busy);

  const std::string root = DataFolder::Root();
  // Setting the root releases the claim even when the path is unchanged, so code that sets it
  // again has to claim again.
  DataFolder::SetRoot(root);  // lets the claim go
  EXPECT_EQ(FileSystem::LockFile(DataFolder::Join(DataFolder::kLockFile), other, reason), FileSystem::Lock::Held);
  FileSystem::Unlock(other);
}

}  // namespace
}  // namespace platform
