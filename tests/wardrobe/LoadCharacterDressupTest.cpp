/*
 * Tests how taps in the dress-up screen change the current girl's look, and how a live or
 * photographed look is drawn. A tap reads the category from the static
 * SelectMenuScript::CurrentMenu, updates the look under the exclusion rules, redraws the layers
 * and restarts one sparkle effect; a change also adds an undo step. Tests therefore set the menu
 * before calling LoadCloths, then compare the look, the layers and the effects. Build only
 * assembles the scene, so a test can still alter it before Go() starts the behaviour.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/core/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "wardrobe/LoadCharacterDressup.h"
#include "wardrobe/OutfitComposer.h"
#include "wardrobe/SelectMenuScript.h"
#include "wardrobe/WardrobeFixture.h"

namespace wardrobe {
namespace {

using namespace test_support;

class LoadCharacterDressupTest : public WardrobeFixture {
 protected:
  // A dressed character with the dress-up behaviour and seven sparkle effects, switched off in the
  // scene as the dress-up screen has them. Call Go() afterwards.
  LoadCharacterDressup* Build(bool withEffects = true) {
    // Stored in the fixture, as are the effects, so tests can inspect them after changing the
    // behaviour's own list.
    girl = DressedCharacter();
    auto* dressup = girl->AddComponent<LoadCharacterDressup>();
    if (withEffects) {
      platform::GameObject* holder = Root("Effects");
      for (int k = 0; k < LoadCharacterDressup::kEffectCount; ++k) {
        platform::GameObject* o = holder->CreateChild("effect" + std::to_string(k));
        o->SetActive(false);
        effects.push_back(o->AddComponent<platform::ParticleSystem>());
      }
      dressup->Particles = effects;
    }
    return dressup;
  }

  platform::GameObject* girl = nullptr;
  std::vector<platform::ParticleSystem*> effects;
};

TEST_F(LoadCharacterDressupTest, CreationSwitchesEffectsOnWithoutEmissionAndDrawsTheLiveLook) {
  // Set before Go(), because the behaviour draws the look when it starts.
  CharacterInit::CC = 2;
  Look()[5] = 3;
  Build();
  Go();
  for (auto* e : effects) {
    EXPECT_TRUE(e->Object()->ActiveSelf());
    EXPECT_FALSE(e->emissionEnabled);
    // Being switched on must not count as a play, or sparkles would show as the screen opens.
    EXPECT_EQ(e->Plays(), 0);
  }
  EXPECT_EQ(SpriteOf(girl, kBody), kDressup + "pers3");
  EXPECT_EQ(SpriteOf(girl, kLowerBody), kDressup + "pantaloni/E-pantaloni3");
}

TEST_F(LoadCharacterDressupTest, WithoutTheFirstEffectPreparationIsSkippedButTheLookIsDrawn) {
  LoadCharacterDressup* dressup = Build();
  // Only the behaviour's entry is cleared; effects[1] stays in the list and shows that preparation
  // stopped for the others too, as it is still inactive with emission on.
  dressup->Particles[0] = nullptr;
  Look()[8] = 1;
  Go();
  EXPECT_FALSE(effects[1]->Object()->ActiveSelf());
  EXPECT_TRUE(effects[1]->emissionEnabled);
  EXPECT_EQ(SpriteOf(girl, kShoes), kDressup + "pantofi/E-pantofi1");
}

// One row of the exclusion table. Look columns have the number of their category, so {4, 3} means
// skirt 3. `after` must be complete, since columns it omits are expected to be zero; `layers`
// names only the layers worth checking.
struct TapCase {
  const char* name;
  int category;
  std::map<int, int> before;  // look before the tap
  int item;
  std::map<int, int> after;                          // every non-zero column after the tap
  std::map<int, std::optional<std::string>> layers;  // layer -> sprite when on, nullopt when off
  int effect;                                        // the effect restarted, -1 for none
};

// Put on, replace and take off, with what each clears and which layers it touches.
TEST_F(LoadCharacterDressupTest, ItemTapsFollowTheExclusionTable) {
  const std::string d = kDressup;
  const std::vector<TapCase> cases = {
      {"dress over blouse and skirt", 2, {{3, 1}, {4, 3}}, 2, {{2, 2}}, {{kLowerBody, d + "rochii/E-rochie2"}, {kBlouse, std::nullopt}}, 2},
      {"blouse over a dress", 3, {{2, 2}}, 1, {{3, 1}}, {{kBlouse, d + "bluze/E-bluza1"}, {kLowerBody, std::nullopt}}, 1},
      {"blouse over a skirt keeps the skirt",
       3,
       {{4, 3}},
       1,
       {{3, 1}, {4, 3}},
       {{kBlouse, d + "bluze/E-bluza1"}, {kLowerBody, d + "fuste/E-fusta3"}},
       1},
      {"skirt over trousers and blouse",
       4,
       {{5, 2}, {3, 2}},
       1,
       {{4, 1}, {3, 2}},
       {{kLowerBody, d + "fuste/E-fusta1"}, {kBlouse, d + "bluze/E-bluza2"}},
       3},
      {"trousers over shorts", 5, {{6, 1}}, 2, {{5, 2}}, {{kLowerBody, d + "pantaloni/E-pantaloni2"}}, 4},
      {"shorts over a skirt", 6, {{4, 2}}, 4, {{6, 4}}, {{kLowerBody, d + "pantalonasi/E-pantalonasi4"}}, 3},
      {"the worn skirt again takes it off",
       4,
       {{4, 3}, {3, 1}},
       3,
       {{3, 1}},
       {{kLowerBody, std::nullopt}, {kBlouse, d + "bluze/E-bluza1"}},
       -1},
      {"the worn hairstyle again gives her own hair", 1, {{1, 2}}, 2, {}, {{kHair, d + "coafuri/pers1-coafura0"}}, -1},
      {"hairstyle", 1, {}, 3, {{1, 3}}, {{kHair, d + "coafuri/E-coafura3"}}, 0},
      {"other shoes replace the worn ones", 8, {{8, 2}}, 4, {{8, 4}}, {{kShoes, d + "pantofi/E-pantofi4"}}, 5},
      {"tights beside trousers",
       7,
       {{5, 1}},
       2,
       {{7, 2}, {5, 1}},
       {{kTights, d + "colanti/E-colanti2"}, {kLowerBody, d + "pantaloni/E-pantaloni1"}},
       4},
      {"bag", 9, {}, 1, {{9, 1}}, {{kBag, d + "posete/E-poseta1"}}, 6},
      {"necklace", 10, {}, 2, {{10, 2}}, {{kNecklace, d + "coliere/E-colier2"}}, 1},
      {"crown", 11, {}, 1, {{11, 1}}, {{kCrown, d + "coronite/E-coronita1"}}, 0},
      {"the worn crown again", 11, {{11, 1}}, 1, {}, {{kCrown, std::nullopt}}, -1},
  };
  // One character serves the whole table, so a case must not depend on what the one before it left
  // behind.
  LoadCharacterDressup* dressup = Build();
  Go();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from its own look, drawn afresh, with every effect quiet.
    Look() = {};
    for (auto [column, value] : c.before) Look()[static_cast<std::size_t>(column)] = value;
    // Needed after writing the look directly, or the layers would still show the previous case.
    dressup->LoadAll();
    // Play counts only grow, so the difference across the tap is what counts.
    std::vector<int> playsBefore;
    for (auto* e : effects) {
      e->emissionEnabled = false;
      e->Stop();
      playsBefore.push_back(e->Plays());
    }
    SelectMenuScript::CurrentMenu = c.category;

    dressup->LoadCloths(c.item);

    std::array<std::int32_t, 16> expected{};
    for (auto [column, value] : c.after) expected[static_cast<std::size_t>(column)] = value;
    // Compares all sixteen columns, which also catches a garment that should have been cleared or
    // kept.
    EXPECT_EQ(Look(), expected);
    for (const auto& [layer, sprite] : c.layers) {
      EXPECT_EQ(IsOn(girl, layer), sprite.has_value()) << "layer " << layer;
      if (sprite) {
        EXPECT_EQ(SpriteOf(girl, layer), *sprite) << "layer " << layer;
      }
    }
    for (std::size_t k = 0; k < effects.size(); ++k) {
      // An effect of -1 matches no index, so for a garment taken off every effect must stay quiet.
      const bool restarted = static_cast<int>(k) == c.effect;
      EXPECT_EQ(effects[k]->Plays() - playsBefore[k], restarted ? 1 : 0) << "effect " << k;
      EXPECT_EQ(effects[k]->emissionEnabled, restarted) << "effect " << k;
      EXPECT_EQ(effects[k]->IsPlaying(), restarted) << "effect " << k;
    }
  }
}

TEST_F(LoadCharacterDressupTest, TakingOffTheHairstyleKeepsTheHairLayersSwitch) {
  Look()[1] = 2;
  LoadCharacterDressup* dressup = Build();
  Go();
  // Switched off by hand first: going back to her own hair swaps the sprite but must not switch
  // the layer on, unlike other garments, whose layer goes off when they are removed.
  LayerOf(girl, kHair)->SetEnabled(false);
  SelectMenuScript::CurrentMenu = 1;
  dressup->LoadCloths(2);
  EXPECT_FALSE(IsOn(girl, kHair));
  EXPECT_EQ(SpriteOf(girl, kHair), kDressup + "coafuri/pers1-coafura0");
}

TEST_F(LoadCharacterDressupTest, TapsWithoutEffectsStillDressAndBadTapsChangeNothing) {
  LoadCharacterDressup* dressup = Build(false);
  dressup->Particles.clear();
  Go();
  SelectMenuScript::CurrentMenu = 2;
  dressup->LoadCloths(1);
  EXPECT_EQ(Look()[2], 1);
  EXPECT_EQ(SpriteOf(girl, kLowerBody), kDressup + "rochii/E-rochie1");

  const auto before = Look();
  // Categories run from 1 to 11, so 0 and 12 are refused, as is a negative item. Each refusal logs
  // one line, which gives the 3 below.
  for (auto [category, item] : std::vector<std::pair<int, int>>{{0, 1}, {12, 1}, {2, -1}}) {
    SelectMenuScript::CurrentMenu = category;
    dressup->LoadCloths(item);
    EXPECT_EQ(Look(), before) << category << " " << item;
  }
  EXPECT_EQ(platform::Debug::Lines().size(), 3u);
}

TEST_F(LoadCharacterDressupTest, UndoKeepsTheLastThirtyChangesOfTheGirlOnShow) {
  LoadCharacterDressup* dressup = Build();
  auto* undo = Root("Undo")->AddComponent<platform::Button>();
  dressup->UndoButton = undo;
  Go();
  EXPECT_FALSE(undo->interactable) << "nothing to undo yet";

  // Thirty-five changes: shoes 1, 2, ... (each replaces the last) and a surprise among them; a tap
  // that takes off what is not worn is none.
  SelectMenuScript::CurrentMenu = OutfitComposer::kTights;
  // Item 0 with no tights worn leaves the look as it was, so no step may be recorded.
  dressup->LoadCloths(0);
  EXPECT_EQ(dressup->UndoSteps(), 0);
  SelectMenuScript::CurrentMenu = OutfitComposer::kShoes;
  std::vector<std::array<std::int32_t, 16>> before;
  for (int k = 1; k <= 35; ++k) {
    // Holds the look before change k at index k - 1, for comparison on the way back.
    before.push_back(Look());
    if (k == 20) dressup->Surprise();
    else dressup->LoadCloths(1 + k % 9);
  }
  EXPECT_EQ(dressup->UndoSteps(), static_cast<int>(LoadCharacterDressup::kUndoSteps));
  EXPECT_TRUE(undo->interactable);
  // Thirty undos, for k from 35 down to 6. The last restores before[5], the look after the first
  // five changes, whose own steps were pushed out of the history.
  for (int k = 35; k > 5; --k) {
    dressup->Undo();
    ASSERT_EQ(Look(), before[static_cast<std::size_t>(k - 1)]) << "undo back to before change " << k;
  }
  EXPECT_FALSE(undo->interactable);
  // One undo too many must do nothing.
  dressup->Undo();
  EXPECT_EQ(Look(), before[5]) << "the oldest changes are forgotten, not undone";

  // Another girl's look is not this history's to change.
  dressup->LoadCloths(4);
  // The tap above has left one step for Amelia. With Elle current, that step must neither be
  // applied to her nor keep the button enabled.
  CharacterInit::CC = 1;
  const auto hers = Look();
  dressup->Undo();
  EXPECT_EQ(Look(), hers);
  EXPECT_FALSE(undo->interactable);
}

TEST_F(LoadCharacterDressupTest, PhotoRowsSetTheFacingInsteadOfFlippingIt) {
  LoadCharacterDressup* dressup = Build(false);
  Go();
  // The uneven height shows that only the horizontal scale is rewritten.
  girl->SetLocalScale({1, 0.75f, 1});
  // Character 3's photo rows; the current character is someone else.
  CharacterInit::CC = 0;
  Look(3, 1) = {2, 4};
  Look(3, 2) = {1};
  Look(3, 3) = {0, 0, 0, 0, 0, 0, 2};
  // Row 1 faces left and rows 2 and 3 face right. Row 1 comes twice in a row because code that
  // flipped the scale would give -1 and then 1.
  const std::vector<std::pair<int, float>> shots = {{1, -1}, {1, -1}, {2, 1}, {1, -1}, {3, 1}};
  for (auto [row, scaleX] : shots) {
    dressup->LoadAllSelected(row, 3);
    EXPECT_EQ(girl->LocalScale().x, scaleX) << "row " << row;
    EXPECT_EQ(girl->LocalScale().y, 0.75f);
  }
  EXPECT_EQ(SpriteOf(girl, kBody), kDressup + "pers4");
  // From the last shot, row 3, whose column 6 holds shorts 2.
  EXPECT_EQ(SpriteOf(girl, kLowerBody), kDressup + "pantalonasi/E-pantalonasi2");

  // The live look keeps whatever facing the object has.
  girl->SetLocalScale({-1, 1, 1});
  dressup->LoadAll();
  EXPECT_EQ(girl->LocalScale().x, -1);
  EXPECT_EQ(SpriteOf(girl, kBody), kDressup + "pers1");
}

TEST_F(LoadCharacterDressupTest, PhotoRowOutsideTheGridIsRefused) {
  LoadCharacterDressup* dressup = Build(false);
  Go();
  const std::string body = SpriteOf(girl, kBody);
  // One row past the end and one below zero, then the same for the girl; each of the four logs a
  // line and leaves the drawn sprites alone.
  for (auto [row, who] : std::vector<std::pair<int, int>>{{4, 0}, {-1, 0}, {1, 5}, {1, -1}}) dressup->LoadAllSelected(row, who);
  EXPECT_EQ(SpriteOf(girl, kBody), body);
  EXPECT_EQ(platform::Debug::Lines().size(), 4u);
}

}  // namespace
}  // namespace wardrobe
