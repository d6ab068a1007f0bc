// A save file the game cannot read: the album will not open on it and leaves it as it is; the next
// save keeps the damaged copy aside as "Saves.json.damaged" and starts a new file with the new cover.
#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;
using testing_support::SaveFile;

struct Damage {
  const char* name;
  std::string bytes;
};

void PrintTo(const Damage& row, std::ostream* os) { *os << row.name; }

class DamagedSaveTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSaveTest, TheAlbumCannotOpenAndTheFileIsKept) {
  Game game(std::string("damaged-album-") + GetParam().name);
  game.WriteDataFile("Saves.json", GetParam().bytes);
  const Session s = game.Play(AnswerAgeGate() + "DUMP\n" + Tap(paths::kAlbum) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();

  EXPECT_FALSE(s.dumps[0].Pressable(paths::kAlbum));
  EXPECT_TRUE(s.Printed("tap ignored: " + paths::kAlbum + " (not interactable)"));
  EXPECT_FALSE(s.dumps[1].Active(paths::kAlbumView));
  EXPECT_EQ(game.ReadDataFile("Saves.json"), GetParam().bytes) << "nothing lost";
  EXPECT_FALSE(game.HasDataFile("Saves.json.damaged")) << "reading alone moves nothing";
}

TEST_P(DamagedSaveTest, ASaveKeepsTheDamagedCopyAsideAndStartsANewFile) {
  Game game(std::string("damaged-save-") + GetParam().name);
  game.WriteDataFile("Saves.json", GetParam().bytes);
  CoverPlayer player;
  CoverPlan first, second;
  second.overlays = {2, 0, 0, 0};
  const std::string firstSave = player.MakeCover(first);
  const Session s = game.Play(AnswerAgeGate() + firstSave + AdsReady() + "DUMP\n" + Tap(paths::kAlbum) + "DUMP\n" +
                              Tap(paths::kAlbumClose) + Cooldown() + player.MakeCover(second) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(player.Saved().size(), 2u);

  const Dump& saved = s.dumps[0];
  EXPECT_EQ(saved.Saves(), SaveFile::Text({player.Saved()[0]})) << "the new file holds the one new cover";
  EXPECT_TRUE(saved.HasDataFile("Saves.json.damaged"));
  EXPECT_TRUE(saved.Pressable(paths::kAlbum));
  ExpectAlbumShows(s.dumps[1], player.Saved()[0]);

  // A later save adds to the new file; the damaged copy stays as it was, and only one is kept.
  EXPECT_EQ(s.dumps[2].Saves(), SaveFile::Text(player.Saved()));
  EXPECT_EQ(game.ReadDataFile("Saves.json.damaged"), GetParam().bytes);
  EXPECT_FALSE(game.HasDataFile("Saves.json.damaged.1"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest,
                         testing::Values(Damage{"CutShort", "{\"Poze\":[{\"Vec\":[1,2,3"},
                                         Damage{"NotJson", std::string("\x01\x02 not a save \xff\xfe", 16)},
                                         Damage{"WrongValues", "{\"Poze\":[{\"Vec\":[\"red\",2,3]}]}"}),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
