// The two operations on the dress-up screen's item strip: fill every item button with the picture of
// the selected category, and put the highlight frame on the item the current girl wears. The strip's
// child k - 1 shows item k; the image on a button's own object is its frame, the image on its first
// child the item picture. A strip that is null, or buttons lacking those images, are skipped.
#pragma once
#include <array>
#include <string_view>

#include "platform/engine/GameObject.h"

namespace wardrobe {

class ElementeMenu {
 public:
  // Item-picture prefix of each category, index = category - 1; item k's picture is prefix + k.
  static constexpr std::array<std::string_view, 11> NumeButoane = {
      "Sprites/PREZENTARE ELEMENTE/B-coafura", "Sprites/PREZENTARE ELEMENTE/B-rochie",    "Sprites/PREZENTARE ELEMENTE/B-bluza",
      "Sprites/PREZENTARE ELEMENTE/B-fusta",   "Sprites/PREZENTARE ELEMENTE/B-pantaloni", "Sprites/PREZENTARE ELEMENTE/B-pantalonasi",
      "Sprites/PREZENTARE ELEMENTE/B-colanti", "Sprites/PREZENTARE ELEMENTE/B-pantofi",   "Sprites/PREZENTARE ELEMENTE/B-poseta",
      "Sprites/PREZENTARE ELEMENTE/B-colier",  "Sprites/PREZENTARE ELEMENTE/B-coronita",
  };

  ElementeMenu() = delete;

  // Refreshes the highlight, then shows the selected category's pictures on every item button.
  static void UpdateButtons(platform::GameObject* objectRef);
  // Switches every frame off, then on for the item worn in the selected category (if any).
  static void ReloadHeighLights(platform::GameObject* objectRef);
};

}  // namespace wardrobe
