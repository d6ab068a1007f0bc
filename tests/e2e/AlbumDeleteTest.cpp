// The menu's album emptied cover by cover: the bin asks first (the cover small, a tick, a cross), each
// delete rewrites the save file and the album returns to its first cover; the last one removes the
// file, closes the album, leaves its button dead and gives the banner back. The cross keeps the cover.
// Quick taps on Delete, Next and Prev count once.
#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;
using testing_support::SaveFile;

// The bin, then the tick.
std::string DeleteOnShow() { return Tap(paths::kAlbumDelete) + Tap(paths::kAlbumConfirmDelete); }

TEST(AlbumDeleteTest, DeletingEveryCoverRemovesTheFileAndTheAlbum) {
  Game game("album-delete");
  const auto first = SaveFile::MakeCover({{16, 1}});                            // the first girl, frame 1
  const auto second = SaveFile::MakeCover({{0, 2}, {2, 4}, {16, 2}, {20, 2}});  // the third girl, mirrored, in a dress
  const auto third = SaveFile::MakeCover({{1, 3}, {16, 3}, {17, 5}, {20, 4}});  // the fifth girl, hairstyle 3, a title
  game.WriteDataFile("Saves.json", SaveFile::Text({first, second, third}));

  const Session s = game.Play(AnswerAgeGate() + Tap(paths::kAlbum) + "DUMP\n" + Cooldown() + Tap(paths::kAlbumNext) + "DUMP\n" +
                              Cooldown() + DeleteOnShow() + "DUMP\n" + Cooldown() + DeleteOnShow() + "DUMP\n" + Cooldown() +
                              DeleteOnShow() + "DUMP\n" + Cooldown() + Tap(paths::kAlbum) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 6u);

  ExpectAlbumShows(s.dumps[0], first);
  EXPECT_FALSE(s.dumps[0].BannerVisible()) << "the album takes the banner away";
  EXPECT_TRUE(s.dumps[0].Active(paths::kAlbumPrev));
  EXPECT_TRUE(s.dumps[0].Active(paths::kAlbumNext));
  ExpectAlbumShows(s.dumps[1], second);

  // The cover on show (the second) goes; the album is back on the first.
  const Dump& two = s.dumps[2];
  EXPECT_EQ(two.Saves(), SaveFile::Text({first, third}));
  ExpectAlbumShows(two, first);
  EXPECT_TRUE(two.Active(paths::kAlbumNext));

  const Dump& one = s.dumps[3];
  EXPECT_EQ(one.Saves(), SaveFile::Text({third}));
  ExpectAlbumShows(one, third);
  EXPECT_FALSE(one.Active(paths::kAlbumPrev)) << "one cover left: no arrows";
  EXPECT_FALSE(one.Active(paths::kAlbumNext));

  const Dump& none = s.dumps[4];
  EXPECT_EQ(none.Saves(), std::nullopt);
  EXPECT_FALSE(none.HasDataFile("Saves.json"));
  EXPECT_FALSE(none.Active(paths::kAlbumView));
  EXPECT_TRUE(none.BannerVisible()) << "the banner comes back with the menu";
  EXPECT_FALSE(none.Pressable(paths::kAlbum));
  EXPECT_TRUE(s.Printed("tap ignored: " + paths::kAlbum + " (not interactable)"));
  EXPECT_FALSE(s.dumps[5].Active(paths::kAlbumView));
  EXPECT_FALSE(game.HasDataFile("Saves.json"));

  // The next start finds no covers either.
  const Session later = game.Play(FromSplash() + "DUMP\n");
  ASSERT_EQ(later.status, 0) << later.Describe();
  EXPECT_FALSE(later.dumps[0].Pressable(paths::kAlbum));
}

TEST(AlbumDeleteTest, QuickTapsOnTheAlbumsButtonsCountOnce) {
  Game game("album-quick-taps");
  const auto first = SaveFile::MakeCover({{16, 1}});
  const auto second = SaveFile::MakeCover({{16, 2}});
  const auto third = SaveFile::MakeCover({{16, 3}});
  game.WriteDataFile("Saves.json", SaveFile::Text({first, second, third}));

  const Session s =
      game.Play(AnswerAgeGate() + Tap(paths::kAlbum) + Cooldown() + Taps(paths::kAlbumDelete, 3) + Taps(paths::kAlbumConfirmDelete, 3) +
                "DUMP\n" + Cooldown() + Taps(paths::kAlbumNext, 2) + "DUMP\n" + Cooldown() + Taps(paths::kAlbumPrev, 2) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();

  EXPECT_EQ(s.dumps[0].Saves(), SaveFile::Text({second, third})) << "three taps in three frames each, one cover";
  ExpectAlbumShows(s.dumps[1], third);
  ExpectAlbumShows(s.dumps[2], second);
}

TEST(AlbumDeleteTest, TheBinAsksInPicturesAndTheCrossKeepsTheCover) {
  Game game("album-delete-question");
  const auto first = SaveFile::MakeCover({{16, 1}});
  const auto second = SaveFile::MakeCover({{0, 2}, {2, 4}, {16, 2}, {17, 3}, {20, 2}});  // mirrored, a dress, a title
  const std::string file = SaveFile::Text({first, second});
  game.WriteDataFile("Saves.json", file);

  const Session s = game.Play(AnswerAgeGate() + Tap(paths::kAlbum) + Cooldown() + Tap(paths::kAlbumNext) + Cooldown() +
                              Tap(paths::kAlbumDelete) + "DUMP\n" + Tap(paths::kAlbumCancelDelete) + "DUMP\n" + Cooldown() +
                              Tap(paths::kAlbumDelete) + Cooldown() + Tap(paths::kAlbumNext) + Tap(paths::kAlbumClose) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 3u);

  const Dump& asking = s.dumps[0];
  EXPECT_TRUE(asking.Active(paths::kAlbumQuestion)) << "the bin asks before anything goes";
  EXPECT_EQ(asking.Saves(), file);
  ExpectAlbumShows(asking, second, paths::kAlbumQuestion + "/Card/SmallCover");
  EXPECT_TRUE(asking.Pressable(paths::kAlbumConfirmDelete));
  EXPECT_TRUE(asking.Pressable(paths::kAlbumCancelDelete));

  const Dump& kept = s.dumps[1];
  EXPECT_FALSE(kept.Active(paths::kAlbumQuestion));
  EXPECT_EQ(kept.Saves(), file) << "the cross keeps the cover";
  ExpectAlbumShows(kept, second);

  // While it asks, the album under it takes no taps: only the tick or the cross answers.
  EXPECT_TRUE(s.Printed("tap ignored: " + paths::kAlbumNext + " (covered by " + paths::kAlbumQuestion + ")"));
  EXPECT_TRUE(s.Printed("tap ignored: " + paths::kAlbumClose + " (covered by " + paths::kAlbumQuestion + ")"));
  EXPECT_TRUE(s.dumps[2].Active(paths::kAlbumQuestion));
  ExpectAlbumShows(s.dumps[2], second);
  EXPECT_EQ(s.dumps[2].Saves(), file);
}

}  // namespace
}  // namespace e2e
