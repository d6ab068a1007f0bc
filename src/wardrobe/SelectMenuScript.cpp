/*
 * Drives the category bar through two process-wide values, the selected category and a count of
 * changes, together with this object's button pictures and item strip. Awake clears the count
 * before Start raises it for a look that already has something in it, so the two must run in that
 * order. After that each accepted tap goes through ChangeSelected, which counts it, swaps two
 * pictures and refills the strip.
 */
#include "wardrobe/SelectMenuScript.h"

#include "platform/core/Debug.h"
#include "wardrobe/CharacterInit.h"
#include "wardrobe/ElementeMenu.h"
#include "wardrobe/OutfitComposer.h"

namespace wardrobe {

std::int32_t SelectMenuScript::CurrentMenu = 1;
std::int32_t SelectMenuScript::Nr = 0;

namespace {
// Category changes after which the next button shows; arriving with a chosen look counts as more.
constexpr int kChangesForNext = 3;
constexpr int kChangesWhenDressed = 4;

// Moves an object back to the start of its row: its own horizontal position, 0, 0.
void BackToRowStart(platform::GameObject* o) {
  if (o) o->SetLocalPosition({o->LocalPosition().x, 0, 0});
}
}  // namespace

void SelectMenuScript::Awake() { Nr = 0; }

void SelectMenuScript::Start() {
  CurrentMenu = OutfitComposer::kHairstyle;
  if (Chenar) ElementeMenu::ReloadHeighLights(Chenar);
  else platform::Debug::Log("SelectMenuScript on " + Object()->Path() + ": " + ContentProblem());

  const auto& look = CharacterInit::Current().IDP[0];
  // Column 0 holds a photo's facing, so the scan starts at 1. One nonzero value in any later
  // column, decor included, sets Nr to 4, which passes the limit of 3 and shows the button at
  // once.
  for (std::size_t column = 1; column < look.size(); ++column)
    if (look[column] != 0) {
      Nr = kChangesWhenDressed;
      break;
    }
  if (Nr >= kChangesForNext) ShowNextButton();
}

void SelectMenuScript::ChangeSelected(int ID) {
  if (ID < 1 || ID > OutfitComposer::kCategoryCount) {
    platform::Debug::Log("ChangeSelected: there is no category " + std::to_string(ID));
    return;
  }
  ++Nr;
  if (Nr >= kChangesForNext) ShowNextButton();
  // Off comes before on so that a tap on the category already selected ends with its picture on;
  // such a tap still counts in Nr.
  SetButtonPicture(CurrentMenu, TerminatieOff);
  CurrentMenu = ID;
  SetButtonPicture(ID, TerminatieOn);
  if (Chenar && IdFunction == 1) {
    BackToRowStart(Chenar->Parent());
    ElementeMenu::UpdateButtons(Chenar);
    BackToRowStart(Chenar);
  }
}

void SelectMenuScript::ReloadHeighlights() {
  if (Chenar) ElementeMenu::ReloadHeighLights(Chenar);
}

std::string SelectMenuScript::ContentProblem() const {
  if (!Chenar) return "Chenar (the item strip) is not set; the category menu needs it to highlight the worn item";
  return {};
}

void SelectMenuScript::SetButtonPicture(int category, const std::string& suffix) {
  // A category without an entry in NumeButoane is skipped, so a short list leaves its button as it
  // is.
  if (category < 1 || static_cast<std::size_t>(category) > NumeButoane.size()) return;
  OutfitComposer::SetSprite(OutfitComposer::Layer(*Object(), category - 1), NumeButoane[static_cast<std::size_t>(category - 1)] + suffix);
}

void SelectMenuScript::ShowNextButton() {
  if (ButtonNext) ButtonNext->SetActive(true);
}

void SelectMenuScript::Declare(platform::TypeBuilder<SelectMenuScript>& t) {
  t.Field("NumeButoane", &SelectMenuScript::NumeButoane);
  t.Field("TerminatieOn", &SelectMenuScript::TerminatieOn).Field("TerminatieOff", &SelectMenuScript::TerminatieOff);
  t.Field("Chenar", &SelectMenuScript::Chenar).Field("ButtonNext", &SelectMenuScript::ButtonNext);
  t.State("IdFunction", &SelectMenuScript::IdFunction);
  t.Handler("ChangeSelected", &SelectMenuScript::ChangeSelected);
  t.Handler("ReloadHeighlights", &SelectMenuScript::ReloadHeighlights);
  t.Static("CurrentMenu", &CurrentMenu).Static("Nr", &Nr);
  t.Validate([](const SelectMenuScript& s) { return s.ContentProblem(); });
}

DRESSUP_REGISTER(SelectMenuScript)

}  // namespace wardrobe
