// Fault injection on every file the game writes (the preference store and the save file): the power
// going off at each step of a write, a full disk, and a data folder the game may not write to.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "GameFilesFixture.h"
#include "platform/engine/Debug.h"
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

}  // namespace
}  // namespace reliability
