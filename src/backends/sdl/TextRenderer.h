// Text on one renderer with the game's fonts (FontBook). Each distinct piece of text is rendered once
// per pixel size and kept as a white texture that draws take in any colour; pieces unused for a while
// are dropped. It also measures text in canvas units for the layout, so the words are drawn where the
// layout put them.
#pragma once
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backends/sdl/FontBook.h"
#include "backends/sdl/SpriteDraw.h"
#include "platform/core/Math.h"

namespace sdlbackend {

class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when the fonts cannot be opened (logged once); nothing is drawn then.
  bool Ready() { return fonts_.Ready(); }
  // Width of `text` at `fontSize` canvas units, in canvas units.
  float Measure(const std::string& text, int fontSize, bool bold);
  // Makes the text layout measure with these fonts until this renderer goes.
  void InstallAsMeasure();
  // Draws `text` with its glyphs `pixelSize` tall, vertically centred in `box` (output pixels).
  // Horizontally it starts at the box's left edge (align 0), is centred (1) or ends at its right
  // edge (2); text wider than the box is drawn smaller to fit, so it never spills over its neighbours.
  void Draw(const std::string& text, float pixelSize, bool bold, platform::Color color, const SDL_FRect& box, int align = 0);
  // Renders `text` as Draw would, without drawing it, so that a later Draw finds it ready.
  void Render(const std::string& text, float pixelSize, bool bold);
  // Forgets pieces of text that have not been drawn for a while. Call once per frame.
  void EndFrame();
  // While set, every copy of a piece of text is also appended here.
  void Record(std::vector<SpriteDraw>* into) { record_ = into; }
  // Pieces of text rendered into textures so far.
  int Renders() const { return renders_; }

 private:
  struct Piece {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long long lastUsed = 0;
  };
  const Piece& PieceFor(const std::string& text, int pixelSize, bool bold);
  // The piece Draw and Render use for this text at this size; null when there is nothing to draw.
  const Piece* PieceAt(const std::string& text, float pixelSize, bool bold);

  SDL_Renderer* renderer_;
  FontBook fonts_;
  std::unordered_map<std::string, Piece> pieces_;
  std::vector<SpriteDraw>* record_ = nullptr;
  long long frame_ = 0;
  int renders_ = 0;
};

}  // namespace sdlbackend
