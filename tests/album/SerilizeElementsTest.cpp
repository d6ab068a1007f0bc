/*
 * Tests the store that keeps finished covers in Saves.json, as a list called Poze with 21 numbers
 * per cover. An add takes the current character's IDR record and appends it to the covers in the
 * file, or to the list held in Seriz when the file gives none. LoadData reads the file back, and
 * DeleteElement removes one cover by its position. A write that fails leaves the previous file as
 * it was, and before an add replaces a damaged or over-long file, that file is kept under another
 * name.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "AlbumFixture.h"
#include "album/SerilizeElements.h"
#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "wardrobe/CharacterInit.h"

namespace album {
namespace {

using wardrobe::CharacterInit;

class SerilizeElementsTest : public testing::AlbumFixture {
 protected:
  // Created on first use and then shared by the whole test, so its held list carries over from one
  // add to the next. A test that needs an empty held list adds a component of its own.
  SerilizeElements* Store() {
    if (!store) {
      store = Root("Store")->AddComponent<SerilizeElements>();
      Go();
    }
    return store;
  }
  // Only the first values.size() entries change. std::copy does not check the target, so the
  // vector must not be longer than the record.
  void SetCoverRecord(const std::vector<int>& values) {
    auto& record = CharacterInit::Current().IDR;
    std::copy(values.begin(), values.end(), record.begin());
  }
  // The covers in the file, by the value naming each (value 1); empty when it does not read.
  std::vector<int> Names() const {
    std::vector<int> names;
    if (auto list = SerilizeElements::LoadData())
      for (const Serilizer2& cover : list->Poze) names.push_back(cover.Vec[1]);
    return names;
  }

  SerilizeElements* store = nullptr;
};

TEST_F(SerilizeElementsTest, AddKeepsAtMostElevenCoversDroppingOnlyTheOldest) {
  // The cap of eleven counts the new cover, so before + 1 - 11 of the oldest go. From 15 covers
  // that is 5, and the first one kept is 105; from 50 it is 40, which leaves 140 in front.
  struct Case {
    int before;
    int after;
    int firstKept;
  };
  // A file over the cap (never written by this game) is trimmed to the cap as well; the whole file is
  // kept aside first (below).
  for (const Case c : {Case{0, 1, 7}, Case{1, 2, 100}, Case{10, 11, 100}, Case{11, 11, 101}, Case{15, 11, 105}, Case{50, 11, 140}}) {
    SCOPED_TRACE("covers before: " + std::to_string(c.before));
    // Without a file, an add builds on the list the store holds, and that is empty only in the
    // first round. The case with 0 covers therefore has to stay first.
    if (c.before > 0) PutDataFile(SaveFile::Text(NumberedCovers(c.before)));
    else platform::DataFolder::Delete("Saves.json");
    SetCoverRecord(SaveFile::MakeCover({{1, 7}}));

    Store()->SaveDataAddElement();

    const std::vector<int> names = Names();
    ASSERT_EQ(static_cast<int>(names.size()), c.after);
    EXPECT_EQ(names.front(), c.firstKept);
    EXPECT_EQ(names.back(), 7);
  }
}

TEST_F(SerilizeElementsTest, AFileOverTheCapIsKeptAsideWholeBeforeAnAddTrimsIt) {
  const std::string fifty = SaveFile::Text(NumberedCovers(50));
  PutDataFile(fifty);
  ASSERT_EQ(Names().size(), 50u) << "the album shows every cover the file holds";
  SetCoverRecord(SaveFile::MakeCover({{1, 7}}));

  ASSERT_TRUE(Store()->SaveDataAddElement());

  EXPECT_EQ(Names().size(), SerilizeElements::kMaxCovers);
  EXPECT_EQ(DataFile("Saves.json.over-cap"), fifty) << "the forty covers past the cap are not lost";
  EXPECT_EQ(platform::Debug::Lines().size(), 1u);
  EXPECT_NE(platform::Debug::Lines()[0].find("over the cap"), std::string::npos) << platform::Debug::Lines()[0];

  // Within the cap, an add keeps nothing aside.
  SetCoverRecord(SaveFile::MakeCover({{1, 8}}));
  // The file is at eleven now, so this add drops the oldest cover as usual. Eleven is not over the
  // cap, so no second copy is set aside.
  ASSERT_TRUE(Store()->SaveDataAddElement());
  EXPECT_EQ(platform::DataFolder::List(), (std::vector<std::string>{"Saves.json", "Saves.json.over-cap"}));
}

TEST_F(SerilizeElementsTest, FileIsOneCompactLineAndTheRecordTakesTheCharacterIndex) {
  CharacterInit::CC = 1;
  // The last number goes in as 0 and comes out as 1, the value of CC: the add writes the character
  // index into the record as well as the file.
  SetCoverRecord({1, 2, 0, 3, 1, 0, 0, 0, 2, 0, 0, 1, 3, 2, 1, 4, 5, 0, 2, 7, 0});

  Store()->SaveDataAddElement();

  EXPECT_EQ(DataFile(), "{\"Poze\":[{\"Vec\":[1,2,0,3,1,0,0,0,2,0,0,1,3,2,1,4,5,0,2,7,1]}]}");
  EXPECT_EQ(CharacterInit::Personaje.Caracter[1].IDR[20], 1);
  EXPECT_EQ(Store()->Seriz.Poze.size(), 1u);
  // The listing also shows that no temporary file is left after a good write.
  EXPECT_EQ(platform::DataFolder::List(), std::vector<std::string>{"Saves.json"});
}

TEST_F(SerilizeElementsTest, SavedCoverIsACopyThatLaterChangesNeverReach) {
  SetCoverRecord(SaveFile::MakeCover({{1, 1}, {16, 3}}));
  Store()->SaveDataAddElement();
  // The file goes away, so the next add has only the held list to build on.
  platform::DataFolder::Delete("Saves.json");
  SetCoverRecord(SaveFile::MakeCover({{1, 2}, {16, 8}}));
  Store()->SaveDataAddElement();

  // The first cover can only come from the held list. If that list shared its numbers with the
  // record, the first cover would show 2 and 8 here instead of 1 and 3.
  EXPECT_EQ(DataFile(), SaveFile::Text({SaveFile::MakeCover({{1, 1}, {16, 3}}), SaveFile::MakeCover({{1, 2}, {16, 8}})}));
}

TEST_F(SerilizeElementsTest, AddOverADamagedFileKeepsItAsideAndStartsFromTheHeldList) {
  SetCoverRecord(SaveFile::MakeCover({{1, 1}}));
  Store()->SaveDataAddElement();  // the store now holds one cover
  // Each text fails for its own reason: cut short, an array at the top, Poze not a list, a
  // fraction, a number too large for 32 bits (4294967296 is 2 to the power 32), only a blank, and
  // Poze given twice.
  const std::vector<std::string> damaged = {"{\"Poze\":[{\"Vec\":[1,2",
                                            "[1,2,3]",
                                            "{\"Poze\":5}",
                                            "{\"Poze\":[{\"Vec\":[1.5]}]}",
                                            "{\"Poze\":[{\"Vec\":[4294967296]}]}",
                                            " ",
                                            "{\"Poze\":[{\"Vec\":[1]}],\"Poze\":[]}"};
  std::vector<std::string> kept;
  for (std::size_t k = 0; k < damaged.size(); ++k) {
    SCOPED_TRACE(damaged[k]);
    PutDataFile(damaged[k]);
    platform::Debug::Clear();
    SetCoverRecord(SaveFile::MakeCover({{1, 2}}));

    Store()->SaveDataAddElement();

    // The first copy has no number and the later ones do: .damaged, then .damaged.1 up to
    // .damaged.6.
    kept.push_back(k == 0 ? "Saves.json.damaged" : "Saves.json.damaged." + std::to_string(k));
    EXPECT_EQ(DataFile(kept.back()), damaged[k]);
    EXPECT_EQ(platform::Debug::Lines().size(), 1u);
    // One cover was stored before the loop and each round adds one to the held list, so round 0
    // ends with 2 covers and round 6 with 8, still below the cap.
    EXPECT_EQ(Names().size(), k + 2);
  }
  // Every damaged file is still there, none overwritten by a later one.
  for (std::size_t k = 0; k < damaged.size(); ++k) EXPECT_EQ(DataFile(kept[k]), damaged[k]);
}

TEST_F(SerilizeElementsTest, EmptyOrMissingFileReadsAsNoListAndAnAddWritesOneCover) {
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "empty file" : "no file");
    if (present) PutDataFile("");
    else platform::DataFolder::Delete("Saves.json");
    EXPECT_EQ(SerilizeElements::LoadData(), std::nullopt);

    // A new component holds no covers, so exactly one is written in each round. The empty file
    // does not count as damaged either, since the listing below shows no copy set aside.
    SerilizeElements* fresh = Root("Fresh")->AddComponent<SerilizeElements>();
    SetCoverRecord(SaveFile::MakeCover({{1, 4}}));
    fresh->SaveDataAddElement();

    EXPECT_EQ(Names(), std::vector<int>{4});
    EXPECT_EQ(platform::DataFolder::List(), std::vector<std::string>{"Saves.json"});
  }
}

TEST_F(SerilizeElementsTest, ReaderIsLenientAboutShapeAndKeepsEveryCoverInPlace) {
  std::string longVec = "0";
  // Builds 25 numbers, 0 to 24. The reader keeps the first 21, so the last one left is 20.
  for (int i = 1; i < 25; ++i) longVec += "," + std::to_string(i);
  // Unknown keys are skipped, a short Vec is filled with zeros, and a cover without a Vec becomes
  // all zeros. It is not dropped, because covers are deleted by position and the positions must
  // match the file.
  PutDataFile("{\"Version\":2,\"Poze\":[{\"Vec\":[3,4],\"Tag\":\"x\"},{},{\"Vec\":[" + longVec + "]}]}");

  const std::optional<Serilizer> list = SerilizeElements::LoadData();

  ASSERT_TRUE(list);
  ASSERT_EQ(list->Poze.size(), 3u);
  EXPECT_EQ(list->Poze[0].Vec, SaveFile::MakeCover({{0, 3}, {1, 4}}));
  EXPECT_EQ(list->Poze[1].Vec, SaveFile::MakeCover({}));
  ASSERT_EQ(list->Poze[2].Vec.size(), 21u);
  EXPECT_EQ(list->Poze[2].Vec[20], 20);

  // An object without Poze counts as a list with no covers, which is different from having no list
  // at all.
  PutDataFile("{}");
  ASSERT_TRUE(SerilizeElements::LoadData());
  EXPECT_TRUE(SerilizeElements::LoadData()->Poze.empty());
  // A Vec of the wrong type is not forgiven: the whole file then gives no list.
  PutDataFile("{\"Poze\":[{\"Vec\":\"none\"}]}");
  EXPECT_EQ(SerilizeElements::LoadData(), std::nullopt);
}

TEST_F(SerilizeElementsTest, DeleteRemovesOnePositionAndTheLaterCoversMoveDown) {
  PutDataFile(SaveFile::Text(NumberedCovers(3)));
  SerilizeElements::DeleteElement(0);
  EXPECT_EQ(Names(), (std::vector<int>{101, 102}));
  // Position 1 is now the cover named 102, because 101 moved down to position 0 after the first
  // delete.
  SerilizeElements::DeleteElement(1);
  EXPECT_EQ(Names(), std::vector<int>{101});
  SerilizeElements::DeleteElement(0);
  // The store leaves a file with an empty list; removing the file after the last cover is up to
  // the album.
  EXPECT_EQ(DataFile(), "{\"Poze\":[]}");
}

TEST_F(SerilizeElementsTest, DeleteThatCannotBeDoneRaisesAndLeavesTheFileAsItWas) {
  // The last case reads as a list without covers, so even position 0 is out of range there.
  struct Case {
    const char* what;
    std::optional<std::string> file;
    int id;
  };
  const std::string three = SaveFile::Text(NumberedCovers(3));
  for (const Case& c : {Case{"missing file", std::nullopt, 0}, Case{"empty file", "", 0}, Case{"damaged file", "{\"Poze\":[", 0},
                        Case{"position after the last", three, 3}, Case{"negative position", three, -1}, Case{"no covers", "{}", 0}}) {
    SCOPED_TRACE(c.what);
    platform::DataFolder::Delete("Saves.json");
    if (c.file) PutDataFile(*c.file);

    EXPECT_THROW(SerilizeElements::DeleteElement(c.id), std::runtime_error);

    // For the missing file both sides are empty, which proves that the failed delete did not
    // create one.
    EXPECT_EQ(DataFile(), c.file);
    // Unlike an add, a refused delete does not set a damaged file aside: the folder still holds
    // just the one file.
    EXPECT_EQ(platform::DataFolder::List().size(), c.file ? 1u : 0u);
  }
}

// Fails one step of every atomic write while it is set.
struct FailingStep {
  // The hook is asked about each step and makes it fail by returning false. It captures the step
  // by value, because it is called long after the constructor has ended.
  explicit FailingStep(platform::DataFolder::WriteStep step) {
    platform::DataFolder::SetFaultHook([step](platform::DataFolder::WriteStep now) { return now != step; });
  }
  // The hook is shared by all writes, so it is cleared here even when a failed ASSERT leaves the
  // test early. Otherwise it would break the writes of later tests.
  ~FailingStep() { platform::DataFolder::SetFaultHook(nullptr); }
};

TEST_F(SerilizeElementsTest, InterruptedWriteLeavesEitherAllOldOrAllNewCovers) {
  using Step = platform::DataFolder::WriteStep;
  // Eleven covers are the cap, so the failing add would both drop the oldest and append a new one.
  // An unchanged file shows that neither half reached the disk.
  const std::string old = SaveFile::Text(NumberedCovers(11));
  for (const Step step : {Step::CreateTemp, Step::WriteTemp, Step::SyncTemp, Step::Rename}) {
    SCOPED_TRACE("failing step " + std::to_string(static_cast<int>(step)));
    {
      PutDataFile(old);
      // Set once the old file is in place and cleared at the closing brace, so that the retry
      // below runs without it.
      FailingStep fault(step);
      SetCoverRecord(SaveFile::MakeCover({{1, 7}}));
      Store()->SaveDataAddElement();
      EXPECT_EQ(DataFile(), old);

      // The operations report failure differently: DeleteElement raises, while SaveData returns
      // false.
      EXPECT_THROW(SerilizeElements::DeleteElement(4), std::runtime_error);
      EXPECT_EQ(DataFile(), old);

      EXPECT_FALSE(Store()->SaveData(Serilizer{}));
      EXPECT_EQ(DataFile(), old);
      EXPECT_EQ(platform::DataFolder::List(), std::vector<std::string>{"Saves.json"});
    }
    // Once the disk behaves again the same add lands whole.
    Store()->SaveDataAddElement();
    const std::vector<int> names = Names();
    ASSERT_EQ(names.size(), 11u);
    // Exactly one cover was dropped, so the failed attempt did not add its cover a second time;
    // with two new covers the list would start at 102.
    EXPECT_EQ(names.front(), 101);
    EXPECT_EQ(names.back(), 7);
  }
}

}  // namespace
}  // namespace album
