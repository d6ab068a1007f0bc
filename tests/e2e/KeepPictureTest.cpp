// Covers kept as pictures through the real screens: from the album and from the cover editor right
// after a save, each tap a new PNG in the pictures folder named by the date and time, never over an
// earlier one, showing just what the cover on show shows (against the driver's picture of the same
// cover); and a pictures folder that cannot be written, which gets the gentle sign while the game
// goes on. Pictures need the desktop backend's renderer.
#ifdef DRESSUP_HAS_SDL
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "e2e/E2eHarness.h"
#include "support/PictureDigest.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace scripts;
using testing_support::PictureDigest;
using testing_support::SaveFile;

// The files in a folder, by name.
std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A kept picture's name, "Cover 2026-06-15 10.01.07.png" or "Cover 2026-06-15 10.01.07-2.png" for a
// second one in the same second: the game seconds since the first session's start (10:00:00) it
// names, and its number (1 without one); nullopt for any other name.
std::optional<std::pair<int, int>> NameTime(const std::string& name) {
  static const std::regex kName(R"(Cover 2026-06-15 (\d\d)\.(\d\d)\.(\d\d)(-(\d+))?\.png)");
  std::smatch m;
  if (!std::regex_match(name, m, kName)) return std::nullopt;
  const int seconds = (std::stoi(m[1]) - 10) * 3600 + std::stoi(m[2]) * 60 + std::stoi(m[3]);
  return std::make_pair(seconds, m[5].matched ? std::stoi(m[5]) : 1);
}
int Second(const Dump& d) { return static_cast<int>(std::floor(d.Json()["time"].get<double>())); }

PictureDigest DigestOf(const fs::path& file) {
  std::string error;
  auto digest = PictureDigest::Of(file, error);
  EXPECT_TRUE(digest) << file << ": " << error;
  return digest.value_or(PictureDigest{});
}

// A keep button and the signs it shows.
struct Keeper {
  std::string button, keptSign, failedSign;
};

// Two taps on the keep button, between dumps `before`, `first` and `second`, kept two new pictures in
// `folder`, each named by the time of its tap and each the cover as the driver's picture `shown` has it.
void ExpectTwoNewPictures(const Dump& before, const Dump& first, const Dump& second, const Keeper& keeper, const fs::path& folder,
                          const fs::path& shown) {
  for (const Dump* d : {&first, &second}) {
    EXPECT_TRUE(d->Active(keeper.keptSign)) << "the kept sign shows";
    EXPECT_FALSE(d->Active(keeper.failedSign));
    EXPECT_EQ(d->LogLines("KeepCoverPicture: no picture").size(), 0u);
  }
  const std::vector<std::string> kept = first.LogLines("KeepCoverPicture: kept the cover as "),
                                 both = second.LogLines("KeepCoverPicture: kept the cover as ");
  ASSERT_EQ(kept.size(), 1u);
  ASSERT_EQ(both.size(), 2u);

  const std::vector<std::string> files = FilesIn(folder);
  ASSERT_EQ(files.size(), 2u) << "one new file a tap";
  std::vector<std::pair<int, int>> times;
  for (const std::string& log : both) {
    const fs::path file = log.substr(std::string("KeepCoverPicture: kept the cover as ").size());
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_TRUE(std::count(files.begin(), files.end(), file.filename().string())) << file;
    const auto time = NameTime(file.filename().string());
    ASSERT_TRUE(time) << "not named by date and time: " << file.filename();
    times.push_back(*time);
  }
  EXPECT_GE(times[0].first, Second(before));
  EXPECT_LE(times[0].first, Second(first));
  EXPECT_GE(times[1].first, Second(first));
  EXPECT_LE(times[1].first, Second(second));
  if (times[1].first == times[0].first) {
    EXPECT_EQ(times[1].second, times[0].second + 1) << "the same second: the next number";
  }

  const PictureDigest cover = DigestOf(shown);
  EXPECT_GT(cover.Colours(), 12u) << "the driver's picture holds a drawn cover";
  for (const std::string& name : files) {
    const PictureDigest picture = DigestOf(folder / name);
    EXPECT_EQ(picture.width, 900) << name;
    EXPECT_EQ(picture.height, 1200) << name;
    EXPECT_EQ(picture.Differing(cover), 0) << name << " does not show the cover on show";
  }
}

TEST(KeepPictureTest, TheAlbumKeepsTheCoverOnShowAsANewPictureAtEachTap) {
  Game game("keep-album");
  CoverPlayer player;
  CoverPlan first, second;
  first.items = {{2, 3}};
  first.overlays = {1, 2, 0, 0};
  second.decor = {2, 1, 1, 1};
  second.overlays = {3, 0, 1, 1};
  const fs::path firstCover = game.Dir() / "first.png", shown = game.Dir() / "shown.png";
  std::string covers = player.MakeCover(first);
  covers += player.MakeCover(second);  // in this order: the player keeps what the game keeps
  const Session s = game.Play(AnswerAgeGate() + covers + AdsReady() + Tap(paths::kAlbum) + Picture(paths::kAlbumCoverRoot, firstCover) +
                              Cooldown() + Tap(paths::kAlbumNext) + "DUMP\n" + Tap(paths::kAlbumKeep) + "DUMP\n" + Wait(0.6) +
                              Tap(paths::kAlbumKeep) + "DUMP\n" + Picture(paths::kAlbumCoverRoot, shown) + Wait(2.5) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 4u);
  ExpectAlbumShows(s.dumps[0], player.Saved()[1]);

  const Keeper album{paths::kAlbumKeep, paths::kAlbumKeptSign, paths::kAlbumFailedSign};
  ExpectTwoNewPictures(s.dumps[0], s.dumps[1], s.dumps[2], album, game.DataDir() / "Pictures", shown);
  EXPECT_GT(DigestOf(shown).Differing(DigestOf(firstCover)), 0) << "the two covers must look different for the test to tell";

  // The sign goes after a while; the album and the save file are as they were.
  const Dump& later = s.dumps[3];
  EXPECT_FALSE(later.Active(paths::kAlbumKeptSign));
  ExpectAlbumShows(later, player.Saved()[1]);
  EXPECT_EQ(game.ReadDataFile("Saves.json"), SaveFile::Text(player.Saved()));
}

TEST(KeepPictureTest, TheCoverEditorKeepsTheCoverOnceItIsSaved) {
  Game game("keep-magazine");
  const fs::path shown = game.Dir() / "shown.png";
  const std::string cover = Tap(paths::Thumb(2)) + Taps(paths::kOverlay[0], 2) + Tap(paths::kOverlay[1]) + Tap(paths::kOverlay[3]);
  const Session s =
      game.Play(AnswerAgeGate() + MenuToMagazine() + cover + "DUMP\n" + Tap(paths::kSave) + "DUMP\n" + Tap(paths::kKeep) + "DUMP\n" +
                Wait(0.6) + Tap(paths::kKeep) + "DUMP\n" + Picture(paths::kMagazineCover, shown, 900) + GoPastAd(paths::kDone) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 5u);

  EXPECT_FALSE(s.dumps[0].Active(paths::kKeep)) << "nothing to keep before the save";
  const Dump& saved = s.dumps[1];
  EXPECT_TRUE(saved.Active(paths::kKeep));
  ASSERT_TRUE(saved.Saves());

  const Keeper editor{paths::kKeep, paths::kKeptSign, paths::kFailedSign};
  ExpectTwoNewPictures(saved, s.dumps[2], s.dumps[3], editor, game.DataDir() / "Pictures", shown);

  // Done goes on to the menu; the one cover saved, the pictures kept.
  const Dump& menu = s.dumps[4];
  EXPECT_EQ(menu.Scene(), "Menu");
  EXPECT_EQ(menu.Saves(), saved.Saves()) << "keeping pictures saves no more covers";
  EXPECT_EQ(FilesIn(game.DataDir() / "Pictures").size(), 2u);
}

// A pictures folder given relative to where the game starts is the folder the picture goes to.
TEST(KeepPictureTest, ARelativePicturesFolderKeepsThePicture) {
  Game game("keep-relative");
  const fs::path folder = game.Dir() / "pictures";
  game.WriteDataFile("Saves.json", SaveFile::Text({SaveFile::MakeCover({{12, 2}, {16, 1}})}));
  const Session s = game.Play(AnswerAgeGate() + Tap(paths::kAlbum) + Tap(paths::kAlbumKeep) + "DUMP\n",
                              std::string("--date ") + Game::kToday + " --pictures " + Game::Quote(fs::relative(folder)));
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 1u);
  EXPECT_EQ(s.dumps[0].LogLines("KeepCoverPicture: kept the cover as " + folder.string()).size(), 1u);
  EXPECT_EQ(FilesIn(folder).size(), 1u);
}

// A pictures folder the game cannot write to. Root writes anywhere, so there the game runs as nobody.
TEST(KeepPictureTest, AFolderThatCannotBeWrittenGivesTheGentleSignAndTheGameGoesOn) {
  Game game("keep-read-only");
  const fs::path folder = game.Dir() / "pictures";
  fs::create_directories(folder);
  if (::geteuid() == 0) {
    const std::string launcher = "setpriv --reuid=nobody --regid=nogroup --clear-groups";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || std::system((launcher + " true > /dev/null 2>&1").c_str()) != 0)
      GTEST_SKIP() << "running as root, and the game cannot be run as nobody here";
    // A build tree under a folder only root may enter (mktemp -d makes them so) hides the game's own
    // content from nobody.
    const fs::path scenes = fs::path(DRESSUP_BINARY).parent_path() / "assets" / "scenes" / "scenes.json";
    if (std::system((launcher + " test -r " + Game::Quote(scenes) + " > /dev/null 2>&1").c_str()) != 0)
      GTEST_SKIP() << "running as root, and nobody cannot read the game's content at " << scenes;
    game.RunAs(launcher);
    ASSERT_EQ(::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
  const auto cover = SaveFile::MakeCover({{12, 2}, {16, 1}});
  game.WriteDataFile("Saves.json", SaveFile::Text({cover}));

  const Session s = game.Play(AnswerAgeGate() + Tap(paths::kAlbum) + Tap(paths::kAlbumKeep) + "DUMP\n" + Wait(2.5) + "DUMP\n" +
                                  Tap(paths::kAlbumClose) + Cooldown() + Go(paths::kPlay) + "DUMP\n",
                              std::string("--date ") + Game::kToday + " --pictures " + Game::Quote(folder));
  ::chmod(folder.c_str(), 0700);
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 3u);

  const Dump& failed = s.dumps[0];
  EXPECT_TRUE(failed.Active(paths::kAlbumFailedSign)) << "the gentle sign shows";
  EXPECT_FALSE(failed.Active(paths::kAlbumKeptSign));
  const auto why = failed.LogLines("KeepCoverPicture: no picture of the cover: ");
  ASSERT_EQ(why.size(), 1u);
  EXPECT_NE(why[0].find("could not be kept"), std::string::npos) << why[0];
  EXPECT_EQ(failed.LogLines("KeepCoverPicture: kept").size(), 0u);
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{}) << "nothing left in the folder";

  EXPECT_FALSE(s.dumps[1].Active(paths::kAlbumFailedSign)) << "the sign goes after a while";
  ExpectAlbumShows(s.dumps[1], cover);
  EXPECT_EQ(s.dumps[2].Scene(), "CharacterSelect") << "the game goes on";
  EXPECT_EQ(game.ReadDataFile("Saves.json"), SaveFile::Text({cover}));
}

}  // namespace
}  // namespace e2e
#endif  // DRESSUP_HAS_SDL
