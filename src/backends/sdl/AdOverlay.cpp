/*
 * Paints the ads of the given screen state over whatever the painter has already drawn, and keeps
 * no state of its own. The banner comes first, then the dimming layer and the card of a
 * full-screen ad, so a full-screen ad covers the banner. Rectangles are in canvas units and become
 * output pixels through the painter's view; the text is fitted into strips of them.
 */
#include "backends/sdl/AdOverlay.h"

#include <string>

#include "platform/adsdk/AdInput.h"
#include "platform/engine/Screen.h"
#include "platform/i18n/Language.h"

namespace sdlbackend {
namespace {
using platform::Color;
using platform::Language;
using platform::adsdk::AdFormat;
using platform::adsdk::AdInput;
using platform::adsdk::AdScreen;

constexpr Color kCardColor{0.97f, 0.97f, 1.0f, 1};
constexpr Color kInk{0.2f, 0.2f, 0.3f, 1};
constexpr Color kFrame{0.55f, 0.6f, 0.75f, 1};
constexpr Color kAccent{0.25f, 0.55f, 0.95f, 1};

std::string FormatLabel(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return Language::Tr("Banner");
    case AdFormat::Interstitial: return Language::Tr("Interstitial");
    case AdFormat::Rewarded: return Language::Tr("Rewarded");
  }
  return "";
}

// A strip of text inside a canvas rectangle: from `top` (fraction of the height from the top) over
// `height` (fraction), centred.
void Label(Painter& p, TextRenderer& text, const platform::Rect& r, const std::string& s, float sizeFraction, bool bold, Color c,
           float top = 0, float height = 1) {
  // The text size is a fraction of the strip, not of the whole rectangle: in a box 100 pixels
  // high, top 0.05, height 0.6 and size 0.5 give a strip from 5 to 65 with 30-pixel text.
  const SDL_FRect box = p.View().ToPixels(r);
  const SDL_FRect line{box.x, box.y + box.h * top, box.w, box.h * height};
  text.Draw(s, line.h * sizeFraction, bold, c, line, 1);
}

}  // namespace

void AdOverlay::Draw(Painter& p, TextRenderer& text, const AdScreen& screen) {
  const CanvasView& view = p.View();
  if (const auto banner = screen.BannerRect()) {
    const SDL_FRect r = view.ToPixels(*banner);
    p.Fill(r, kCardColor);
    // The border scales with the canvas but is at least one pixel thick, so it does not fade out
    // in a small window.
    p.Outline(r, std::max(1.0f, 4 * view.Scale()), kFrame);
    Label(p, text, *banner, Language::Tr("Test Ad"), 0.5f, true, kInk, 0.05f, 0.6f);
    Label(p, text, *banner, FormatLabel(AdFormat::Banner), 0.7f, false, kFrame, 0.6f, 0.35f);
  }
  if (!screen.fullScreen) return;
  // Given in output pixels rather than canvas units, so the margins around the canvas are dimmed
  // too.
  p.Fill({0, 0, static_cast<float>(view.OutputWidth()), static_cast<float>(view.OutputHeight())}, {0, 0, 0, 0.8f});
  const SDL_FRect card = view.ToPixels(AdInput::kCard);
  p.Fill(card, kCardColor);
  p.Outline(card, 8 * view.Scale(), kFrame);
  Label(p, text, AdInput::kCard, Language::Tr("Test Ad"), 0.7f, true, kInk, 0.3f, 0.14f);
  Label(p, text, AdInput::kCard, FormatLabel(*screen.fullScreen), 0.6f, false, kFrame, 0.45f, 0.08f);

  const SDL_FRect close = view.ToPixels(AdInput::kCloseButton);
  p.Disc({close.x + close.w / 2, close.y + close.h / 2}, close.w / 2, kInk);
  // Both strokes of the cross keep 30% of the button's width away from its edges: on a 100-pixel
  // button they run from 30 to 70 and are 12 thick.
  const float inset = close.w * 0.3f, thick = close.w * 0.12f;
  p.Line({close.x + inset, close.y + inset}, {close.x + close.w - inset, close.y + close.h - inset}, thick, kCardColor);
  p.Line({close.x + close.w - inset, close.y + inset}, {close.x + inset, close.y + close.h - inset}, thick, kCardColor);

  if (*screen.fullScreen == AdFormat::Rewarded) {
    p.Fill(view.ToPixels(AdInput::kRewardButton), kAccent);
    Label(p, text, AdInput::kRewardButton, Language::Tr("Get reward"), 0.45f, true, kCardColor);
  }
}

}  // namespace sdlbackend
