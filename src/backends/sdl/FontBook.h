// The game's fonts, from its own assets (Resources/Fonts, cut at build time to the glyphs the game's
// texts use): Noto Sans for Latin, Greek and Cyrillic, Noto Sans Arabic, Noto Sans Devanagari and
// Noto Sans JP, each regular and bold. A piece of text is split into runs of one script; each run is
// shaped by HarfBuzz (through SDL_ttf) with its font, script and direction, and the runs are set side
// by side, right to left in right-to-left text. Needs no window: the headless driver and tests
// measure with it too.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/i18n/Script.h"

namespace sdlbackend {

class FontBook {
 public:
  static constexpr const char* kFolder = "Fonts";
  static constexpr int kCheckSize = 56;

  // Fonts from <Resources root>/Fonts, opened when first needed.
  FontBook();
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // False when the font library or the Latin fonts cannot be opened (logged once); nothing is
  // measured or drawn then. The first call starts the library and opens the Latin pair at
  // `pixelSize`, the size the first text asks for, so the fonts checked are fonts that are used.
  bool Ready(int pixelSize = kCheckSize);
  // Width of `text` drawn `pixelSize` tall, in pixels.
  float Measure(const std::string& text, int pixelSize, bool bold);
  // The text in white on a transparent surface; null when there is nothing to draw. The caller frees it.
  SDL_Surface* Render(const std::string& text, int pixelSize, bool bold);
  // Makes the text layout measure with these fonts until InstallAsMeasure is called on another book or
  // this one goes.
  void InstallAsMeasure();

  static std::string FileFor(platform::ScriptKind script, bool bold);

 private:
  // A text cut into the pieces one font draws: by script, and a character its script's font lacks
  // taken from the Latin font.
  struct Part {
    TTF_Font* font;
    std::string text;
  };
  std::vector<Part> Parts(const std::string& text, int pixelSize, bool bold);

  TTF_Font* Font(platform::ScriptKind script, int pixelSize, bool bold);

  bool started_ = false, ready_ = false, checked_ = false, measuring_ = false;
  std::string folder_;
  std::map<std::tuple<platform::ScriptKind, int, bool>, TTF_Font*> fonts_;
  std::unordered_map<std::string, float> widths_;
};

}  // namespace sdlbackend
