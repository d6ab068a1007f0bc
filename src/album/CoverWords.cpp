/*
 * Writes the words of a cover choice onto its label. Two constant tables hold one place per
 * choice, and PlaceOf picks the row, or null for a number without words. Show turns that row's
 * canvas pixels into anchors and a letter size relative to the layer, so the same tables serve
 * covers of different sizes.
 */
#include "album/CoverWords.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/RectTransform.h"
#include "platform/i18n/Language.h"
#include "platform/ui/Text.h"

namespace album {
namespace {

// Where a choice's words go, in pixels of the 900 x 1200 cover canvas (origin top-left), with the
// size of their letters in the same pixels and the colours of the letters and their rim.
struct Place {
  const char* english;
  float left, top, right, bottom;
  float letters;
  std::uint32_t colour, rim;
};
constexpr float kCanvasW = 900, kCanvasH = 1200;

// Mastheads: short and bright, one word where it can be; the band is drawn at 40..860 x 60..330.
constexpr std::array<Place, CoverWords::kChoices> kTitles = {{
    {platform::TrLater("GLAM"), 60, 80, 840, 310, 190, 0xffffff, 0xd9266e},
    {platform::TrLater("SUPERSTAR"), 60, 80, 840, 310, 140, 0xfff07a, 0x7a4a00},
    {platform::TrLater("RAINBOW"), 60, 80, 840, 310, 160, 0xffffff, 0x4b2a7a},
    {platform::TrLater("CHIC"), 60, 80, 840, 310, 200, 0xdffaf0, 0x0f4a3c},
    {platform::TrLater("SPARKLE"), 60, 80, 840, 310, 160, 0xf1e4ff, 0x2e1466},
    {platform::TrLater("SUNSHINE"), 60, 80, 840, 310, 150, 0xfff4b0, 0xb5480f},
    {platform::TrLater("PRINCESS"), 60, 80, 840, 310, 140, 0xffe3f1, 0x8f1f5a},
    {platform::TrLater("TRENDY"), 60, 80, 840, 310, 170, 0xdff2ff, 0x0f3566},
}};

// Headlines: on the ribbons and bands along the bottom, two of them in round badges.
constexpr std::array<Place, CoverWords::kChoices> kSubtitles = {{
    {platform::TrLater("Spring Looks!"), 100, 995, 800, 1085, 60, 0xffffff, 0x2f7a4a},
    {platform::TrLater("Style Star of the Year"), 90, 955, 810, 1115, 56, 0xfff07a, 0x6b3a00},
    {platform::TrLater("Top 10 Outfits"), 630, 300, 830, 500, 44, 0xffffff, 0x8f1f43},
    {platform::TrLater("Fashion Week Special"), 100, 1005, 800, 1095, 56, 0xffffff, 0x3e1f7a},
    {platform::TrLater("Happy Colours!"), 70, 1015, 830, 1135, 76, 0xffffff, 0xd9266e},
    {platform::TrLater("Party Time!"), 80, 330, 260, 510, 40, 0xffffff, 0x8a5a00},
    {platform::TrLater("Best Friends Club"), 125, 995, 775, 1095, 58, 0xffffff, 0x0f3566},
    {platform::TrLater("The Glitter Issue"), 70, 1015, 830, 1125, 66, 0xfff4c2, 0x8a5a00},
}};

const Place* PlaceOf(CoverWords::Kind kind, std::int32_t value) {
  if (value < 1 || value > CoverWords::kChoices) return nullptr;
  // Choices count from 1 and rows from 0: choice 1 is row 0 and choice 8 is row 7.
  const auto& table = kind == CoverWords::Kind::Title ? kTitles : kSubtitles;
  return &table[static_cast<std::size_t>(value - 1)];
}

// Splits 0xRRGGBB into channels from 0 to 1, fully opaque: 0xd9266e holds 217, 38 and 110, which
// give about 0.85, 0.15 and 0.43.
platform::Color Shade(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1};
}

}  // namespace

std::string CoverWords::English(Kind kind, std::int32_t value) {
  const Place* place = PlaceOf(kind, value);
  return place ? place->english : "";
}

void CoverWords::Show(platform::GameObject* layer, Kind kind, std::int32_t value) {
  platform::GameObject* label = layer ? layer->Find(kLabel) : nullptr;
  if (!label) return;
  auto* words = label->GetComponent<platform::Text>();
  const Place* place = PlaceOf(kind, value);
  // Hiding the label keeps the words of an earlier choice from staying on the cover when the new
  // choice has none.
  if (!words || !place || !label->Rect() || !layer->Rect()) {
    label->SetActive(false);
    return;
  }
  platform::RectTransform& rect = *label->Rect();
  // Anchors count upwards from the bottom and the table downwards from the top, so the minimum
  // takes the place's bottom and the maximum its top. GLAM's 60, 80, 840, 310 give about (0.067,
  // 0.742) and (0.933, 0.933).
  rect.anchorMin = {place->left / kCanvasW, 1 - place->bottom / kCanvasH};
  rect.anchorMax = {place->right / kCanvasW, 1 - place->top / kCanvasH};
  // With no size or offset added to the anchors, the label fills exactly the part of its parent
  // that they mark out.
  rect.sizeDelta = {0, 0};
  rect.SetAnchoredPosition({0, 0});
  const float coverHeight = layer->Rect()->RectSize().y;
  // Letters scale with the layer's height: GLAM's 190 becomes 95 on a layer 600 high. The lower
  // limit of 1 covers a layer whose height is still 0.
  words->fontSize = std::max(1, static_cast<int>(std::lround(place->letters * coverHeight / kCanvasH)));
  // The table keeps the English words, so they are translated at each Show and follow the language
  // then in force.
  words->text = platform::Language::Tr(place->english);
  words->color = Shade(place->colour);
  words->outline = Shade(place->rim);
  words->bold = true;
  words->alignment = 1;
  words->verticalAlign = 1;
  label->SetActive(true);
}

}  // namespace album
