// Flat shapes on a renderer in output pixels: filled and outlined rectangles, discs, thick lines,
// triangles and sparkle stars, in a colour with opacity; and a stack of clip rectangles (scroll views
// and dropdown lists clip what they hold, nested clips intersect).
#pragma once
#include <SDL.h>

#include <vector>

#include "backends/sdl/CanvasView.h"
#include "backends/sdl/SpriteDraw.h"
#include "platform/core/Math.h"

namespace sdlbackend {

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  void SetView(const CanvasView& view) { view_ = view; }
  const CanvasView& View() const { return view_; }

  // Clears the output to `c` before whatever is drawn next, unless that is opaque and covers the whole
  // output (a screen's backdrop), which makes the clear a wasted pass over every pixel. Clips are
  // reset at once.
  void Clear(platform::Color c);
  // Anyone drawing on the renderer other than through these shapes calls this first; `opaqueCover`
  // is the output rectangle the drawing covers with fully opaque pixels, if it does.
  void BeforeDraw(const SDL_FRect* opaqueCover = nullptr);
  void Fill(const SDL_FRect& r, platform::Color c);
  void Outline(const SDL_FRect& r, float thickness, platform::Color c);
  void Disc(SDL_FPoint centre, float radius, platform::Color c);
  void Line(SDL_FPoint a, SDL_FPoint b, float thickness, platform::Color c);
  void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, platform::Color colour);
  // A four-pointed sparkle.
  void Star(SDL_FPoint centre, float radius, platform::Color c);

  // Clips further drawing to `r` within the current clip; every push needs its pop.
  void PushClip(const SDL_FRect& r);
  void PopClip();
  // The current clip leaves nothing visible: callers may skip drawing altogether.
  bool ClippedAway() const;

  // While set, every filled rectangle is also appended here (as a draw without a texture).
  void Record(std::vector<SpriteDraw>* into) { record_ = into; }

  static SDL_Color ToSdl(platform::Color c);

 private:
  void Apply();
  void Geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

  SDL_Renderer* renderer_;
  CanvasView view_;
  std::vector<SDL_Rect> clips_;
  std::vector<SpriteDraw>* record_ = nullptr;
  bool clearPending_ = false;
  SDL_Color clearColour_{0, 0, 0, 255};
};

}  // namespace sdlbackend
