// Draws one frame of the game on a renderer: the loaded scenes walked in child order (images,
// text and rich text, buttons, sliders, toggles, dropdowns, scroll bars, scroll views clipping their
// content, sparkle bursts), then the open dropdown lists over everything, the overlay pass's
// textures, and the test ad network's banner and full-screen ads. The same drawer serves the window
// and the offscreen pictures, so both show exactly the same frame.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "backends/sdl/CanvasView.h"
#include "backends/sdl/Painter.h"
#include "backends/sdl/SpriteDraw.h"
#include "backends/sdl/TextRenderer.h"
#include "backends/sdl/TextureCache.h"
#include "platform/core/Math.h"

namespace platform {
class GameObject;
class Image;
class Text;
class Slider;
class Toggle;
class Dropdown;
class Scrollbar;
class ParticleSystem;
struct Sprite;
}  // namespace platform

namespace sdlbackend {

class SceneDrawer {
 public:
  explicit SceneDrawer(SDL_Renderer* renderer);
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  // Draws the whole frame into an output of this size (the caller presents or reads it back).
  void DrawFrame(int outputWidth, int outputHeight);
  // While held, the pictures wished ahead (platform::PicturesAhead) wait: none is handed to the
  // texture cache, which would make their textures and start its decoding thread.
  void HoldAhead(bool hold) { holdAhead_ = hold; }
  // Draws `root` and what it holds alone (with its open dropdown lists; no overlay pass, no ads), the
  // part `area` of the canvas filling an output of this size, over the backdrop colour. It does not
  // end a frame: a window's drawer draws a kept picture between two of its frames.
  void DrawSubtree(platform::GameObject& root, const platform::Rect& area, int outputWidth, int outputHeight);

  // While set, every copy and filled rectangle of the next frames is also appended here (the
  // sparkles' and controls' shapes are not).
  void Record(std::vector<SpriteDraw>* into);

  SDL_Renderer* Renderer() const { return renderer_; }
  TextureCache& Textures() { return textures_; }
  TextRenderer& Texts() { return text_; }
  const CanvasView& View() const { return painter_.View(); }

 private:
  // Decodes the pictures shown under these roots, several at a time (making room for them first, when
  // asked); meanwhile clears the output and renders their labels' text.
  void Preload(const std::vector<platform::GameObject*>& roots, bool makeRoom = true);
  void DrawObject(platform::GameObject& o);
  void DrawImage(const platform::Image& image, platform::GameObject& o);
  void DrawSprite(platform::Sprite& sprite, SDL_FRect box, bool mirrorX, bool mirrorY, platform::Color tint);
  // With `renderOnly`, the label's pieces of text are rendered into textures but not drawn.
  void DrawText(const platform::Text& text, bool renderOnly = false);
  void DrawSlider(const platform::Slider& slider);
  void DrawToggle(const platform::Toggle& toggle);
  void DrawDropdownBox(const platform::Dropdown& dropdown);
  void DrawDropdownList(const platform::Dropdown& dropdown);
  void DrawScrollbar(const platform::Scrollbar& bar);
  void DrawParticles(const platform::ParticleSystem& particles);
  void DrawOverlay();
  void Copy(SDL_Texture* texture, const SDL_FRect& dst, SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode blend);

  SDL_Renderer* renderer_;
  Painter painter_;
  TextureCache textures_;
  TextRenderer text_;
  std::vector<const platform::Dropdown*> openLists_;
  const void* shownScene_ = nullptr;
  std::uint64_t aheadGeneration_ = 0;  // the pictures wanted ahead last handed to the cache
  bool holdAhead_ = false;
  std::vector<SpriteDraw>* record_ = nullptr;
};

}  // namespace sdlbackend
