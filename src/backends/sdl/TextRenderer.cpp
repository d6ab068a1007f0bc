/*
 * Draws text from cached white textures, tinted at each draw. Draw and Render both go through
 * PieceAt, which checks the text, size and fonts, and then PieceFor, which finds or renders the
 * texture and stamps it with the current frame. EndFrame advances that frame count and drops stale
 * pieces, so a piece pointer must not be kept across it.
 */
#include "backends/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/ui/Text.h"

namespace sdlbackend {
namespace {
constexpr int kMaxPixelSize = 512;
constexpr std::size_t kKeepPieces = 256;      // below this many, nothing is evicted
constexpr long long kEvictAfterFrames = 120;  // unused this long, a piece goes

// Size and weight come first, so "24b|Play" and "24r|Play" are separate pieces; colour is left out
// because it is applied when drawing.
std::string Key(const std::string& text, int size, bool bold) { return std::to_string(size) + (bold ? "b|" : "r|") + text; }
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

// The SDL renderer must still be alive here, since destroying it frees its textures as well.
TextRenderer::~TextRenderer() {
  for (auto& [key, piece] : pieces_)
    if (piece.texture) SDL_DestroyTexture(piece.texture);
}

float TextRenderer::Measure(const std::string& text, int fontSize, bool bold) { return fonts_.Measure(text, fontSize, bold); }

void TextRenderer::InstallAsMeasure() { fonts_.InstallAsMeasure(); }

// The reference stays good while other pieces are added, as an unordered_map does not move its
// elements when it grows.
const TextRenderer::Piece& TextRenderer::PieceFor(const std::string& text, int pixelSize, bool bold) {
  auto [it, added] = pieces_.try_emplace(Key(text, pixelSize, bold));
  Piece& piece = it->second;
  piece.lastUsed = frame_;
  if (!added) return piece;
  SDL_Surface* surface = fonts_.Render(text, pixelSize, bold);
  ++renders_;
  if (!surface) return piece;  // kept empty, so a text that cannot be drawn is not retried each frame
  piece.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  piece.width = surface->w;
  piece.height = surface->h;
  SDL_FreeSurface(surface);
  if (piece.texture) SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
  return piece;
}

const TextRenderer::Piece* TextRenderer::PieceAt(const std::string& text, float pixelSize, bool bold) {
  if (text.empty()) return nullptr;
  // Rounding lets nearby sizes share a texture: 23.6 and 24.3 both use 24, while 0.4 becomes 0 and
  // draws nothing.
  const int size = static_cast<int>(std::lround(pixelSize));
  if (size < 1 || !fonts_.Ready(std::min(size, kMaxPixelSize))) return nullptr;
  const Piece& piece = PieceFor(text, std::min(size, kMaxPixelSize), bold);
  return piece.texture ? &piece : nullptr;
}

void TextRenderer::Render(const std::string& text, float pixelSize, bool bold) { PieceAt(text, pixelSize, bold); }

void TextRenderer::Draw(const std::string& text, float pixelSize, bool bold, platform::Color color, const SDL_FRect& box, int align) {
  if (color.a <= 0) return;
  const Piece* found = PieceAt(text, pixelSize, bold);
  if (!found) return;
  const Piece& piece = *found;
  // Too wide for its box: drawn smaller, keeping its shape.
  const float fit = std::min(1.0f, std::max(box.w, 1.0f) / static_cast<float>(piece.width));
  // A piece 300 by 40 in a box 150 wide gets fit 0.5 and is drawn 150 by 20.
  const float w = static_cast<float>(piece.width) * fit, h = static_cast<float>(piece.height) * fit;
  float x = box.x;
  if (align == 1) x = box.x + (box.w - w) / 2;
  if (align == 2) x = box.x + box.w - w;
  const SDL_FRect dst{x, box.y + (box.h - h) / 2, w, h};
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  const SDL_Color mod{byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  // The tint stays on the texture, which other draws of the same text share, so it is set before
  // every copy.
  SDL_SetTextureColorMod(piece.texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(piece.texture, mod.a);
  SDL_RenderCopyF(renderer_, piece.texture, nullptr, &dst);
  if (record_) record_->push_back({piece.texture, dst, SDL_FLIP_NONE, mod, SDL_BLENDMODE_BLEND});
}

void TextRenderer::EndFrame() {
  ++frame_;
  if (pieces_.size() <= kKeepPieces) return;
  for (auto it = pieces_.begin(); it != pieces_.end();) {
    // At frame 500 a piece last used at 379 goes (121 frames), and one used at 380 stays.
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = pieces_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sdlbackend
