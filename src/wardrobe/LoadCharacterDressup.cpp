/*
 * Edits the current girl's live look and keeps her record, the image layers of this object and the
 * undo history in step. An edit stores the old look with Remember before it writes to the record,
 * and Undo writes the newest stored look back. A tap redraws just the layers it affects, guided by
 * the table below, while a surprise or an undo recomposes the whole stack through LoadAll. The
 * history is tied to one girl, so it does not count while another is current.
 */
#include "wardrobe/LoadCharacterDressup.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/assets/PicturesAhead.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "wardrobe/CharacterInit.h"
#include "wardrobe/LookPalette.h"
#include "wardrobe/OutfitComposer.h"
#include "wardrobe/SelectMenuScript.h"

namespace wardrobe {

std::int32_t LoadCharacterDressup::Orientation = 1;

namespace {

using C = OutfitComposer;

// What putting on an item of a category does besides showing it, index = category - 1.
struct PutOn {
  // Index into Particles, 0 to 6; RestartEffect ignores it when that place is empty.
  int effect;
  int extraLayerOff;                  // a layer switched off as well, or -1
  bool onlyOverADress;                // ...but only when a dress was worn before the tap
  std::array<int, 4> clearedColumns;  // look columns set to 0; unused places hold 0
};
// Dress, skirt, trousers and shorts share the lower-body layer, so putting one on replaces the
// picture of another and only the look columns need clearing. A blouse has its own layer, so it
// must switch the lower-body layer off, but only if a dress is drawn there: a skirt stays on under
// a new blouse. Column 0 is the facing and is not cleared from here, which lets 0 mark an unused
// place.
const std::array<PutOn, C::kCategoryCount> kPutOn = {{
    {0, -1, false, {}},                                                              // hairstyle
    {2, C::kBlouseLayer, false, {C::kBlouse, C::kSkirt, C::kTrousers, C::kShorts}},  // dress
    {1, C::kLowerBodyLayer, true, {C::kDress}},                                      // blouse
    {3, -1, false, {C::kDress, C::kTrousers, C::kShorts}},                           // skirt
    {4, -1, false, {C::kDress, C::kSkirt, C::kShorts}},                              // trousers
    {3, -1, false, {C::kDress, C::kSkirt, C::kTrousers}},                            // shorts
    {4, -1, false, {}},                                                              // tights
    {5, -1, false, {}},                                                              // shoes
    {6, -1, false, {}},                                                              // bag
    {1, -1, false, {}},                                                              // necklace
    {0, -1, false, {}},                                                              // crown
}};

}  // namespace

// The history is emptied and given its owner before the button is refreshed, because the button's
// state depends on both.
void LoadCharacterDressup::Awake() {
  PrepareParticles();
  LoadAll();
  history.clear();
  historyGirl = CharacterInit::CC;
  ShowUndoState();
}

// Copies the live row and the hair colour by value, so later edits of the record do not alter a
// stored step. Skin tone is not part of a step.
LoadCharacterDressup::Snapshot LoadCharacterDressup::Now() {
  const TCharacter& c = CharacterInit::Current();
  return Snapshot{c.IDP[0], c.HairColour};
}

// Must run before the record is changed, since it stores the look as it stands at the call.
void LoadCharacterDressup::Remember() {
  // A history made for another girl is not hers to undo.
  if (historyGirl != CharacterInit::CC) {
    history.clear();
    historyGirl = CharacterInit::CC;
  }
  // Dropping the oldest step first keeps the size at 30 or less: with 30 stored, step 1 goes and
  // the new one becomes the 30th.
  if (history.size() >= kUndoSteps) history.erase(history.begin());
  history.push_back(Now());
  ShowUndoState();
}

void LoadCharacterDressup::ShowUndoState() {
  if (UndoButton) UndoButton->interactable = !history.empty() && historyGirl == CharacterInit::CC;
}

void LoadCharacterDressup::PrepareParticles() {
  // The first place decides for the whole list; when it is null, the other effects are left
  // untouched too.
  if (Particles.empty() || !Particles[0]) return;
  for (platform::ParticleSystem* effect : Particles) {
    if (!effect) continue;
    effect->Object()->SetActive(true);
    effect->emissionEnabled = false;
  }
}

void LoadCharacterDressup::RestartEffect(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= Particles.size() || !Particles[static_cast<std::size_t>(index)]) return;
  platform::ParticleSystem* effect = Particles[static_cast<std::size_t>(index)];
  effect->emissionEnabled = true;
  // Stop comes before Play so that an effect still running from the previous tap starts over.
  effect->Stop();
  effect->Play();
}

void LoadCharacterDressup::LoadAll() { C::ComposeLiveLook(*Object()); }

void LoadCharacterDressup::LoadAllSelected(int Nr, int CC) {
  // Checked here because both numbers index the record arrays directly below; GirlOf would clamp a
  // wrong CC, but the array access would not.
  if (Nr < 0 || Nr >= TCharacter::kRows || CC < 0 || CC >= TCharacters::kCount) {
    platform::Debug::Log("LoadAllSelected: there is no photo row " + std::to_string(Nr) + " of character " + std::to_string(CC));
    return;
  }
  C::Layers layers = C::ChildrenOf(*Object());
  // ChildrenOf leaves the facing null, so it is set here to let the photo's own facing take
  // effect.
  layers.facing = Object();
  C::Compose(CharacterInit::Personaje.Caracter[static_cast<std::size_t>(CC)].IDP[static_cast<std::size_t>(Nr)], C::GirlOf(CC), layers);
}

void LoadCharacterDressup::LoadCloths(int id) {
  const int c = SelectMenuScript::CurrentMenu;
  if (c < 1 || c > C::kCategoryCount) {
    platform::Debug::Log("LoadCloths: there is no category " + std::to_string(c));
    return;
  }
  if (id < 0) {
    platform::Debug::Log("LoadCloths: there is no item " + std::to_string(id));
    return;
  }
  // A reference into the record: each write to it changes the girl's stored look at once.
  auto& look = CharacterInit::Current().IDP[0];
  // Tapping the worn item turns into item 0, which means nothing worn. With blouse 4 on, a tap on
  // 4 stores 0 and switches the blouse layer off.
  if (id == look[static_cast<std::size_t>(c)]) id = 0;
  // Taking off what is not worn changes nothing, so it is no step to undo.
  if (id != 0 || look[static_cast<std::size_t>(c)] != 0) Remember();
  look[static_cast<std::size_t>(c)] = id;

  const C::Girl girl = C::GirlOf(CharacterInit::CC);
  platform::Image* layer = C::Layer(*Object(), C::LayerOfCategory(c));
  if (id == 0) {
    // Hair is never switched off: without a hairstyle item she gets her own hair back, in her
    // chosen colour.
    if (c == C::kHairstyle) C::SetSprite(layer, C::HairSprite(girl, 0));
    else C::SwitchOff(layer);
    return;
  }

  const PutOn& row = kPutOn[static_cast<std::size_t>(c - 1)];
  // Read before the loop below clears the dress column; afterwards a blouse could no longer tell
  // that a dress is still drawn on the lower-body layer.
  const bool dressWasWorn = look[C::kDress] != 0;
  RestartEffect(row.effect);
  C::ShowSprite(layer, c == C::kHairstyle ? C::HairSprite(girl, id) : C::WornSprite(c, id));
  if (row.extraLayerOff >= 0 && (!row.onlyOverADress || dressWasWorn)) C::SwitchOff(C::Layer(*Object(), row.extraLayerOff));
  for (int column : row.clearedColumns)
    if (column != 0) look[static_cast<std::size_t>(column)] = 0;
}

void LoadCharacterDressup::Surprise() {
  TCharacter& girl = CharacterInit::Current();
  const Snapshot before = Now();
  // At least 1, so a setting of 0 or less still gives the range 1 to 1 and each pick is item 1.
  const int items = std::max<int>(1, ItemsPerCategory);
  auto item = [items] { return platform::Random::Range(1, items + 1); };
  Snapshot next;
  // A look of a dozen random picks repeats the old one about once in a billion; a few draws are
  // plenty, and the last draw is changed by hand should they all repeat.
  for (int attempt = 0; attempt < 8 && (attempt == 0 || next == before); ++attempt) {
    next = Snapshot{};
    // Starts from the old row to keep the facing and the podium decor (columns 0 and 12 to 15);
    // only categories 1 to 11 are emptied and drawn again.
    next.look = before.look;
    for (int c = 1; c <= C::kCategoryCount; ++c) next.look[static_cast<std::size_t>(c)] = 0;
    next.look[C::kHairstyle] = item();
    if (platform::Random::Range(0, 2) == 0) {
      next.look[C::kDress] = item();
    } else {
      next.look[C::kBlouse] = item();
      constexpr std::array<int, 3> kLower = {C::kSkirt, C::kTrousers, C::kShorts};
      next.look[static_cast<std::size_t>(kLower[static_cast<std::size_t>(platform::Random::Range(0, 3))])] = item();
    }
    for (int c : {C::kTights, C::kShoes, C::kBag, C::kNecklace, C::kCrown}) next.look[static_cast<std::size_t>(c)] = item();
    next.hairColour = platform::Random::Range(0, LookPalette::kChoices);
  }
  // Moving to the next hair colour guarantees a difference: choice 2 becomes 3, and 5 wraps to 0.
  // This matters most with few items: with one per category there are only 4 outfits times 6
  // colours, 24 looks.
  if (next == before) next.hairColour = (LookPalette::ValidChoice(before.hairColour) + 1) % LookPalette::kChoices;

  // Stored only now, after the draws, so that a surprise is one step however many draws it took.
  Remember();
  girl.IDP[0] = next.look;
  girl.HairColour = next.hairColour;
  LoadAll();
  for (int effect = 0; effect < kEffectCount; ++effect) RestartEffect(effect);
}

void LoadCharacterDressup::Undo() {
  // Steps made for another girl are not applied to this one; they stay until the next Remember
  // clears them, and the button is refreshed to match.
  if (history.empty() || historyGirl != CharacterInit::CC) {
    ShowUndoState();
    return;
  }
  // Copied before pop_back, which destroys the stored step. Nothing records the look being
  // replaced, so an undo cannot itself be undone.
  const Snapshot back = history.back();
  history.pop_back();
  TCharacter& girl = CharacterInit::Current();
  girl.IDP[0] = back.look;
  girl.HairColour = back.hairColour;
  LoadAll();
  ShowUndoState();
}

void LoadCharacterDressup::Declare(platform::TypeBuilder<LoadCharacterDressup>& t) {
  t.Field("Particles", &LoadCharacterDressup::Particles);
  t.Handler("LoadCloths", &LoadCharacterDressup::LoadCloths);
  t.Handler("LoadAll", &LoadCharacterDressup::LoadAll);
  t.Field("UndoButton", &LoadCharacterDressup::UndoButton).Field("ItemsPerCategory", &LoadCharacterDressup::ItemsPerCategory);
  t.Handler("Surprise", &LoadCharacterDressup::Surprise).Handler("Undo", &LoadCharacterDressup::Undo);
  t.Custom("UndoSteps", nullptr, [](const LoadCharacterDressup& d) { return nlohmann::json(d.UndoSteps()); });
  t.Static("Orientation", &Orientation);
}

DRESSUP_REGISTER(LoadCharacterDressup)

// The girl it draws, for her pictures to be decoded while the transition to its screen plays.
const bool kShowsTheGirl = platform::PicturesAhead::AddShownBy("LoadCharacterDressup", [] { return OutfitComposer::CurrentGirlSprites(); });

}  // namespace wardrobe
