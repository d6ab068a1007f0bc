// The skin tones and hair colours a girl can take, as the game and the art tool both name them. Each
// girl has kChoices of each: choice 0 is her own (the pictures she was first drawn with), choices 1 to
// 5 are entries of the common palettes, the ones that differ most from her own. A palette entry p
// (1 to kEntries) is drawn by the art tool as sprite variants whose resource paths end in "-skin<p>" or
// "-hair<p>" (docs/art.md lists them); choice 0 uses the plain paths, so a look without a chosen tone
// or colour is drawn exactly as it always was. The colours themselves live with the art tool.
//
// Header only and free of the engine, so the art tool includes it too: one table for both.
#pragma once
#include <array>
#include <cstdint>

namespace wardrobe {

class LookPalette {
 public:
  static constexpr int kGirls = 5;
  // Skin tones and hair colours each girl can take (her own first).
  static constexpr int kChoices = 6;
  // Entries of each common palette.
  static constexpr int kEntries = 6;

  // The palette entry of skin choice `choice` (0 to kChoices - 1) of girl index `girl` (0 to 4): 0 for
  // her own tone, 1 to kEntries for a palette tone. Values out of range count as her own (0), so a
  // save file from elsewhere can never pick a picture that does not exist.
  static constexpr int SkinEntry(int girl, int choice) { return Entry(kSkin, girl, choice); }
  // The same for hair colours.
  static constexpr int HairEntry(int girl, int choice) { return Entry(kHair, girl, choice); }
  // A choice as stored (any 32-bit value) brought into 0 to kChoices - 1; anything else is 0.
  static constexpr int ValidChoice(std::int32_t choice) { return choice >= 0 && choice < kChoices ? choice : 0; }

 private:
  using Table = std::array<std::array<int, kChoices - 1>, kGirls>;
  // Palette tones, light to deep: 1 fair, 2 light beige, 3 tan, 4 warm brown, 5 brown, 6 deep brown.
  // Each girl skips the one nearest her own.
  static constexpr Table kSkin = {{
      {2, 3, 4, 5, 6},  // Amelia, fair
      {2, 3, 4, 5, 6},  // Elle, fair with freckles
      {1, 3, 4, 5, 6},  // Lydia, light tan
      {1, 2, 3, 5, 6},  // Mia, warm brown
      {1, 2, 3, 4, 6},  // Violet, brown
  }};
  // Palette colours: 1 black, 2 dark brown, 3 chestnut, 4 golden blonde, 5 copper, 6 candy pink.
  // Each girl skips the one nearest her own; Violet, whose own is already a fantasy violet, skips pink.
  static constexpr Table kHair = {{
      {1, 2, 3, 5, 6},  // Amelia, blonde
      {1, 2, 3, 4, 6},  // Elle, ginger
      {2, 3, 4, 5, 6},  // Lydia, black
      {1, 3, 4, 5, 6},  // Mia, dark brown
      {1, 2, 3, 4, 5},  // Violet, violet
  }};

  static constexpr int Entry(const Table& table, int girl, int choice) {
    if (girl < 0 || girl >= kGirls || choice <= 0 || choice >= kChoices) return 0;
    return table[static_cast<std::size_t>(girl)][static_cast<std::size_t>(choice - 1)];
  }
};

}  // namespace wardrobe
