/*
 * Shows the current girl's bubble picture and translated line, plays the bubble's animation and
 * decides whether the reset button is visible. The character index in CharacterInit selects both
 * picture and words, and ShowMessage reads it anew on each call. CheckReset also works alone, as a
 * handler for when the look changes. A callback registered at start-up names the bubble picture so
 * that it can be decoded ahead of the screen.
 */
#include "shell/Message.h"

#include <array>

#include "platform/assets/PicturesAhead.h"
#include "platform/assets/Resources.h"
#include "platform/i18n/Language.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wardrobe/CharacterInit.h"

namespace shell {
namespace {
// Indexed by character, in the same order as kLines; a change of order in one array must be made
// in the other too, or a girl gets another's words.
constexpr std::array<const char*, 5> kBubbles = {"Sprites/butoane&co/norisorAmelia", "Sprites/butoane&co/norisorElle",
                                                 "Sprites/butoane&co/norisorLydia", "Sprites/butoane&co/norisorMia",
                                                 "Sprites/butoane&co/norisorViolet"};
// What each girl says, written over her bubble in the player's language.
constexpr std::array<const char*, 5> kLines = {platform::TrLater("Dress me up!"), platform::TrLater("Let's play!"),
                                               platform::TrLater("Pick my look!"), platform::TrLater("So stylish!"),
                                               platform::TrLater("Make me shine!")};
// The look entries that count as chosen items: everything before the podium decor.
constexpr std::size_t kLookEntries = 12;
}  // namespace

std::string Message::Line(int cc) {
  // The range is tested while cc is still signed, because a negative index cast to size_t would
  // become a huge one.
  if (cc < 0 || cc >= static_cast<int>(kLines.size())) return "";
  return kLines[static_cast<std::size_t>(cc)];
}

std::string Message::BubblePath(int cc) {
  if (cc < 0 || cc >= static_cast<int>(kBubbles.size())) return "";
  return kBubbles[static_cast<std::size_t>(cc)];
}

void Message::Start() {
  ShowMessage();
  PlayText();
}

void Message::PlayText() {
  if (auto* animator = Object()->GetComponent<platform::Animator>()) animator->Play("Text");
}

void Message::ShowMessage() {
  // The reset button and the animation are handled before the index is checked, so they are
  // updated even when there is no bubble to show.
  CheckReset();
  PlayText();
  const std::string path = BubblePath(wardrobe::CharacterInit::CC);
  if (path.empty()) return;
  if (auto* image = Object()->GetComponent<platform::Image>()) image->sprite = platform::Resources::LoadSprite(path);
  // Line returns the English key and Tr looks it up at this moment, so the words follow the
  // language in force when the bubble is shown.
  if (platform::GameObject* label = Object()->Find(kWords))
    if (auto* words = label->GetComponent<platform::Text>()) words->text = platform::Language::Tr(Line(wardrobe::CharacterInit::CC));
}

void Message::CheckReset() {
  if (!buttonReset) return;
  // Shown first and hidden again only if the loop finds nothing. If entry 3 is the first non-zero
  // one, the method returns at i = 3 with the button visible; a non-zero entry from index 12 on
  // does not count.
  buttonReset->SetActive(true);
  const auto& look = wardrobe::CharacterInit::Current().IDP[0];
  for (std::size_t i = 0; i < kLookEntries; ++i)
    if (look[i] != 0) return;
  buttonReset->SetActive(false);
}

void Message::Declare(platform::TypeBuilder<Message>& t) {
  t.Field("timer", &Message::timer).Field("buttonReset", &Message::buttonReset);
  t.Handler("ShowMessage", &Message::ShowMessage).Handler("CheckReset", &Message::CheckReset);
}

DRESSUP_REGISTER(Message)

// The current girl's bubble, for its picture to be decoded while the transition to its screen plays.
const bool kShowsTheBubble = platform::PicturesAhead::AddShownBy("Message", [] {
  // Runs when the callback is called, not when it is registered, so it uses the character index of
  // that time. A sprite that did not load gives an empty list instead of a null entry.
  platform::SpriteRef bubble = platform::Resources::LoadSprite(Message::BubblePath(wardrobe::CharacterInit::CC));
  return bubble ? std::vector<platform::SpriteRef>{bubble} : std::vector<platform::SpriteRef>{};
});

}  // namespace shell
