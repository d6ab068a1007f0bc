// A clean engine with stand-in art for every wardrobe sprite, and builders for small dressed
// characters. The stand-in art (support/StandInArt.h) keeps the tests independent of the generated art.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/StandInArt.h"
#include "wardrobe/CharacterInit.h"

namespace wardrobe::test_support {

inline const std::string kDressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
inline const std::string kItems = "Sprites/PREZENTARE ELEMENTE/";

// Layer indices of a dressed character, back to front.
enum LayerIndex { kBody, kEyes, kTights, kShoes, kLowerBody, kHand, kBag, kBlouse, kNecklace, kHair, kCrown, kLayerCount };

class WardrobeFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    platform::Resources::SetRoot(testing_support::StandInArt::Root());
  }

  // A dressed character: eleven image layers as children, the eyes layer switched off.
  platform::GameObject* DressedCharacter(const std::string& name = "Character") {
    platform::GameObject* o = Root(name);
    for (int k = 0; k < kLayerCount; ++k) o->CreateChild("layer" + std::to_string(k))->AddComponent<platform::Image>();
    LayerOf(o, kEyes)->SetEnabled(false);
    return o;
  }

  static platform::Image* LayerOf(const platform::GameObject* dressed, int index) {
    return dressed->Child(static_cast<std::size_t>(index))->GetComponent<platform::Image>();
  }
  static std::string SpriteOf(const platform::Image* image) { return image && image->sprite ? image->sprite->path : ""; }
  static std::string SpriteOf(const platform::GameObject* dressed, int index) { return SpriteOf(LayerOf(dressed, index)); }
  static bool IsOn(const platform::GameObject* dressed, int index) { return LayerOf(dressed, index)->Enabled(); }

  // Row `row` of the look grid of character `index` (the current one by default).
  static std::array<std::int32_t, 16>& Look(int index = -1, int row = 0) {
    const int who = index < 0 ? CharacterInit::CC : index;
    return CharacterInit::Personaje.Caracter[static_cast<std::size_t>(who)].IDP[static_cast<std::size_t>(row)];
  }
};

}  // namespace wardrobe::test_support
