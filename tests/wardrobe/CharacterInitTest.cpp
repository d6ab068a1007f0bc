/*
 * Checks the life of the girls' records, which are static and outlive any screen: fresh at process
 * start, wiped when an initializer starts, cleared singly by ResetChar and restored by a process
 * reset. The tests fill the records through DressEveryone, trigger one of these, and use IsFresh
 * to see who was cleared. The index of the current girl is followed separately, because only the
 * process reset puts it back to the first.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/StateReport.h"
#include "platform/engine/Registry.h"
#include "wardrobe/CharacterInit.h"
#include "wardrobe/LoadCharacterDressup.h"
#include "wardrobe/WardrobeFixture.h"

namespace wardrobe {
namespace {

using namespace test_support;

// Compares with a default-constructed record, so it follows any change to the defaults of the two
// arrays.
bool IsFresh(const TCharacter& c) { return c.IDP == TCharacter{}.IDP && c.IDR == TCharacter{}.IDR && c.SkinTone == 0 && c.HairColour == 0; }

// Puts recognisable values into every record: look, a photo, the cover, tone and colour.
void DressEveryone() {
  // Values differ by girl so that the dump test can tell records apart. Girl 0 gets tone 0, which
  // is also the default, but her other values still make her record not fresh.
  for (int i = 0; i < TCharacters::kCount; ++i) {
    TCharacter& c = CharacterInit::Personaje.Caracter[static_cast<std::size_t>(i)];
    c.IDP[0][2] = i + 1;
    c.IDP[3][0] = 2;
    c.IDR[19] = 7;
    c.SkinTone = i;
    c.HairColour = 5 - i;
  }
}

using CharacterInitTest = WardrobeFixture;

TEST_F(CharacterInitTest, RecordsAreFreshFromTheStartAndScreensCanReadThemBeforeAnyInitializer) {
  for (const TCharacter& c : CharacterInit::Personaje.Caracter) EXPECT_TRUE(IsFresh(c));
  EXPECT_EQ(CharacterInit::CC, 0);

  // A dress-up character drawn with no initializer anywhere finds an empty look.
  platform::GameObject* girl = DressedCharacter();
  girl->AddComponent<LoadCharacterDressup>()->Particles.clear();
  Go();
  EXPECT_EQ(SpriteOf(girl, kHair), kDressup + "coafuri/pers1-coafura0");
}

TEST_F(CharacterInitTest, EachStartOfAnInitializerWipesEveryGirlButKeepsTheCurrentOne) {
  DressEveryone();
  CharacterInit::CC = 3;
  Root("Init")->AddComponent<CharacterInit>();
  Go();
  EXPECT_FALSE(IsFresh(CharacterInit::Personaje.Caracter[0]));  // the start step runs before the first tick
  Frame();
  for (const TCharacter& c : CharacterInit::Personaje.Caracter) EXPECT_TRUE(IsFresh(c));
  EXPECT_EQ(CharacterInit::CC, 3);

  // Dressed again to show that later frames of the same initializer leave the records alone; only
  // a second one wipes them.
  DressEveryone();
  Frame();
  EXPECT_FALSE(IsFresh(CharacterInit::Personaje.Caracter[0]));  // once per initializer
  Root("Init2")->AddComponent<CharacterInit>();
  Frame();
  for (const TCharacter& c : CharacterInit::Personaje.Caracter) EXPECT_TRUE(IsFresh(c));
}

TEST_F(CharacterInitTest, ResetCharClearsOneGirlOnly) {
  DressEveryone();
  CharacterInit::CC = 2;
  CharacterInit::ResetChar(2);
  for (int i = 0; i < TCharacters::kCount; ++i)
    EXPECT_EQ(IsFresh(CharacterInit::Personaje.Caracter[static_cast<std::size_t>(i)]), i == 2) << i;
  EXPECT_EQ(CharacterInit::CC, 2);

  // One below and one past the valid range 0 to 4: both are refused with a log line.
  for (int n : {-1, 5}) CharacterInit::ResetChar(n);
  // Girl 2 is left out because she was cleared above.
  for (int i : {0, 1, 3, 4}) EXPECT_FALSE(IsFresh(CharacterInit::Personaje.Caracter[static_cast<std::size_t>(i)])) << i;
  EXPECT_EQ(platform::Debug::Lines().size(), 2u);
}

TEST_F(CharacterInitTest, ResetAllBringsBackFreshRecordsAndTheFirstGirl) {
  DressEveryone();
  CharacterInit::CC = 4;
  platform::ProcessState::ResetAll();
  for (const TCharacter& c : CharacterInit::Personaje.Caracter) EXPECT_TRUE(IsFresh(c));
  EXPECT_EQ(CharacterInit::CC, 0);
}

TEST_F(CharacterInitTest, DumpShowsTheRecordsAndTheStatics) {
  DressEveryone();
  CharacterInit::CC = 1;
  const nlohmann::json characters = platform::StateReport::Get("characters");
  ASSERT_TRUE(characters.is_array());
  ASSERT_EQ(characters.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& c = characters[i];
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c["SkinTone"], static_cast<int>(i));
    EXPECT_EQ(c["HairColour"], 5 - static_cast<int>(i));
    ASSERT_EQ(c["IDP"].size(), 4u);
    for (const auto& row : c["IDP"]) EXPECT_EQ(row.size(), 16u);
    ASSERT_EQ(c["IDR"].size(), 21u);
    EXPECT_EQ(c["IDP"][0][2], static_cast<int>(i) + 1);
    EXPECT_EQ(c["IDP"][3][0], 2);
    EXPECT_EQ(c["IDR"][19], 7);
  }
  const nlohmann::json statics = platform::Registry::Get().DumpStatics();
  EXPECT_EQ(statics["CharacterInit.CC"], 1);
  // The records appear among the statics only as a flag; their contents are in the "characters"
  // report.
  EXPECT_EQ(statics["CharacterInit.Personaje"], true);
}

}  // namespace
}  // namespace wardrobe
