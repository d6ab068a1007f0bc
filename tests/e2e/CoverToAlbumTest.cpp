// A look made through every screen, from the choice of girl to the saved magazine cover, and the
// cover shown again in the menu's album; the save that stays on the cover until Done; Save offered only
// once a photo is on the cover, and again when a saved cover is changed; the save file's cap of eleven
// covers, reached the same way.
#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;
using testing_support::SaveFile;

// The second girl in a skirt and blouse that a dress then replaces, hair, shoes, a bag and a crown
// put on and taken off again; walls, lights and confetti on the podium; the second photo (mirrored)
// on a cover with a frame, the second title and a filter.
CoverPlan WholeLook() {
  CoverPlan plan;
  plan.nextGirl = 1;
  plan.items = {{4, 5}, {3, 1}, {2, 3}, {1, 2}, {8, 4}, {11, 2}, {11, 2}, {9, 6}};
  plan.decor = {1, 0, 2, 1};
  plan.mirrored = {false, true, true};
  plan.photo = 2;
  plan.overlays = {1, 2, 0, 1};
  return plan;
}

TEST(CoverToAlbumTest, AWholeLookIsSavedInTheExactFormatAndShownInTheAlbum) {
  Game game("whole-look");
  CoverPlayer player;
  const std::string cover = player.MakeCover(WholeLook());
  const Session s =
      game.Play(AnswerAgeGate() + cover + AdsReady() + "DUMP\n" + Tap(paths::kAlbum) + "DUMP\n" + Tap(paths::kAlbumClose) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(player.Saved().size(), 1u);
  const std::vector<int>& saved = player.Saved()[0];
  // Worked out by hand as well, so a slip in the player cannot hide one in the game.
  ASSERT_EQ(saved, (std::vector<int>{2, 2, 3, 0, 0, 0, 0, 0, 4, 6, 0, 0, 1, 0, 2, 1, 1, 2, 0, 1, 1}));

  const Dump& menu = s.dumps[0];
  EXPECT_EQ(menu.Scene(), "Menu");
  EXPECT_EQ(menu.Saves(), SaveFile::Text(player.Saved()));
  EXPECT_EQ(game.ReadDataFile("Saves.json"), SaveFile::Text(player.Saved())) << "one line, no whitespace, no newline";
  EXPECT_TRUE(menu.Pressable(paths::kAlbum));

  const Dump& album = s.dumps[1];
  ExpectAlbumShows(album, saved);
  EXPECT_FALSE(album.Active(paths::kAlbumPrev)) << "one cover: no arrows";
  EXPECT_FALSE(album.Active(paths::kAlbumNext));
  EXPECT_FALSE(album.BannerVisible()) << "the album keeps the banner away";

  const Dump& closed = s.dumps[2];
  EXPECT_FALSE(closed.Active(paths::kAlbumView));
  EXPECT_TRUE(closed.BannerVisible());

  // The cover is still there after the game has been closed and started again.
  const Session again = game.Play(FromSplash() + Tap(paths::kAlbum) + "DUMP\n");
  ASSERT_EQ(again.status, 0) << again.Describe();
  ExpectAlbumShows(again.dumps[0], saved);
}

TEST(CoverToAlbumTest, SaveStoresTheCoverAndStaysUntilDoneLeaves) {
  Game game("save-then-done");
  const Session s = game.Play(AnswerAgeGate() + MenuToMagazine() + Tap(paths::Thumb(1)) + "DUMP\n" + Tap(paths::kSave) + Wait(1.5) +
                              "DUMP\n" + GoPastAd(paths::kDone) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 3u);

  const Dump& editing = s.dumps[0];
  EXPECT_TRUE(editing.Active(paths::kSave));
  EXPECT_FALSE(editing.Active(paths::kDone));
  EXPECT_FALSE(editing.Active(paths::kKeep));
  EXPECT_EQ(editing.Saves(), std::nullopt);

  // Saved, and still on the cover: Done and Keep take the save button's place, so it saves once.
  const Dump& saved = s.dumps[1];
  EXPECT_EQ(saved.Scene(), "Magazine");
  EXPECT_FALSE(saved.BannerBlocked()) << "no scene change started";
  EXPECT_FALSE(saved.Active(paths::kSave));
  EXPECT_TRUE(saved.Active(paths::kDone));
  EXPECT_TRUE(saved.Active(paths::kKeep));
  ASSERT_TRUE(saved.Saves());
  EXPECT_EQ(nlohmann::json::parse(*saved.Saves())["Poze"].size(), 1u);

  const Dump& menu = s.dumps[2];
  EXPECT_EQ(menu.Scene(), "Menu");
  EXPECT_EQ(menu.Saves(), saved.Saves()) << "Done saves nothing more";
}

TEST(CoverToAlbumTest, SaveIsOfferedOnlyForACoverWithAPhotoAndAgainAfterAChange) {
  Game game("save-needs-a-photo");
  const Session s =
      game.Play(AnswerAgeGate() + MenuToMagazine() + Tap(paths::kOverlay[0]) + Tap(paths::kSave) + "DUMP\n" + Tap(paths::Thumb(1)) +
                "DUMP\n" + Tap(paths::kSave) + "DUMP\n" + Tap(paths::kOverlay[1]) + "DUMP\n" + Tap(paths::kSave) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 5u);

  const Dump& blank = s.dumps[0];
  EXPECT_FALSE(blank.Pressable(paths::kSave)) << "no photo on the cover: Save is greyed";
  EXPECT_TRUE(s.Printed("tap ignored: " + paths::kSave + " (not interactable)"));
  EXPECT_EQ(blank.Saves(), std::nullopt) << "nothing saved before a photo";

  EXPECT_TRUE(s.dumps[1].Pressable(paths::kSave));
  const std::optional<std::string> once = s.dumps[2].Saves();
  ASSERT_TRUE(once);
  EXPECT_EQ(nlohmann::json::parse(*once)["Poze"].size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(*once)["Poze"][0]["Vec"][16], 1) << "the frame chosen before the photo stays";
  EXPECT_TRUE(s.dumps[2].Active(paths::kDone));

  // A title after the save: Save comes back in Done's place, and the decorated cover reaches the album.
  const Dump& changed = s.dumps[3];
  EXPECT_TRUE(changed.Active(paths::kSave));
  EXPECT_TRUE(changed.Pressable(paths::kSave));
  EXPECT_FALSE(changed.Active(paths::kDone));
  EXPECT_FALSE(changed.Active(paths::kKeep));
  const std::optional<std::string> twice = s.dumps[4].Saves();
  ASSERT_TRUE(twice);
  const auto covers = nlohmann::json::parse(*twice)["Poze"];
  ASSERT_EQ(covers.size(), 2u);
  EXPECT_EQ(covers[0]["Vec"][17], 0);
  EXPECT_EQ(covers[1]["Vec"][17], 1) << "the cover as it was decorated after the first save";
  EXPECT_TRUE(s.dumps[4].Active(paths::kDone));
}

TEST(CoverToAlbumTest, TwelveSavesKeepTheNewestElevenCovers) {
  Game game("cap");
  CoverPlayer player;
  std::string script = AnswerAgeGate();
  // Each cover is told apart by its frame and title; the girl is dressed once, on the first round.
  for (int k = 1; k <= 12; ++k) {
    CoverPlan plan;
    if (k == 1) plan.items = {{2, 3}, {1, 4}};
    plan.overlays = {k % 9, 1 + k / 9, 0, 0};
    script += player.MakeCover(plan);
    if (k >= 10) script += "DUMP\n";
  }
  const Session s = game.Play(script + Tap(paths::kAlbum) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  const std::vector<std::vector<int>>& saved = player.Saved();
  ASSERT_EQ(saved.size(), 12u);

  using Covers = std::vector<std::vector<int>>;
  EXPECT_EQ(s.dumps[0].Saves(), SaveFile::Text(Covers(saved.begin(), saved.begin() + 10)));
  EXPECT_EQ(s.dumps[1].Saves(), SaveFile::Text(Covers(saved.begin(), saved.begin() + 11))) << "eleven fit";
  EXPECT_EQ(s.dumps[2].Saves(), SaveFile::Text(Covers(saved.begin() + 1, saved.end()))) << "the oldest gone";
  // The album opens on the oldest cover kept: the second one saved.
  ExpectAlbumShows(s.dumps[3], saved[1]);
  EXPECT_TRUE(s.dumps[3].Active(paths::kAlbumNext));
}

}  // namespace
}  // namespace e2e
