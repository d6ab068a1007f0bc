/*
 * Fills the language buttons with flags and names and carries out a switch of language. Awake
 * fills the list of choices once, while OnEnable refreshes the button of the language in force on
 * each enabling; both go through Show. Choose stores the code first, then either redraws that
 * button or sets the language and reloads the active scene.
 */
#include "shell/LanguageMenu.h"

#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/i18n/Language.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace shell {
namespace {
constexpr const char* kFlagSprite = "Sprites/ui/flag-";

// Searches direct children only and returns the first match. The parent keeps ownership of the
// returned object.
platform::GameObject* Child(platform::GameObject* o, const std::string& name) {
  for (auto& c : o->Children())
    if (c->Name() == name) return c.get();
  return nullptr;
}
}  // namespace

void LanguageMenu::Show(platform::GameObject* button, const std::string& code) const {
  const platform::LanguageInfo* info = platform::Language::Find(code);
  if (!button || !info) return;
  if (platform::GameObject* flag = Child(button, "Flag"))
    if (auto* image = flag->GetComponent<platform::Image>()) image->sprite = platform::Resources::LoadSprite(kFlagSprite + info->code);
  if (platform::GameObject* name = Child(button, "Name"))
    if (auto* label = name->GetComponent<platform::Text>()) label->text = info->name;
}

void LanguageMenu::Awake() {
  const auto& all = platform::Language::All();
  // Buttons and languages pair up by position, and the shorter list ends the loop: with 3 buttons
  // and 5 languages, the last two languages get no button.
  for (std::size_t i = 0; i < choices.size() && i < all.size(); ++i) Show(choices[i], all[i].code);
}

void LanguageMenu::OnEnable() {
  // The pseudo-language shows as English's button: it is a check of layouts, not a choice.
  const std::string& code = platform::Language::Current();
  Show(current, code == platform::Language::kPseudo ? "en" : code);
}

void LanguageMenu::Choose(const std::string& code) {
  // Checked before anything is stored, so a refused code leaves both the preferences and the
  // running language as they were.
  if (!platform::Language::Find(code) || code == platform::Language::kPseudo) {
    platform::Debug::Log("LanguageMenu: no language '" + code + "'");
    return;
  }
  platform::Prefs::SetString(platform::Language::kPrefsKey, code);
  platform::Prefs::Save();
  // The language already in force needs no reload. With the pseudo-language in force, choosing
  // "en" does not match here and goes on to the switch, although the button already shows English.
  if (code == platform::Language::Current()) {
    OnEnable();
    return;
  }
  // The language has to be set before the scene loads, since the reloaded texts come up in
  // whatever is in force then.
  platform::Language::Set(code);
  if (platform::Scene* scene = platform::SceneManager::ActiveScene()) platform::SceneManager::LoadScene(scene->Name());
}

void LanguageMenu::Declare(platform::TypeBuilder<LanguageMenu>& t) {
  t.Field("current", &LanguageMenu::current).Field("choices", &LanguageMenu::choices);
  t.Handler("Choose", &LanguageMenu::Choose);
}

DRESSUP_REGISTER(LanguageMenu)

}  // namespace shell
