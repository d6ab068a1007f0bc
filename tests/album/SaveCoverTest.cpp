// The cover editor's Save button: a save that lands hides Save and shows what follows it; one the disk
// refuses shows the failure sign, keeps Save for another try, and that try saves the cover once. Where
// the folder is kept after the frame (the browser), "saved" waits for the keeping, and a refusal there
// is a failed save like any other.
#include <gtest/gtest.h>

#include "AlbumFixture.h"
#include "album/SaveCover.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "wardrobe/CharacterInit.h"

namespace album {
namespace {

class SaveCoverTest : public testing::AlbumFixture {
 protected:
  void SetUp() override {
    AlbumFixture::SetUp();
    store = Root("Store")->AddComponent<SerilizeElements>();
    save = Root("Save")->AddComponent<SaveCover>();
    done = Root("Done");
    keep = Root("Keep");
    sign = Root("Sign");
    for (platform::GameObject* o : {done, keep, sign}) o->SetActive(false);
    save->store = store;
    save->afterSave = {done, keep};
    save->failedSign = sign;
    Go();
    wardrobe::CharacterInit::Current().IDR[1] = 7;
  }
  // What the player sees: Save, Done, Keep, the sign.
  std::string Shown() const {
    std::string shown;
    for (platform::GameObject* o : {save->Object(), done, keep, sign}) shown += o->ActiveSelf() ? "1" : "0";
    return shown;
  }

  SerilizeElements* store = nullptr;
  SaveCover* save = nullptr;
  platform::GameObject *done = nullptr, *keep = nullptr, *sign = nullptr;
};

TEST_F(SaveCoverTest, ARefusedSaveShowsTheSignAndTheNextTrySavesTheCoverOnce) {
  platform::DataFolder::SetFaultHook([](platform::DataFolder::WriteStep s) { return s != platform::DataFolder::WriteStep::WriteTemp; });
  for (int attempt = 0; attempt < 2; ++attempt) {
    save->Save();
    EXPECT_EQ(Shown(), "1001") << "Save stays, with the sign beside it";
    EXPECT_EQ(DataFile(), std::nullopt);
    EXPECT_EQ(store->Seriz.Poze.size(), 1u) << "the cover is held, once";
  }

  platform::DataFolder::SetFaultHook(nullptr);
  save->Save();

  EXPECT_EQ(Shown(), "0110");
  EXPECT_EQ(DataFile(), SaveFile::Text({SaveFile::MakeCover({{1, 7}})}));
}

TEST_F(SaveCoverTest, WhereTheFolderIsKeptLaterSavedWaitsForItAndARefusalIsAFailedSave) {
  platform::DataFolder::SetKeptLater(true);
  auto* button = save->Object()->AddComponent<platform::Button>();

  save->Save();
  Frame();
  EXPECT_EQ(Shown(), "1000") << "written, not kept yet: neither saved nor failed";
  EXPECT_FALSE(button->interactable) << "no second save while one is on its way";

  platform::DataFolder::ReportKept(platform::DataFolder::Changes(), false);  // the browser refused it
  Frame();
  EXPECT_EQ(Shown(), "1001");
  EXPECT_TRUE(button->interactable);

  save->Save();  // the player tries again
  platform::DataFolder::ReportKept(platform::DataFolder::Changes(), true);
  Frame();
  EXPECT_EQ(Shown(), "0110");
  EXPECT_EQ(DataFile(), SaveFile::Text({SaveFile::MakeCover({{1, 7}})})) << "the retry stores the cover once";
}

TEST_F(SaveCoverTest, TheSignGoesWithTheButton) {
  platform::DataFolder::SetFaultHook([](platform::DataFolder::WriteStep) { return false; });
  save->Save();
  ASSERT_TRUE(sign->ActiveSelf());

  save->Object()->SetActive(false);  // the screen goes

  EXPECT_FALSE(sign->ActiveSelf());
}

}  // namespace
}  // namespace album
