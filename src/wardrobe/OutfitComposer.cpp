/*
 * Turns a look and a girl into sprite paths and puts the sprites on a character's image layers.
 * Compose is the centre: callers fill a Layers with targets, usually through ChildrenOf, and it
 * sets the facing, the girl's own pictures and then the garments. LookSprites runs the same
 * Compose on throwaway images to learn which sprites a look needs, so drawing and loading ahead
 * cannot drift apart. Paths are built from a common folder, a prefix per category, a number and,
 * for a chosen tone or colour, a suffix from LookPalette.
 */
#include "wardrobe/OutfitComposer.h"

#include <algorithm>
#include <array>

#include "platform/assets/Resources.h"
#include "wardrobe/CharacterInit.h"
#include "wardrobe/LookPalette.h"

namespace wardrobe {
namespace {

constexpr const char* kDressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";

// Worn-sprite prefix under kDressup and layer of each category, index = category - 1.
struct CategoryLayer {
  const char* prefix;
  int layer;
};
// The order must follow the category numbers, as rows are found by category - 1. Four rows name
// the lower-body layer, so only one of those garments can be visible at a time.
constexpr std::array<CategoryLayer, OutfitComposer::kCategoryCount> kCategories = {{
    {"coafuri/E-coafura", OutfitComposer::kHairLayer},
    {"rochii/E-rochie", OutfitComposer::kLowerBodyLayer},
    {"bluze/E-bluza", OutfitComposer::kBlouseLayer},
    {"fuste/E-fusta", OutfitComposer::kLowerBodyLayer},
    {"pantaloni/E-pantaloni", OutfitComposer::kLowerBodyLayer},
    {"pantalonasi/E-pantalonasi", OutfitComposer::kLowerBodyLayer},
    {"colanti/E-colanti", OutfitComposer::kTightsLayer},
    {"pantofi/E-pantofi", OutfitComposer::kShoesLayer},
    {"posete/E-poseta", OutfitComposer::kBagLayer},
    {"coliere/E-colier", OutfitComposer::kNecklaceLayer},
    {"coronite/E-coronita", OutfitComposer::kCrownLayer},
}};

// "-skin<p>" / "-hair<p>" for a palette entry, "" for her own.
std::string Variant(const char* kind, int entry) { return entry > 0 ? std::string("-") + kind + std::to_string(entry) : std::string(); }

// Girl numbers start at 1 and palette rows at 0, hence the - 1. For girl 4 with hair colour 2,
// HairEntry reads row 3, place 1 of the hair table, which is 3, and the path ends in "-hair3".
int SkinEntry(const OutfitComposer::Girl& g) { return LookPalette::SkinEntry(g.number - 1, LookPalette::ValidChoice(g.skinTone)); }
int HairEntry(const OutfitComposer::Girl& g) { return LookPalette::HairEntry(g.number - 1, LookPalette::ValidChoice(g.hairColour)); }

bool IsCategory(int category) { return category >= 1 && category <= OutfitComposer::kCategoryCount; }

// A garment layer: shown with item `value` of `category`, or off when nothing is worn.
void ComposeGarment(platform::Image* layer, int category, std::int32_t value) {
  // Value 0 switches the layer off rather than skipping it, so a target drawn before does not keep
  // showing a garment of the earlier look.
  if (value != 0) OutfitComposer::ShowSprite(layer, OutfitComposer::WornSprite(category, value));
  else OutfitComposer::SwitchOff(layer);
}

}  // namespace

void OutfitComposer::Compose(Look look, const Girl& girl, const Layers& layers) {
  if (layers.facing) {
    platform::Vector3 scale = layers.facing->LocalScale();
    // Only the value 2 mirrors; any other, 0 included, faces forward. The x scale is overwritten,
    // not multiplied, so composing twice does not flip her back, but a different horizontal size
    // set on the object is lost.
    scale.x = look[0] == kMirrored ? -1.0f : 1.0f;
    layers.facing->SetLocalScale(scale);
  }
  SetSprite(layers.body, BodySprite(girl));
  SetSprite(layers.hand, HandSprite(girl));
  SetSprite(layers.hair, HairSprite(girl, look[kHairstyle]));

  // One layer serves four categories, so the first one worn in this order wins. With dress 0,
  // skirt 3 and trousers 7 the skirt is drawn. With none worn, category and value are both 0 and
  // the layer goes off.
  int lowerBody = 0;
  for (int category : {kDress, kSkirt, kTrousers, kShorts})
    if (look[category] != 0) {
      lowerBody = category;
      break;
    }
  ComposeGarment(layers.lowerBody, lowerBody, lowerBody != 0 ? look[lowerBody] : 0);

  ComposeGarment(layers.blouse, kBlouse, look[kBlouse]);
  ComposeGarment(layers.tights, kTights, look[kTights]);
  ComposeGarment(layers.shoes, kShoes, look[kShoes]);
  ComposeGarment(layers.bag, kBag, look[kBag]);
  ComposeGarment(layers.necklace, kNecklace, look[kNecklace]);
  ComposeGarment(layers.crown, kCrown, look[kCrown]);
}

std::vector<platform::SpriteRef> OutfitComposer::LookSprites(Look look, const Girl& girl) {
  // Drawn onto images of no object, which only remember what they were given.
  std::array<platform::Image, 10> scratch;
  // Filled by position, so this relies on the ten images coming first in Layers; the facing after
  // them stays null.
  Layers layers{&scratch[0], &scratch[1], &scratch[2], &scratch[3], &scratch[4],
                &scratch[5], &scratch[6], &scratch[7], &scratch[8], &scratch[9]};
  Compose(look, girl, layers);
  std::vector<platform::SpriteRef> sprites;
  // A garment not worn was switched off by Compose and a missing sprite is null; both are left
  // out. Compose never switches body, hand and hair on, so they count only if a new Image starts
  // enabled.
  for (const platform::Image& image : scratch)
    if (image.Enabled() && image.sprite) sprites.push_back(image.sprite);
  return sprites;
}

std::vector<platform::SpriteRef> OutfitComposer::CurrentGirlSprites() {
  const int number = CharacterInit::CurrentNumber();
  std::vector<platform::SpriteRef> sprites;
  // Rows share many sprites, at least her body and hand, so each is looked up before it is added.
  // A row gives at most ten, which keeps the linear search short.
  for (const auto& row : CharacterInit::Current().IDP)
    for (platform::SpriteRef& sprite : LookSprites(row, GirlOf(number - 1)))
      if (std::find(sprites.begin(), sprites.end(), sprite) == sprites.end()) sprites.push_back(std::move(sprite));
  return sprites;
}

void OutfitComposer::ComposeLiveLook(const platform::GameObject& dressed) {
  Compose(CharacterInit::Current().IDP[0], GirlOf(CharacterInit::CurrentNumber() - 1), ChildrenOf(dressed));
}

OutfitComposer::Girl OutfitComposer::GirlOf(int CC) {
  // An index outside the range draws the nearest girl instead of reading past the array: -1 gives
  // the first. The number returned is one higher than the index.
  const int index = std::clamp(CC, 0, TCharacters::kCount - 1);
  const TCharacter& c = CharacterInit::Personaje.Caracter[static_cast<std::size_t>(index)];
  return Girl{index + 1, c.SkinTone, c.HairColour};
}

platform::Image* OutfitComposer::Layer(const platform::GameObject& dressed, int index) {
  // The sign is tested before the cast, which would turn -1 into a huge index. So the -1 that
  // LayerOfCategory gives for an unknown category ends as a null image, which the sprite setters
  // skip.
  platform::GameObject* child = index >= 0 ? dressed.ChildOrNull(static_cast<std::size_t>(index)) : nullptr;
  return child ? child->GetComponent<platform::Image>() : nullptr;
}

// Child 1, the eyes, is not collected because Compose does not draw it. The facing stays null, so
// a caller who wants it set must add the object.
OutfitComposer::Layers OutfitComposer::ChildrenOf(const platform::GameObject& dressed) {
  Layers l;
  l.body = Layer(dressed, kBodyLayer);
  l.hand = Layer(dressed, kHandLayer);
  l.hair = Layer(dressed, kHairLayer);
  l.lowerBody = Layer(dressed, kLowerBodyLayer);
  l.blouse = Layer(dressed, kBlouseLayer);
  l.tights = Layer(dressed, kTightsLayer);
  l.shoes = Layer(dressed, kShoesLayer);
  l.bag = Layer(dressed, kBagLayer);
  l.necklace = Layer(dressed, kNecklaceLayer);
  l.crown = Layer(dressed, kCrownLayer);
  return l;
}

int OutfitComposer::LayerOfCategory(int category) {
  return IsCategory(category) ? kCategories[static_cast<std::size_t>(category - 1)].layer : -1;
}

std::string OutfitComposer::BodySprite(int number) { return kDressup + std::string("pers") + std::to_string(number); }

std::string OutfitComposer::BodySprite(const Girl& girl) { return BodySprite(girl.number) + Variant("skin", SkinEntry(girl)); }

std::string OutfitComposer::HandSprite(int number) { return BodySprite(number) + "_mana"; }

// The hand suffix follows the tone: girl 2 with skin choice 2 has "pers2-skin3" for her body and
// "pers2-skin3_mana" for her hand.
std::string OutfitComposer::HandSprite(const Girl& girl) { return BodySprite(girl) + "_mana"; }

std::string OutfitComposer::HairSprite(const Girl& girl, int hairstyle) {
  // The colour suffix goes on either kind of hair. For girl 3 with colour 1, hairstyle 4 ends in
  // "E-coafura4-hair2" and her own hair in "pers3-coafura0-hair2".
  return (hairstyle != 0 ? WornSprite(kHairstyle, hairstyle) : OwnHairSprite(girl.number)) + Variant("hair", HairEntry(girl));
}

std::string OutfitComposer::OwnHairSprite(int number) {
  return kDressup + std::string("coafuri/pers") + std::to_string(number) + "-coafura0";
}

std::string OutfitComposer::WornSprite(int category, int item) {
  // Only the category is checked, because it indexes the table; any item number is simply written
  // into the path.
  if (!IsCategory(category)) return {};
  return kDressup + std::string(kCategories[static_cast<std::size_t>(category - 1)].prefix) + std::to_string(item);
}

void OutfitComposer::SetSprite(platform::Image* layer, const std::string& path) {
  if (layer) layer->sprite = platform::Resources::LoadSprite(path);
}

void OutfitComposer::ShowSprite(platform::Image* layer, const std::string& path) {
  if (!layer) return;
  SetSprite(layer, path);
  // Needed because SwitchOff leaves the layer disabled: without it, an item put on after another
  // was taken off would stay hidden.
  layer->SetEnabled(true);
}

void OutfitComposer::SwitchOff(platform::Image* layer) {
  if (layer) layer->SetEnabled(false);
}

}  // namespace wardrobe
