// The data folder's corners, played through the real game: a volume is kept when the slider is let
// go (a game killed afterwards keeps it); a second game on the same folder says so, plays, and saves
// nothing over the first one's covers; one read error on the save file at the menu's start is not
// "no covers" (the album button comes back once the file reads again).
#include <csignal>

#include "e2e/E2eHarness.h"
#include "e2e/LiveSession.h"

namespace e2e {
namespace {

using namespace scripts;
using testing_support::SaveFile;

TEST(DataFolderCornersTest, AVolumeIsKeptWhenTheSliderIsLetGo) {
  Game game("volume-kept");
  LiveSession live(game);
  live.Send(AnswerAgeGate() + Tap(paths::kSettingsButton) + Moment() + "slide " + paths::kSettingsMain + "/MusicSlider 0.25\n");
  const Dump d = live.DumpNow();
  ASSERT_TRUE(d.Valid()) << live.Describe();
  // Read while the game still runs: nothing has quit or flushed on the way out.
  const auto prefs = nlohmann::json::parse(game.ReadDataFile("prefs.json"), nullptr, false);
  ASSERT_TRUE(prefs.is_object()) << game.ReadDataFile("prefs.json");
  EXPECT_FLOAT_EQ(prefs["floats"].value("MusicVolume", -1.0f), 0.25f);
  EXPECT_EQ(live.End(), 0);
}

TEST(DataFolderCornersTest, ASecondGameOnTheFolderSaysSoAndSavesNothingOverTheFirst) {
  Game game("two-games");
  const std::string old = SaveFile::Text({SaveFile::MakeCover({{16, 1}})});
  game.WriteDataFile("Saves.json", old);
  LiveSession first(game);
  first.Send(FromSplash());
  ASSERT_TRUE(first.DumpNow().Valid()) << first.Describe();

  const Session second = game.Play(AnswerAgeGate() + MenuToMagazine() + Tap(paths::Thumb(1)) + Tap(paths::kSave) + "DUMP\n");
  ASSERT_EQ(second.status, 0) << second.Describe();
  EXPECT_NE(second.err.find("another Dress Up Stars has the data folder"), std::string::npos) << second.err;
  EXPECT_TRUE(second.dumps[0].Active(paths::kBg + "SaveFailedSign")) << "its save shows the failure sign";
  EXPECT_FALSE(second.dumps[0].Active(paths::kDone));
  EXPECT_EQ(game.ReadDataFile("Saves.json"), old) << "the first game's file, byte for byte";
  EXPECT_EQ(first.End(), 0);
}

TEST(DataFolderCornersTest, AReadErrorAtTheMenuIsNoEmptyAlbumAndTheNextReadFindsTheCovers) {
  if (std::system("strace -f -qq -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace cannot trace here";
  Game game("menu-read-error");
  const auto cover = SaveFile::MakeCover({{16, 2}});
  game.WriteDataFile("Saves.json", SaveFile::Text({cover}));
  // The first open of the save file fails with EIO; every later one reads it.
  game.RunAs("env ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -P " + Game::Quote(game.DataDir() / "Saves.json") +
             " -e trace=openat -e inject=openat:error=EIO:when=1");
  const Session s = game.Play(AnswerAgeGate() + "DUMP\n" + Wait(1.5) + "DUMP\n" + Tap(paths::kAlbum) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 3u);
  EXPECT_FALSE(s.dumps[0].LogLines("LoadReviste: Saves.json cannot be read now").empty());
  EXPECT_TRUE(s.dumps[1].Pressable(paths::kAlbum)) << "read again a moment later";
  ExpectAlbumShows(s.dumps[2], cover);
  EXPECT_EQ(game.ReadDataFile("Saves.json"), SaveFile::Text({cover}));
}

}  // namespace
}  // namespace e2e
