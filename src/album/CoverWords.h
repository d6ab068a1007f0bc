// The words of a magazine cover's title and subtitle. Their pictures carry only the band, ribbon or
// badge; the words are written over them in the player's language, each in its own place on the
// cover (the same places the art tool draws the bands in, on the cover's 900 x 1200 canvas), so the
// editor, the album and the kept picture all show them and no word is baked into the art.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"

namespace album {

class CoverWords {
 public:
  CoverWords() = delete;
  enum class Kind { Title, Subtitle };
  static constexpr int kChoices = 8;
  // The name of the label under a title or subtitle layer that shows the words.
  static constexpr const char* kLabel = "Words";

  // The English words of choice `value` (1 to kChoices); empty for any other value.
  static std::string English(Kind kind, std::int32_t value);
  // Writes choice `value`'s words, translated, into the label under `layer` and places and sizes
  // them for the layer's cover; 0 (or any value without words) hides the label. A layer without
  // the label is left alone.
  static void Show(platform::GameObject* layer, Kind kind, std::int32_t value);
};

}  // namespace album
