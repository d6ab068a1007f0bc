/*
 * Both operations work on the category held in the static SelectMenuScript::CurrentMenu, so a
 * caller sets that first. The worn item comes from row 0 of the current girl's look grid, and its
 * number also gives the button: item 3 is child 2.
 */
#include "wardrobe/ElementeMenu.h"

#include <string>

#include "platform/ui/Image.h"
#include "wardrobe/CharacterInit.h"
#include "wardrobe/OutfitComposer.h"
#include "wardrobe/SelectMenuScript.h"

namespace wardrobe {
namespace {
platform::Image* ImageOn(const platform::GameObject* o) { return o ? o->GetComponent<platform::Image>() : nullptr; }

bool SelectedCategoryValid() {
  return SelectMenuScript::CurrentMenu >= 1 && SelectMenuScript::CurrentMenu <= OutfitComposer::kCategoryCount;
}
}  // namespace

void ElementeMenu::ReloadHeighLights(platform::GameObject* objectRef) {
  if (!objectRef) return;
  // Frames go off before the category is checked, so an invalid category leaves the strip with no
  // highlight.
  for (const auto& child : objectRef->Children()) OutfitComposer::SwitchOff(ImageOn(child.get()));
  if (!SelectedCategoryValid()) return;
  const std::int32_t worn = CharacterInit::Current().IDP[0][static_cast<std::size_t>(SelectMenuScript::CurrentMenu)];
  if (worn <= 0) return;
  if (platform::Image* frame = ImageOn(objectRef->ChildOrNull(static_cast<std::size_t>(worn - 1)))) frame->SetEnabled(true);
}

void ElementeMenu::UpdateButtons(platform::GameObject* objectRef) {
  if (!objectRef) return;
  ReloadHeighLights(objectRef);
  if (!SelectedCategoryValid()) return;
  const std::string prefix(NumeButoane[static_cast<std::size_t>(SelectMenuScript::CurrentMenu - 1)]);
  const std::size_t count = objectRef->ChildCount();
  for (std::size_t k = 1; k <= count; ++k) {
    // Category 2 and k = 3 load "Sprites/PREZENTARE ELEMENTE/B-rochie3". The picture's on/off
    // state stays as it was.
    OutfitComposer::SetSprite(ImageOn(objectRef->Child(k - 1)->ChildOrNull(0)), prefix + std::to_string(k));
  }
}

}  // namespace wardrobe
