/*
 * Tests the photo-shoot screen, where each shot copies the live look in row 0 of the IDP grid into
 * one of the photo rows 1 to 3. Value 0 of a photo row marks its slot: 0 is free, 1 a photo and 2
 * a mirrored photo. The frame, placeholder and delete mark of a slot follow that value; the
 * shutter is lit while a slot is free, and the next button once all three are taken. CurrentPhoto
 * and RPozition are static, so they outlive the screen: opening sets the first back to 1 and
 * applies the second to the girl.
 */
#include <gtest/gtest.h>

#include "AlbumFixture.h"
#include "album/PhotosLoad.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Animator.h"
#include "shell/SoundManager.h"
#include "wardrobe/CharacterInit.h"

namespace album {
namespace {

using wardrobe::CharacterInit;

class PhotosLoadTest : public testing::AlbumFixture {
 protected:
  // The photo-shoot screen as its scene opens it: frames hidden, placeholders shown.
  void Build() {
    music = Root("Music")->AddComponent<platform::AudioSource>();
    shell::SoundManager::musicSource = music;
    platform::GameObject* shutter = Root("Shutter");
    shutter->AddComponent<platform::Image>();
    photos = shutter->AddComponent<PhotosLoad>();
    for (int k = 1; k <= 3; ++k) {
      const std::string n = std::to_string(k);
      LoadPodium* frame = Podium(nullptr, "Frame" + n, true);
      frame->Object()->SetActive(false);
      // The three lists are filled together, so the same index, slot - 1, finds the frame,
      // placeholder and delete mark of one slot.
      photos->Contents.push_back(frame->Object());
      photos->Numbers.push_back(Root("Number" + n));
      photos->Xuri.push_back(Root("X" + n));
    }
    photos->Personaj = DressedCharacter(nullptr, "Personaj");
    photos->NextBut = ImageObject(nullptr, "Next")->Object();
    photos->CameraFlash = Root("Flash", false);
    photos->CameraFlash->AddComponent<platform::Animator>();
    Go();
    Frame();  // Start
  }
  auto& Grid() { return CharacterInit::Current().IDP; }
  // Shutter and next button count as lit by the enabled flag of their image, not by whether their
  // object is active.
  bool ShutterOn() const { return ImageOf(photos->Object())->Enabled(); }
  bool NextOn() const { return ImageOf(photos->NextBut)->Enabled(); }
  platform::GameObject* FrameCharacter(int slot) const { return photos->Contents[static_cast<std::size_t>(slot - 1)]->Child(4); }
  // Frame shown, placeholder hidden and delete mark shown, or the other way round.
  void ExpectSlot(int slot, bool taken) const {
    const auto k = static_cast<std::size_t>(slot - 1);
    EXPECT_EQ(photos->Contents[k]->ActiveSelf(), taken) << "frame " << slot;
    EXPECT_EQ(photos->Numbers[k]->ActiveSelf(), !taken) << "placeholder " << slot;
    EXPECT_EQ(photos->Xuri[k]->ActiveSelf(), taken) << "delete mark " << slot;
  }

  platform::AudioSource* music = nullptr;
  PhotosLoad* photos = nullptr;
};

TEST_F(PhotosLoadTest, OpeningPlaysThePodiumSongAndStartsWithThreeFreeSlots) {
  // Slot 2 is marked as taken and CurrentPhoto is left at 3, as an earlier visit might leave them,
  // so the test can tell a reset from a default.
  Grid()[2] = {1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  PhotosLoad::CurrentPhoto = 3;
  Build();

  ASSERT_TRUE(music->clip);
  EXPECT_EQ(music->clip->path, "Sounds/melodie-podium");
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(PhotosLoad::CurrentPhoto, 1);
  EXPECT_FALSE(NextOn());
  EXPECT_TRUE(ShutterOn());
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(Grid()[static_cast<std::size_t>(slot)][0], 0);
    ExpectSlot(slot, false);
  }
  EXPECT_EQ(Grid()[2][1], 5);  // only the slot marks are cleared
}

TEST_F(PhotosLoadTest, ThreeShotsFillTheSlotsInOrderAndLightTheNextButton) {
  Grid()[0] = {0, 2, 0, 1, 3, 0, 0, 0, 4, 0, 0, 0, 1, 2, 3, 4};
  Build();
  for (int shot = 1; shot <= 3; ++shot) {
    EXPECT_TRUE(ShutterOn());
    EXPECT_FALSE(NextOn());
    photos->AddPhoto(false);
    // A photo equals the live row except for value 0, which is 0 in the live row and takes the
    // facing in the photo.
    auto expected = Grid()[0];
    expected[0] = 1;
    EXPECT_EQ(Grid()[static_cast<std::size_t>(shot)], expected);
    ExpectSlot(shot, true);
    // CurrentPhoto runs 2, 3 and then 1, since after the third shot there is no free slot to name.
    EXPECT_EQ(PhotosLoad::CurrentPhoto, shot == 3 ? 1 : shot + 1);
  }
  EXPECT_FALSE(ShutterOn());
  EXPECT_TRUE(NextOn());
  // The frame shows the photo's clothes and decor.
  EXPECT_EQ(SpriteOf(ChildImage(FrameCharacter(2), 9)), "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/E-coafura2");
  EXPECT_EQ(SpriteOf(ChildImage(photos->Contents[1], 3)), "Sprites/decorat/confetti/confetti4");

  // With no slot free a shot goes over the slot CurrentPhoto names.
  Grid()[0][1] = 6;
  photos->AddPhoto(false);
  EXPECT_EQ(Grid()[1][1], 6);
  EXPECT_EQ(Grid()[2][1], 2);
  EXPECT_EQ(PhotosLoad::CurrentPhoto, 2);
}

TEST_F(PhotosLoadTest, DeletedPhotoFreesItsSlotForTheNextShot) {
  Build();
  for (int shot = 0; shot < 3; ++shot) photos->AddPhoto(false);

  photos->DeleteElement(2);

  ExpectSlot(2, false);
  // Deleting zeroes the whole row, whereas opening the screen clears only its mark.
  EXPECT_EQ(Grid()[2], (std::array<std::int32_t, 16>{}));
  EXPECT_TRUE(ShutterOn());
  EXPECT_FALSE(NextOn());
  EXPECT_EQ(PhotosLoad::CurrentPhoto, 1);

  // CurrentPhoto is 1, but slots 1 and 3 are taken. The shot must go to slot 2, because a free
  // slot comes before the one CurrentPhoto names.
  photos->AddPhoto(false);
  ExpectSlot(2, true);
  EXPECT_EQ(Grid()[2][0], 1);
  EXPECT_FALSE(ShutterOn());
  EXPECT_TRUE(NextOn());

  // Slots run from 1 to 3, so 0 and 4 are ignored and the slots next to them keep their photos.
  photos->DeleteElement(0);
  photos->DeleteElement(4);
  ExpectSlot(1, true);
  ExpectSlot(3, true);
}

TEST_F(PhotosLoadTest, MirroredShotKeepsItsFacingWhenTheGirlTurnsBack) {
  Build();
  photos->ChangeOrientation();
  EXPECT_EQ(photos->Personaj->LocalScale().x, -1.0f);
  photos->AddPhoto(false);
  photos->ChangeOrientation();
  photos->AddPhoto(false);

  // RPozition uses the same numbers as the slot mark, 1 for normal and 2 for mirrored. Photo 1 was
  // taken while it was 2 and must keep that after the girl turns back.
  EXPECT_EQ(PhotosLoad::RPozition, 1);
  EXPECT_EQ(photos->Personaj->LocalScale().x, 1.0f);
  EXPECT_EQ(Grid()[1][0], 2);
  EXPECT_EQ(FrameCharacter(1)->LocalScale().x, -1.0f);
  EXPECT_EQ(Grid()[2][0], 1);
  EXPECT_EQ(FrameCharacter(2)->LocalScale().x, 1.0f);
}

TEST_F(PhotosLoadTest, NewVisitRestoresAKeptMirroringAndForgetsThePhotos) {
  // Set before Build(), because the girl is turned while the screen opens.
  PhotosLoad::RPozition = 2;
  for (int slot = 1; slot <= 3; ++slot) Grid()[static_cast<std::size_t>(slot)][0] = 1;
  Build();

  EXPECT_EQ(photos->Personaj->LocalScale().x, -1.0f);
  // Mirroring changes the x scale only; the height must stay as it is.
  EXPECT_EQ(photos->Personaj->LocalScale().y, 1.0f);
  for (int slot = 1; slot <= 3; ++slot) ExpectSlot(slot, false);
  photos->AddPhoto(false);
  // The mirroring kept from before also reaches the new photo, not just the girl on screen.
  EXPECT_EQ(Grid()[1][0], 2);
  ExpectSlot(1, true);
}

TEST_F(PhotosLoadTest, OnlyAFlashShotShowsTheFlash) {
  Build();
  photos->AddPhoto(false);
  EXPECT_FALSE(photos->CameraFlash->ActiveSelf());
  EXPECT_EQ(photos->CameraFlash->GetComponent<platform::Animator>()->CurrentState(), "");

  photos->AddPhoto(true);
  EXPECT_TRUE(photos->CameraFlash->ActiveSelf());
  EXPECT_EQ(photos->CameraFlash->GetComponent<platform::Animator>()->CurrentState(), "Flash");
}

}  // namespace
}  // namespace album
