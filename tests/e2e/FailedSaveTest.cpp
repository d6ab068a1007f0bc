// A save that does not land, played through the real game: on a full disk, and when the save file
// cannot be read at that moment (an I/O error made by strace). Either way the cover editor shows the
// failure sign beside Save, keeps Save for another try and moves on to nothing; the file the game
// found stays byte for byte as it was, and nothing is kept aside as damaged.
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;
using testing_support::SaveFile;

const std::string kSaveFailedSign = paths::kBg + "SaveFailedSign";

struct Fault {
  const char* name;
  // Sets the fault up on the game's device; "" when it can be made, else why not (the test skips).
  std::string (*make)(Game& game);
};

void PrintTo(const Fault& row, std::ostream* os) { *os << row.name; }

// strace is there and may trace here (a sandbox can forbid ptrace).
bool CanTrace() { return std::system("strace -f -qq -o /dev/null true >/dev/null 2>&1") == 0; }

// A 64 KiB tmpfs on the data folder, filled up but for the save file already on it.
std::string FullDisk(Game& game) {
  if (::geteuid() != 0) return "mounting a small tmpfs needs root";
  const std::string saves = game.ReadDataFile("Saves.json");
  if (::mount("tmpfs", game.DataDir().c_str(), "tmpfs", 0, "size=64k") != 0) return "could not mount a tmpfs here";
  game.WriteDataFile("Saves.json", saves);
  std::ofstream filler(game.DataDir() / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  for (int k = 0; k < 64 && filler.write(block.data(), static_cast<std::streamsize>(block.size())); ++k) filler.flush();
  return "";
}

// Every open of the save file fails with EIO; the rest of the game runs as usual.
std::string ReadError(Game& game) {
  if (!CanTrace()) return "strace is not installed or may not trace here";
  // LeakSanitizer cannot stop a traced process to look for leaks at exit.
  game.RunAs("env ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -P " + Game::Quote(game.DataDir() / "Saves.json") +
             " -e trace=openat -e inject=openat:error=EIO");
  return "";
}

class FailedSaveTest : public testing::TestWithParam<Fault> {};

TEST_P(FailedSaveTest, SaysSoOnScreenKeepsSaveAndLeavesTheFileAsItWas) {
  Game game(std::string("failed-save-") + GetParam().name);
  const std::string old = SaveFile::Text({SaveFile::MakeCover({{16, 1}}), SaveFile::MakeCover({{16, 2}}), SaveFile::MakeCover({{16, 3}})});
  game.WriteDataFile("Saves.json", old);
  if (const std::string why = GetParam().make(game); !why.empty()) GTEST_SKIP() << why;

  const Session s = game.Play(AnswerAgeGate() + MenuToMagazine() + Tap(paths::Thumb(1)) + Tap(paths::kSave) + "DUMP\n" + Cooldown() +
                              Tap(paths::kSave) + "DUMP\n");
  const std::string after = game.ReadDataFile("Saves.json");
  const bool keptAside = game.HasDataFile("Saves.json.damaged");
  ::umount2(game.DataDir().c_str(), MNT_DETACH);  // no tmpfs on the other row: nothing happens
  ASSERT_EQ(s.status, 0) << s.Describe();

  for (const Dump& d : s.dumps) {
    EXPECT_TRUE(d.Active(kSaveFailedSign)) << "the failure sign is on screen";
    EXPECT_TRUE(d.Pressable(paths::kSave)) << "Save stays for another try";
    EXPECT_FALSE(d.Active(paths::kDone));
    EXPECT_FALSE(d.Active(paths::kKeep));
  }
  EXPECT_FALSE(s.dumps[1].LogLines("SerilizeElements: could not read Saves.json now").empty() &&
               s.dumps[1].LogLines("DataFolder: could not write").empty())
      << "the failure is logged";
  EXPECT_EQ(after, old) << "byte for byte";
  EXPECT_FALSE(keptAside);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedSaveTest, testing::Values(Fault{"DiskFull", FullDisk}, Fault{"ReadError", ReadError}),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
