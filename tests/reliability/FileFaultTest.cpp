// Fault injection on every file the game writes (the preference store and the save file): the power
// going off at each step of a write, a full disk, a data folder the game may not write to, a file
// that cannot be read now, and things at the files' names that are no file the game wrote.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "GameFilesFixture.h"
#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"

namespace reliability {
namespace {

using platform::DataFolder;
using Step = DataFolder::WriteStep;

using FileFaultTest = GameFilesFixture;

// The one log line a failed write must leave: it names the file.
::testing::AssertionResult LoggedOnceAbout(const std::vector<std::string>& lines, const std::string& file) {
  if (lines.size() == 1 && lines[0].find(file) != std::string::npos) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out << "expected one log line naming " << file << ", got " << lines.size() << ":";
  for (const std::string& line : lines) out << "\n  " << line;
  return ::testing::AssertionFailure() << out.str();
}

TEST_F(FileFaultTest, PowerCutAtAnyStepOfAWriteLeavesTheOldOrTheNewFile) {
  struct CrashPoint {
    const char* name;
    std::optional<Step> before;  // none: right after the write returned
    Found expected;
  };
  const CrashPoint points[] = {
      {"before the temporary file is created", Step::CreateTemp, Found::Old},
      {"before it is written", Step::WriteTemp, Found::Old},
      {"before it is flushed to disk", Step::SyncTemp, Found::Old},
      {"before it is renamed over the old file", Step::Rename, Found::Old},
      {"right after the write", std::nullopt, Found::New},
  };
  for (const Writer& writer : Writers()) {
    for (const CrashPoint& point : points) {
      SCOPED_TRACE(std::string(writer.name) + ", power cut " + point.name);
      PutOldFiles();
      const ChildProcess::Outcome child = ChildProcess::Run([&](std::string&) {
        DataFolder::SetFaultHook([&](Step step) {
          if (point.before == step) ::_exit(ChildProcess::kCrashed);
          return true;
        });
        writer.change(*this);
        writer.write(*this);
        ::_exit(ChildProcess::kCrashed);
      });
      ASSERT_EQ(child.exitCode, ChildProcess::kCrashed);

      EXPECT_EQ(writer.read(*this), point.expected) << "found " << FoundText(writer.read(*this));

      if (point.expected != Found::Old) continue;
      // The next run makes the same write over whatever the cut left behind, and leaves nothing of it.
      writer.change(*this);
      EXPECT_TRUE(writer.write(*this));
      EXPECT_EQ(writer.read(*this), Found::New);
      EXPECT_TRUE(LeftoverTemporaries().empty());
    }
  }
}

TEST_F(FileFaultTest, FullDiskIsLoggedAndTheGameKeepsRunningWithEverythingInMemory) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    PutOldFiles();
    const std::string before = DiskText(writer.file);
    writer.change(*this);
    platform::Debug::Clear();
    DataFolder::SetFaultHook([](Step step) { return step != Step::WriteTemp; });

    EXPECT_FALSE(writer.write(*this)) << "a refused write must not pass for a saved one";
    EXPECT_TRUE(LoggedOnceAbout(platform::Debug::Lines(), writer.file));
    EXPECT_EQ(DiskText(writer.file), before);
    EXPECT_TRUE(writer.heldInMemory(*this));
    Frames(5);
    EXPECT_TRUE(writer.heldInMemory(*this));

    // Once there is room again, the same write lands whole from what memory kept.
    DataFolder::SetFaultHook(nullptr);
    EXPECT_TRUE(writer.write(*this));
    EXPECT_EQ(writer.read(*this), Found::New);
  }
}

TEST_F(FileFaultTest, ReadOnlyDataFolderIsLoggedAndTheGameKeepsRunningWithEverythingInMemory) {
  Store();
  ASSERT_EQ(::chmod(dataDir.c_str(), 0555), 0);
  std::vector<std::string> before;
  for (const Writer& writer : Writers()) before.push_back(DiskText(writer.file));

  // Root may write anywhere, so the game runs as an ordinary user for this; in a child, as that
  // cannot be undone.
  const ChildProcess::Outcome child = ChildProcess::Run([&](std::string& report) {
    if (!ChildProcess::DropRootInChild()) {
      report = "could not drop root";
      return;
    }
    for (const Writer& writer : Writers()) {
      writer.change(*this);
      platform::Debug::Clear();
      const bool written = writer.write(*this);
      const bool logged = LoggedOnceAbout(platform::Debug::Lines(), writer.file);
      Frames(5);
      report += std::string(writer.name) + ": written " + (written ? "yes" : "no") + ", logged " + (logged ? "yes" : "no") +
                ", kept in memory " + (writer.heldInMemory(*this) ? "yes" : "no") + "\n";
    }
  });
  ASSERT_EQ(child.exitCode, 0);
  EXPECT_EQ(child.report,
            "preference flush: written no, logged yes, kept in memory yes\n"
            "cover added: written no, logged yes, kept in memory yes\n"
            "cover deleted: written no, logged yes, kept in memory yes\n");
  const std::vector<Writer> writers = Writers();
  for (std::size_t i = 0; i < writers.size(); ++i) EXPECT_EQ(DiskText(writers[i].file), before[i]) << writers[i].name;
}

// Makes every later open in this process fail with EMFILE (out of file handles), as when the game has
// run out of them. For a forked child only: it is never undone.
void UseUpFileHandles() {
  const int lowestFree = ::dup(0);
  ::close(lowestFree);
  struct rlimit limit {};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(lowestFree);
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

TEST_F(FileFaultTest, AFileThatCannotBeReadNowIsLeftAloneAndNothingIsWrittenOverIt) {
  struct Cause {
    const char* name;
    std::function<bool()> apply;  // in the child, before the game reads; false when it cannot be made here
  };
  const Cause causes[] = {
      {"out of file handles (EMFILE)",
       [] {
         UseUpFileHandles();
         return true;
       }},
      {"no permission (EACCES)",
       [this] {
         for (const char* file : {platform::Prefs::kFileName, album::SerilizeElements::kFileName}) ::chmod((dataDir / file).c_str(), 0);
         return ChildProcess::DropRootInChild();
       }},
  };
  for (const Cause& cause : causes) {
    SCOPED_TRACE(cause.name);
    PutOldFiles();
    Store();
    const std::string prefsBefore = DiskText(platform::Prefs::kFileName);
    const std::string savesBefore = DiskText(album::SerilizeElements::kFileName);
    ::chmod(dataDir.c_str(), 0777);  // so that the child, as another user, could write there if it wrongly tried
    const ChildProcess::Outcome child = ChildProcess::Run([&](std::string& report) {
      if (!cause.apply()) {
        report = "could not make the fault";
        return;
      }
      platform::Debug::Clear();
      platform::Prefs::SetInt("Age", 3);
      platform::Prefs::Load();  // as at start
      const bool empty = !platform::Prefs::HasKey("Age");
      platform::Prefs::SetFloat("MusicVolume", kNewVolume);
      const bool flushed = platform::Prefs::Save();
      wardrobe::CharacterInit::Current().IDR[1] = kAddedCover;
      const bool saved = Store()->SaveDataAddElement();
      report += std::string("store empty ") + (empty ? "yes" : "no") + ", flushed " + (flushed ? "yes" : "no") + ", saved " +
                (saved ? "yes" : "no") + ", cover held " + (wardrobe::CharacterInit::Current().IDR[1] == kAddedCover ? "yes" : "no") + "\n";
      for (const std::string& line : platform::Debug::Lines()) report += line + "\n";
    });
    ::chmod(dataDir.c_str(), 0700);
    for (const char* file : {platform::Prefs::kFileName, album::SerilizeElements::kFileName}) ::chmod((dataDir / file).c_str(), 0644);
    ASSERT_EQ(child.exitCode, 0) << child.report;
    EXPECT_EQ(child.report.substr(0, child.report.find('\n')), "store empty yes, flushed no, saved no, cover held yes");
    EXPECT_NE(child.report.find("Prefs: could not read prefs.json now ("), std::string::npos) << child.report;
    EXPECT_NE(child.report.find("SerilizeElements: could not read Saves.json now ("), std::string::npos) << child.report;
    EXPECT_EQ(DiskText(platform::Prefs::kFileName), prefsBefore);
    EXPECT_EQ(DiskText(album::SerilizeElements::kFileName), savesBefore);
    EXPECT_EQ(DataFolder::List(), (std::vector<std::string>{album::SerilizeElements::kFileName, platform::Prefs::kFileName}))
        << "nothing kept aside, no temporary file";
  }
}

TEST_F(FileFaultTest, WhatIsNoFileOrFarTooLargeIsKeptAsideUnreadAndTheGameGoesOn) {
  struct Odd {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::function<bool(const std::filesystem::path&)> same;  // the kept copy is what was made, untouched
  };
  const Odd odds[] = {
      {"a FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); },
       [](const std::filesystem::path& p) { return std::filesystem::is_fifo(p); }},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); },
       [](const std::filesystem::path& p) { return std::filesystem::is_directory(p / "inside"); }},
      {"a file past the limit",
       [](const std::filesystem::path& p) {
         std::ofstream(p, std::ios::binary) << "{\"Poze\":[";
         std::filesystem::resize_file(p, album::SerilizeElements::kMaxFileBytes + 1);  // sparse: no disk used
       },
       [](const std::filesystem::path& p) {
         std::ifstream in(p, std::ios::binary);
         std::string start(9, '\0');
         in.read(start.data(), 9);
         return start == "{\"Poze\":[" && std::filesystem::file_size(p) == album::SerilizeElements::kMaxFileBytes + 1;
       }},
  };
  for (const Odd& odd : odds) {
    SCOPED_TRACE(odd.name);
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) std::filesystem::remove_all(entry.path());
    Store()->Seriz = {};
    for (const char* file : {platform::Prefs::kFileName, album::SerilizeElements::kFileName}) odd.make(dataDir / file);
    platform::Debug::Clear();

    platform::Prefs::Load();
    wardrobe::CharacterInit::Current().IDR[1] = kAddedCover;
    EXPECT_TRUE(Store()->SaveDataAddElement());

    EXPECT_EQ(platform::Prefs::Snapshot(), nlohmann::json::object());
    EXPECT_EQ(Names(*album::SerilizeElements::LoadData()), std::vector<int>{kAddedCover});
    for (const char* file : {platform::Prefs::kFileName, album::SerilizeElements::kFileName})
      EXPECT_TRUE(odd.same(dataDir / (std::string(file) + ".damaged"))) << file;
    ASSERT_EQ(platform::Debug::Lines().size(), 2u);
    EXPECT_NE(platform::Debug::Lines()[1].find("was damaged ("), std::string::npos) << platform::Debug::Lines()[1];
    EXPECT_NE(platform::Debug::Lines()[1].find("and wrote the 0 covers held in memory with the new one"), std::string::npos)
        << platform::Debug::Lines()[1];
  }
}

}  // namespace
}  // namespace reliability
