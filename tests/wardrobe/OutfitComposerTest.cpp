#include <gtest/gtest.h>

#include <map>

#include "wardrobe/OutfitComposer.h"
#include "wardrobe/WardrobeFixture.h"

namespace wardrobe {
namespace {

using namespace test_support;

class OutfitComposerTest : public WardrobeFixture {
 protected:
  void SetUp() override {
    WardrobeFixture::SetUp();
    girl = DressedCharacter();
    Go();
  }

  // Draws a look given as {column: value} for character number n onto the dressed character.
  void Draw(const std::map<int, int>& values, int n = 1) {
    // Columns not named stay 0, which means nothing chosen.
    std::array<std::int32_t, 16> look{};
    for (auto [column, value] : values) look[static_cast<std::size_t>(column)] = value;
    OutfitComposer::Compose(look, n, OutfitComposer::ChildrenOf(*girl));
  }

  platform::GameObject* girl = nullptr;
};

TEST_F(OutfitComposerTest, SkinToneAndHairColourPickTheVariantsOfTheSameLayers) {
  // Worked out by hand from the girls' palette tables: choice k of a girl is her own for k = 0,
  // else the k-th palette entry she has (she skips the one nearest her own).
  const struct {
    OutfitComposer::Girl girl;
    int hairstyle;
    const char* body;  // hand and eyelids follow the body's path
    const char* hair;
  } cases[] = {
      {{1, 0, 0}, 0, "pers1", "coafuri/pers1-coafura0"},
      {{1, 2, 1}, 0, "pers1-skin3", "coafuri/pers1-coafura0-hair1"},
      {{3, 1, 5}, 4, "pers3-skin1", "coafuri/E-coafura4-hair6"},
      {{5, 5, 5}, 10, "pers5-skin6", "coafuri/E-coafura10-hair5"},
      {{4, 3, 0}, 2, "pers4-skin3", "coafuri/E-coafura2"},
      // Numbers a save file from elsewhere could hold draw her own tone and colour.
      {{2, 6, -1}, 0, "pers2", "coafuri/pers2-coafura0"},
      {{2, 99, 2147483647}, 3, "pers2", "coafuri/E-coafura3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.body) + " " + c.hair);
    std::array<std::int32_t, 16> look{};
    look[OutfitComposer::kHairstyle] = c.hairstyle;
    OutfitComposer::Compose(look, c.girl, OutfitComposer::ChildrenOf(*girl));
    EXPECT_EQ(SpriteOf(girl, kBody), kDressup + c.body);
    EXPECT_EQ(SpriteOf(girl, kHand), kDressup + c.body + "_mana");
    EXPECT_EQ(SpriteOf(girl, kHair), kDressup + c.hair);
  }
}

TEST_F(OutfitComposerTest, FreshLookShowsOnlyBodyHandAndOwnHair) {
  // The two ends of the character range; the number goes into the body, hand and hair names alike.
  for (int n : {1, 5}) {
    SCOPED_TRACE(n);
    Draw({}, n);
    const std::string num = std::to_string(n);
    EXPECT_EQ(SpriteOf(girl, kBody), kDressup + "pers" + num);
    EXPECT_EQ(SpriteOf(girl, kHand), kDressup + "pers" + num + "_mana");
    EXPECT_EQ(SpriteOf(girl, kHair), kDressup + "coafuri/pers" + num + "-coafura0");
    for (int layer : {kTights, kShoes, kLowerBody, kBag, kBlouse, kNecklace, kCrown}) EXPECT_FALSE(IsOn(girl, layer)) << layer;
    EXPECT_TRUE(IsOn(girl, kBody));
    EXPECT_TRUE(IsOn(girl, kHand));
    EXPECT_TRUE(IsOn(girl, kHair));
  }
}

struct LayerCase {
  const char* name;
  std::map<int, int> look;
  int layer;
  std::string sprite;  // "" when the layer must be off
};

TEST_F(OutfitComposerTest, EachValueLandsOnItsLayerAndLowerBodyFollowsPriority) {
  const std::vector<LayerCase> cases = {
      {"dress beats skirt", {{2, 3}, {4, 2}}, kLowerBody, kDressup + "rochii/E-rochie3"},
      {"skirt beats trousers", {{4, 2}, {5, 1}}, kLowerBody, kDressup + "fuste/E-fusta2"},
      {"trousers beat shorts", {{5, 4}, {6, 1}}, kLowerBody, kDressup + "pantaloni/E-pantaloni4"},
      {"shorts alone", {{6, 1}}, kLowerBody, kDressup + "pantalonasi/E-pantalonasi1"},
      {"nothing below", {{3, 1}}, kLowerBody, ""},
      {"hairstyle with two digits", {{1, 12}}, kHair, kDressup + "coafuri/E-coafura12"},
      {"blouse beside a dress", {{2, 1}, {3, 2}}, kBlouse, kDressup + "bluze/E-bluza2"},
      {"tights", {{7, 5}}, kTights, kDressup + "colanti/E-colanti5"},
      {"shoes", {{8, 10}}, kShoes, kDressup + "pantofi/E-pantofi10"},
      {"bag", {{9, 2}}, kBag, kDressup + "posete/E-poseta2"},
      {"necklace", {{10, 3}}, kNecklace, kDressup + "coliere/E-colier3"},
      {"crown", {{11, 1}}, kCrown, kDressup + "coronite/E-coronita1"},
  };
  // Nothing is reset between cases. The one with nothing below follows the shorts, so the
  // lower-body layer has to be switched off actively and cannot just happen to be off.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Draw(c.look);
    EXPECT_EQ(IsOn(girl, c.layer), !c.sprite.empty());
    if (!c.sprite.empty()) {
      EXPECT_EQ(SpriteOf(girl, c.layer), c.sprite);
    }
  }
}

TEST_F(OutfitComposerTest, RedrawingAnotherGirlLeavesNothingOfTheEarlierLook) {
  Draw({{1, 2}, {2, 1}, {3, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}}, 1);
  Draw({}, 5);
  EXPECT_EQ(SpriteOf(girl, kBody), kDressup + "pers5");
  EXPECT_EQ(SpriteOf(girl, kHair), kDressup + "coafuri/pers5-coafura0");
  for (int layer : {kTights, kShoes, kLowerBody, kBag, kBlouse, kNecklace, kCrown}) EXPECT_FALSE(IsOn(girl, layer)) << layer;
  // A switched-off layer keeps its sprite; only its visibility changes.
  EXPECT_EQ(SpriteOf(girl, kShoes), kDressup + "pantofi/E-pantofi1");
}

TEST_F(OutfitComposerTest, LeavesTheEyesAndTheFacingAlone) {
  platform::Image* eyes = LayerOf(girl, kEyes);
  // The eyes belong to the blinking, which may be halfway through when an outfit is redrawn, so
  // composing must change neither their switch nor their sprite.
  eyes->SetEnabled(true);
  eyes->sprite = platform::Resources::LoadSprite(kDressup + "pers1-wink");
  // Layers taken from an object's children leave its scale alone, so a turned girl stays turned.
  girl->SetLocalScale({-1, 0.8f, 1});
  Draw({{8, 2}});
  EXPECT_TRUE(eyes->Enabled());
  EXPECT_EQ(SpriteOf(eyes), kDressup + "pers1-wink");
  EXPECT_EQ(girl->LocalScale().x, -1);
}

// The album draws a cover into loose images; the same rule serves it through explicit targets.
TEST_F(OutfitComposerTest, DrawsIntoLooseTargetsAndSetsTheirFacing) {
  platform::GameObject* personaj = DressedCharacter("Personaj");
  platform::GameObject* hair = Root("hair");
  platform::GameObject* lower = Root("lower");
  // Only some targets are filled in. The rest stay at their defaults and composing has to pass
  // over them.
  OutfitComposer::Layers layers;
  layers.body = LayerOf(personaj, kBody);
  layers.hand = LayerOf(personaj, kHand);
  layers.hair = hair->AddComponent<platform::Image>();
  layers.lowerBody = lower->AddComponent<platform::Image>();
  // Naming a facing target is what makes Compose set the direction. The cover's first value is 2,
  // so x becomes -1, while y keeps its 0.5.
  layers.facing = personaj;
  personaj->SetLocalScale({1, 0.5f, 1});

  const std::array<std::int32_t, 21> cover = {2, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 1, 1, 1, 4, 4, 4, 4, 3};
  // A cover is a look of 16 values with more data behind it, so only the first 16 are passed on.
  // The last value is the girl counted from 0, so 3 becomes character number 4 and sprite pers4.
  OutfitComposer::Compose(std::span<const std::int32_t, 16>(cover.data(), 16), cover[20] + 1, layers);

  EXPECT_EQ(personaj->LocalScale().x, -1);
  EXPECT_EQ(personaj->LocalScale().y, 0.5f);
  EXPECT_EQ(SpriteOf(layers.body), kDressup + "pers4");
  EXPECT_EQ(SpriteOf(layers.hand), kDressup + "pers4_mana");
  EXPECT_EQ(SpriteOf(layers.hair), kDressup + "coafuri/E-coafura3");
  EXPECT_EQ(SpriteOf(layers.lowerBody), kDressup + "pantalonasi/E-pantalonasi2");
  // The dressed character's own hair layer was not a target and is untouched.
  EXPECT_EQ(SpriteOf(personaj, kHair), "");
}

TEST_F(OutfitComposerTest, MissingLayersAndMissingSpritesDoNotStopTheRest) {
  // Three layers only: body, eyes, tights.
  platform::GameObject* partial = Root("partial");
  // Layers are matched by child position, so three children supply only the first three and the
  // hand, hair and shoes have no target.
  for (int k = 0; k < 3; ++k) partial->CreateChild("layer")->AddComponent<platform::Image>();
  std::array<std::int32_t, 16> look{};
  look[7] = 2;
  look[8] = 99;  // no such shoes among the resources
  OutfitComposer::Compose(look, 2, OutfitComposer::ChildrenOf(*partial));
  EXPECT_EQ(SpriteOf(partial, kBody), kDressup + "pers2");
  EXPECT_EQ(SpriteOf(partial, kTights), kDressup + "colanti/E-colanti2");

  // Real shoes are drawn first so that the layer holds a sprite. After the unknown number 99 it
  // must be on but empty, not still showing pair 2, and the bag must be drawn all the same.
  Draw({{8, 2}});
  Draw({{8, 99}, {9, 1}});
  EXPECT_TRUE(IsOn(girl, kShoes));
  EXPECT_EQ(SpriteOf(girl, kShoes), "");
  EXPECT_EQ(SpriteOf(girl, kBag), kDressup + "posete/E-poseta1");
}

}  // namespace
}  // namespace wardrobe
