#include "backends/sdl/FontBook.h"

#include <algorithm>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/i18n/Bidi.h"
#include "platform/ui/Text.h"

namespace sdlbackend {
namespace {
using platform::Script;
using platform::ScriptKind;

constexpr int kMaxPixelSize = 512;
constexpr std::size_t kKeepWidths = 20000;

// The font that draws a run: Latin, Greek, Cyrillic and the characters of no script share one.
ScriptKind FontScript(ScriptKind s) { return s == ScriptKind::Common || s == ScriptKind::Cyrillic ? ScriptKind::Latin : s; }
}  // namespace

FontBook::FontBook() = default;

FontBook::~FontBook() {
  if (measuring_) platform::Text::SetMeasure(nullptr);
  // Fonts must be closed while the library is still running, so this comes before TTF_Quit.
  // Entries whose file could not be opened are null.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (started_) TTF_Quit();
}

std::string FontBook::FileFor(ScriptKind script, bool bold) {
  const std::string weight = bold ? "Bold" : "Regular";
  switch (FontScript(script)) {
    case ScriptKind::Arabic: return "NotoSansArabic-" + weight + ".ttf";
    case ScriptKind::Devanagari: return "NotoSansDevanagari-" + weight + ".ttf";
    case ScriptKind::Japanese: return "NotoSansJP-" + weight + ".otf";
    default: return "NotoSans-" + weight + ".ttf";
  }
}

bool FontBook::Ready(int pixelSize) {
  if (!checked_) {
    checked_ = true;
    // Not before the first text: the library and the fonts are no part of the window's first present.
    started_ = TTF_Init() == 0;
    if (!started_) platform::Debug::Log(std::string("Text is not drawn: the font library failed to start (") + TTF_GetError() + ")");
    folder_ = platform::Resources::Root() + "/" + kFolder + "/";
    // The Latin pair is opened with the first text, so that a missing font shows then, not on the
    // first bold label.
    ready_ = started_ && Font(ScriptKind::Latin, pixelSize, false) && Font(ScriptKind::Latin, pixelSize, true);
    if (started_ && !ready_) platform::Debug::Log("Text is not drawn: cannot open the fonts in " + folder_ + " (" + TTF_GetError() + ")");
  }
  return ready_;
}

TTF_Font* FontBook::Font(ScriptKind script, int pixelSize, bool bold) {
  script = FontScript(script);
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // The key uses the script after mapping and the size after clamping, so Cyrillic and Latin text
  // of one size share a font. The entry starts as null and stays so if opening fails, which keeps
  // a missing file from being tried, and logged, on every call.
  auto [it, added] = fonts_.try_emplace({script, pixelSize, bold}, nullptr);
  if (!added) return it->second;
  TTF_Font* font = TTF_OpenFont((folder_ + FileFor(script, bold)).c_str(), pixelSize);
  if (!font && script != ScriptKind::Latin) {
    platform::Debug::Log("Text: no font " + FileFor(script, bold) + "; its script is drawn with the Latin font");
    font = TTF_OpenFont((folder_ + FileFor(ScriptKind::Latin, bold)).c_str(), pixelSize);
  }
  if (font) {
    // The script set is the one asked for, even when the Latin file stands in for a missing font.
    TTF_SetFontScriptName(font, Script::Tag(script));
    TTF_SetFontDirection(font, Script::IsRightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  }
  it->second = font;
  return font;
}

std::vector<FontBook::Part> FontBook::Parts(const std::string& text, int pixelSize, bool bold) {
  std::vector<Part> parts;
  for (const platform::ScriptRun& run : Script::Runs(text)) {
    TTF_Font* own = Font(run.script, pixelSize, bold);
    if (!own) continue;
    TTF_Font* latin = FontScript(run.script) == ScriptKind::Latin ? own : Font(ScriptKind::Latin, pixelSize, bold);
    const bool rtl = Script::IsRightToLeft(run.script);
    for (char32_t c : Script::Decode(run.text)) {
      // A character the script's font lacks (Noto's Arabic has no brackets, "?" or "%") comes from
      // the Latin font. Shaped left to right there, a bracket inside right-to-left text is given
      // its mirrored form here, as the shaper gives it to the brackets it draws right to left.
      TTF_Font* font = own;
      char32_t shown = c;
      if (latin && latin != own && c > U' ' && !TTF_GlyphIsProvided32(own, c)) {
        font = latin;
        if (rtl) shown = platform::Bidi::Mirrored(c);
      }
      if (parts.empty() || parts.back().font != font) parts.push_back({font, ""});
      parts.back().text += Script::Encode(shown);
    }
  }
  return parts;
}

float FontBook::Measure(const std::string& text, int pixelSize, bool bold) {
  if (text.empty() || pixelSize <= 0 || !Ready(pixelSize)) return 0;
  const std::string key = std::to_string(pixelSize) + (bold ? "b|" : "r|") + text;
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  float width = 0;
  for (const Part& part : Parts(text, pixelSize, bold)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(part.font, part.text.c_str(), &w, &h) == 0) width += static_cast<float>(w);
  }
  if (widths_.size() > kKeepWidths) widths_.clear();
  widths_.emplace(key, width);
  return width;
}

SDL_Surface* FontBook::Render(const std::string& text, int pixelSize, bool bold) {
  if (text.empty() || !Ready(pixelSize)) return nullptr;
  struct Drawn {
    SDL_Surface* surface;
    int ascent;
  };
  std::vector<Drawn> parts;
  int width = 0, ascent = 0, descent = 0;
  for (const Part& part : Parts(text, pixelSize, bold)) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(part.font, part.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) continue;
    const int a = TTF_FontAscent(part.font);
    parts.push_back({s, a});
    width += s->w;
    ascent = std::max(ascent, a);
    descent = std::max(descent, s->h - a);
  }
  if (parts.empty()) return nullptr;
  if (parts.size() == 1) return parts.front().surface;
  if (Script::StartsRightToLeft(text)) std::reverse(parts.begin(), parts.end());
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888);
  int x = 0;
  for (const Drawn& p : parts) {
    if (out) {
      SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
      SDL_Rect dst{x, ascent - p.ascent, p.surface->w, p.surface->h};
      SDL_BlitSurface(p.surface, nullptr, out, &dst);
    }
    x += p.surface->w;
    SDL_FreeSurface(p.surface);
  }
  return out;
}

void FontBook::InstallAsMeasure() {
  measuring_ = true;
  // The fonts are looked for on the first measurement (the assets may not be set up yet); without
  // them the layout keeps the engine's own rule.
  platform::Text::SetMeasure([this](const std::string& text, int fontSize, bool bold) {
    return Ready(fontSize > 0 ? fontSize : kCheckSize) ? Measure(text, fontSize, bold) : platform::Text::Estimate(text, fontSize, bold);
  });
}

}  // namespace sdlbackend
