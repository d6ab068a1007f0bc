// The settings' language choice, behind the grown-ups' gate: a button showing the language in force
// (its flag and its own name) opens a page with one button per language. Choosing one keeps it in
// the preference store and reloads the screen, so every text comes up in the new language.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace shell {

class LanguageMenu : public platform::Behaviour {
 public:
  // The button showing the language in force; its children "Flag" (Image) and "Name" (Text).
  platform::GameObject* current = nullptr;
  // One per language in the game's order (English first), each with "Flag" and "Name" children.
  std::vector<platform::GameObject*> choices;

  void Awake() override;
  void OnEnable() override;

  // Puts the language with this code in force and keeps it; an unknown code changes nothing.
  void Choose(const std::string& code);

  static void Declare(platform::TypeBuilder<LanguageMenu>& t);

 private:
  void Show(platform::GameObject* button, const std::string& code) const;
};

}  // namespace shell
