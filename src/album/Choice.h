// Small rules shared by the podium, the cover editor and the album: how a decor or cover choice
// steps, and how an image layer and a button show a choice. A choice is a small number; the sprite
// of value v is a resource-path prefix followed by v in decimal.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace album {

class Choice {
 public:
  Choice() = delete;

  // value + 1, back to 0 once that reaches `count`, so the values run 0, 1, ..., count - 1, 0, ...
  static std::int32_t Next(std::int32_t value, int count);
  // prefix followed by value in decimal.
  static std::string SpritePath(std::string_view prefix, std::int32_t value);
  // Value not 0: the layer on with the sprite of the value. Value 0: the layer off, its sprite kept.
  // A null layer is skipped.
  static void ShowIfChosen(platform::Image* layer, std::string_view prefix, std::int32_t value);
  // The On or Off picture on the image of the button's own object; a null button is skipped.
  static void ShowButton(platform::Button* button, bool on, std::string_view onSprite, std::string_view offSprite);
};

}  // namespace album
