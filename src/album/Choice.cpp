/*
 * Holds stateless helpers that step a numbered choice and draw it, leaving the image changes to
 * OutfitComposer.
 */
#include "album/Choice.h"

#include "platform/engine/GameObject.h"
#include "wardrobe/OutfitComposer.h"

namespace album {

// With a count of 6, 4 gives 5 and 5 gives 0; a value already past the end, such as 9, also
// returns to 0.
std::int32_t Choice::Next(std::int32_t value, int count) { return value >= count - 1 ? 0 : value + 1; }

std::string Choice::SpritePath(std::string_view prefix, std::int32_t value) { return std::string(prefix) + std::to_string(value); }

void Choice::ShowIfChosen(platform::Image* layer, std::string_view prefix, std::int32_t value) {
  if (value != 0) wardrobe::OutfitComposer::ShowSprite(layer, SpritePath(prefix, value));
  else wardrobe::OutfitComposer::SwitchOff(layer);
}

void Choice::ShowButton(platform::Button* button, bool on, std::string_view onSprite, std::string_view offSprite) {
  if (!button) return;
  wardrobe::OutfitComposer::SetSprite(button->Object()->GetComponent<platform::Image>(), std::string(on ? onSprite : offSprite));
}

}  // namespace album
