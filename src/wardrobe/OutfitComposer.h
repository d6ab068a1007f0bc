// The one rule that draws a dressed character from a look of 16 values (indexed like the look-grid
// columns) and a character number (1 to 5). Every screen that shows a girl uses it: the live look on
// character selection and dress-up, a photo row in the photo frames, and a saved cover in the album.
//
// The rule writes into `Layers`, ten image targets plus the object whose horizontal scale shows the
// facing. A dressed character's first eleven children are its layers (see the k...Layer constants);
// `ChildrenOf` picks them out. A screen that draws into other images fills the targets itself:
//
//   OutfitComposer::Layers layers;
//   layers.body = personaj->Child(0)->GetComponent<Image>();   // and the hand from child 5
//   layers.hair = Imagini[0]; layers.lowerBody = Imagini[1]; ... layers.crown = Imagini[7];
//   layers.facing = personaj;                                  // null leaves the facing alone
//   OutfitComposer::Compose(OutfitComposer::Look(vec.data(), CoverRecord::kLookValues),
//                           vec[CoverRecord::kCharacter] + 1, layers);   // a cover record `vec`
//
// The girl's skin tone and hair colour come with the number (`Girl`): choice 0 of each draws her
// original pictures, another choice the art tool's variant of the same shapes (see LookPalette).
//
// A target left null is skipped, and a sprite that is not among the resources leaves its layer
// without a sprite; neither stops the rest of the stack from being drawn.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace wardrobe {

class OutfitComposer {
 public:
  // Child index of each layer of a dressed character, back to front.
  static constexpr int kBodyLayer = 0;
  static constexpr int kEyesLayer = 1;
  static constexpr int kTightsLayer = 2;
  static constexpr int kShoesLayer = 3;
  static constexpr int kLowerBodyLayer = 4;
  static constexpr int kHandLayer = 5;
  static constexpr int kBagLayer = 6;
  static constexpr int kBlouseLayer = 7;
  static constexpr int kNecklaceLayer = 8;
  static constexpr int kHairLayer = 9;
  static constexpr int kCrownLayer = 10;

  // Dress-up categories, which are also the look columns they are stored in.
  static constexpr int kHairstyle = 1;
  static constexpr int kDress = 2;
  static constexpr int kBlouse = 3;
  static constexpr int kSkirt = 4;
  static constexpr int kTrousers = 5;
  static constexpr int kShorts = 6;
  static constexpr int kTights = 7;
  static constexpr int kShoes = 8;
  static constexpr int kBag = 9;
  static constexpr int kNecklace = 10;
  static constexpr int kCrown = 11;
  static constexpr int kCategoryCount = 11;

  // Look value 0 of a photo or cover: 2 shows the girl mirrored.
  static constexpr int kMirrored = 2;

  using Look = std::span<const std::int32_t, 16>;

  // Who is drawn: character number (1 to 5), skin tone and hair colour (choices, 0 her own; a value
  // outside the choices draws her own).
  struct Girl {
    int number = 1;
    std::int32_t skinTone = 0;
    std::int32_t hairColour = 0;
  };

  struct Layers {
    platform::Image* body = nullptr;
    platform::Image* hand = nullptr;
    platform::Image* hair = nullptr;
    platform::Image* lowerBody = nullptr;
    platform::Image* blouse = nullptr;
    platform::Image* tights = nullptr;
    platform::Image* shoes = nullptr;
    platform::Image* bag = nullptr;
    platform::Image* necklace = nullptr;
    platform::Image* crown = nullptr;
    // Its horizontal scale becomes -1 for a mirrored look and +1 otherwise; null keeps the facing.
    platform::GameObject* facing = nullptr;
  };

  // Draws `look` for character `number` in the fixed order: facing, body, hand, hair, lower body
  // (dress before skirt before trousers before shorts), blouse, tights, shoes, bag, necklace, crown.
  // A garment whose value is 0 switches its layer off and keeps its old sprite; body, hand and hair
  // only ever get a sprite.
  static void Compose(Look look, const Girl& girl, const Layers& layers);
  // The same with her own tone and colour.
  static void Compose(Look look, int number, const Layers& layers) { Compose(look, Girl{number}, layers); }

  // The sprites `Compose` would show for this look, without drawing it anywhere (missing ones left
  // out): what a screen about to show it can have decoded ahead.
  static std::vector<platform::SpriteRef> LookSprites(Look look, const Girl& girl);
  // The current girl's sprites in her live look and in her three photos' looks, each once.
  static std::vector<platform::SpriteRef> CurrentGirlSprites();

  // The live look (row 0) of the current girl, in her tone and colour, onto a dressed character's
  // children; facing kept.
  static void ComposeLiveLook(const platform::GameObject& dressed);
  // Character CC (0 to 4, clamped) with her skin tone and hair colour.
  static Girl GirlOf(int CC);

  // The image layers among the first eleven children of a dressed character (missing ones null);
  // the facing is not included.
  static Layers ChildrenOf(const platform::GameObject& dressed);
  // The image of layer `index` of a dressed character, or null when the scene lacks it.
  static platform::Image* Layer(const platform::GameObject& dressed, int index);

  // The child layer that shows category `category` (1 to 11), or -1 for another number.
  static int LayerOfCategory(int category);

  // Resource paths: a prefix followed by the number in decimal, then for a tone or colour other than
  // her own "-skin<entry>" or "-hair<entry>" (the eyelids are the body's path plus their suffix).
  static std::string BodySprite(int number);
  static std::string BodySprite(const Girl& girl);
  static std::string HandSprite(int number);
  static std::string HandSprite(const Girl& girl);
  static std::string OwnHairSprite(int number);
  // Her hair: her own style (hairstyle 0) or hairstyle item `hairstyle`, in her colour.
  static std::string HairSprite(const Girl& girl, int hairstyle);
  // The worn sprite of item `item` of category `category` (1 to 11); "" for another category.
  static std::string WornSprite(int category, int item);

  // Sets the sprite loaded from `path` (none when missing); the layer's on/off state is kept.
  static void SetSprite(platform::Image* layer, const std::string& path);
  // Sets the sprite as above and switches the layer on.
  static void ShowSprite(platform::Image* layer, const std::string& path);
  static void SwitchOff(platform::Image* layer);
};

}  // namespace wardrobe
