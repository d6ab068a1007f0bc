/*
 * Exercises the girls' screen: paging with the arrows, choosing tone and hair colour, and
 * undressing. CharacterSelect changes the shared current index or the current girl's record, then
 * redraws the layers, so the tests check both the stored data and the sprites. Looks belong to the
 * girl, not to the screen, and must survive paging away and back.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "wardrobe/CharacterSelect.h"
#include "wardrobe/WardrobeFixture.h"

namespace wardrobe {
namespace {

using namespace test_support;

class CharacterSelectTest : public WardrobeFixture {
 protected:
  void SetUp() override {
    WardrobeFixture::SetUp();
    girl = DressedCharacter();
    select = girl->AddComponent<CharacterSelect>();
    // Attached before Go(), so the first label is already drawn when the tests begin.
    select->Name = Root("Name")->AddComponent<platform::Image>();
    Go();
    Frame();
  }

  std::string Label() const { return SpriteOf(select->Name); }

  platform::GameObject* girl = nullptr;
  CharacterSelect* select = nullptr;
};

TEST_F(CharacterSelectTest, ArrowsPageThroughTheFiveGirlsAndWrap) {
  EXPECT_EQ(Label(), "Sprites/butoane&co/AmeliaLS");
  // Starting from girl 0, the fifth step wraps from 4 to 0.
  const std::vector<std::pair<int, std::string>> forward = {{1, "Elle"}, {2, "Lydia"}, {3, "Mia"}, {4, "Violet"}, {0, "Amelia"}};
  for (const auto& [cc, name] : forward) {
    select->NextCharacter();
    EXPECT_EQ(CharacterInit::CC, cc);
    EXPECT_EQ(Label(), "Sprites/butoane&co/" + name + "LS");
    EXPECT_EQ(SpriteOf(girl, kBody), kDressup + "pers" + std::to_string(cc + 1));
  }
  select->PrevCharacter();
  EXPECT_EQ(CharacterInit::CC, 4);
  EXPECT_EQ(Label(), "Sprites/butoane&co/VioletLS");
  EXPECT_EQ(SpriteOf(girl, kHand), kDressup + "pers5_mana");
  select->PrevCharacter();
  EXPECT_EQ(CharacterInit::CC, 3);
}

TEST_F(CharacterSelectTest, EachGirlKeepsHerOwnLook) {
  // Written straight into girl 2's record; it shows only once paging reaches her.
  Look(2)[2] = 3;
  select->NextCharacter();
  select->NextCharacter();
  EXPECT_EQ(SpriteOf(girl, kLowerBody), kDressup + "rochii/E-rochie3");
  select->NextCharacter();
  EXPECT_FALSE(IsOn(girl, kLowerBody));
  select->PrevCharacter();
  EXPECT_TRUE(IsOn(girl, kLowerBody));
  EXPECT_EQ(SpriteOf(girl, kLowerBody), kDressup + "rochii/E-rochie3");
}

TEST_F(CharacterSelectTest, EachGirlKeepsHerToneAndColourAndBadSwatchesAreRefused) {
  // Swatches count from 1 and are stored from 0: swatch 6 is stored as 5. File names differ, as
  // tone 5 is "-skin6" but hair colour 3 is "-hair3".
  select->ChangeSkinTone(6);
  select->ChangeHairColour(4);
  EXPECT_EQ(SpriteOf(girl, kBody), kDressup + "pers1-skin6");
  EXPECT_EQ(SpriteOf(girl, kHair), kDressup + "coafuri/pers1-coafura0-hair3");
  select->NextCharacter();
  EXPECT_EQ(SpriteOf(girl, kBody), kDressup + "pers2") << "Elle keeps her own";
  select->PrevCharacter();
  EXPECT_EQ(SpriteOf(girl, kBody), kDressup + "pers1-skin6");

  // One below, one above and a negative; the stored values must stay those of the good taps.
  for (int bad : {0, 7, -1}) {
    select->ChangeSkinTone(bad);
    select->ChangeHairColour(bad);
  }
  EXPECT_EQ(CharacterInit::Current().SkinTone, 5);
  EXPECT_EQ(CharacterInit::Current().HairColour, 3);
  EXPECT_EQ(platform::Debug::Lines().back(), "CharacterSelect: there is no hair colour -1");
}

TEST_F(CharacterSelectTest, ResetUndressesTheGirlOnShowOnly) {
  select->NextCharacter();  // Elle
  // Both girls get the same clothes, photo row and cover value, so that a reset reaching past Elle
  // would show on Amelia.
  for (int who : {0, 1}) {
    Look(who) = {0, 2, 0, 1, 0, 0, 0, 3, 1, 0, 0, 1, 2, 2, 2, 2};
    Look(who, 2) = {1, 2};
    CharacterInit::Personaje.Caracter[static_cast<std::size_t>(who)].IDR[16] = 5;
  }
  select->LoadAll();
  // Emptied on purpose: had the reset redrawn the label, a name would be back.
  select->Name->sprite = nullptr;

  select->CharacterReset();

  const TCharacter& elle = CharacterInit::Personaje.Caracter[1];
  EXPECT_EQ(elle.IDP, TCharacter{}.IDP);
  EXPECT_EQ(elle.IDR, TCharacter{}.IDR);
  EXPECT_EQ(CharacterInit::CC, 1);
  EXPECT_EQ(SpriteOf(girl, kHair), kDressup + "coafuri/pers2-coafura0");
  for (int layer : {kTights, kShoes, kLowerBody, kBag, kBlouse, kNecklace, kCrown}) EXPECT_FALSE(IsOn(girl, layer)) << layer;
  EXPECT_EQ(Label(), "");  // the label is not touched

  const TCharacter& amelia = CharacterInit::Personaje.Caracter[0];
  EXPECT_EQ(amelia.IDP[0][1], 2);
  EXPECT_EQ(amelia.IDP[2][0], 1);
  EXPECT_EQ(amelia.IDR[16], 5);
}

}  // namespace
}  // namespace wardrobe
