// Where the 1080 x 1920 reference canvas (or a part of it) lands in a window: the whole screen laid
// out by the platform's rule (Screen::LayoutForOutput: the reference canvas fitted into the safe area,
// the root canvas grown to its edges), or a part of the canvas scaled to fit and centred. Converts canvas rectangles (origin bottom-left, y
// up) and device-screen rectangles (the overlay pass's pixels, origin top-left) into output pixels, and output pixels back to canvas points.
#pragma once
#include <SDL.h>

#include "platform/core/Math.h"
#include "platform/engine/Screen.h"

namespace sdlbackend {

class CanvasView {
 public:
  CanvasView() = default;
  // The screen shown in an output of this many pixels.
  CanvasView(int outputWidth, int outputHeight);
  // The part `area` of the canvas (origin bottom-left) fitted into the output.
  CanvasView(int outputWidth, int outputHeight, const platform::Rect& area);

  int OutputWidth() const { return outputWidth_; }
  int OutputHeight() const { return outputHeight_; }
  // Output pixels per canvas unit.
  float Scale() const { return scale_; }
  // The canvas (or the part shown) in output pixels (origin top-left).
  SDL_FRect CanvasArea() const;

  // A whole screen whose game is a portrait box in the middle (a wide window): the box in output
  // pixels, outside which the scene is not drawn.
  bool Boxed() const { return boxed_; }
  SDL_FRect Backdrop() const { return backdrop_; }

  // A canvas rectangle (origin bottom-left) in output pixels (origin top-left).
  SDL_FRect ToPixels(const platform::Rect& canvasRect) const;
  SDL_FPoint ToPixels(platform::Vector2 canvasPoint) const;
  // For a picture that fills the whole canvas or the screen's frame (a screen's background, a
  // dimming layer): the reference canvas's output rectangle grown evenly about its centre until it
  // covers the backdrop (the whole output, or the portrait box of a wide one), so no bars show and
  // the picture keeps its shape. Any other rectangle, or a view of a part of the canvas, comes back
  // as it is.
  SDL_FRect CoverIfFullCanvas(const platform::Rect& canvasRect) const;
  // An output pixel position as a canvas point (origin bottom-left); may lie outside the canvas.
  platform::Vector2 ToCanvas(float pixelX, float pixelY) const;
  // A rectangle of the device screen (Screen::Width x Height pixels, origin top-left) on the canvas,
  // as the overlay pass and the ad network place things.
  static platform::Rect ScreenToCanvas(const platform::Rect& screenRect);
  // The same mapping as the platform states it (canvas origin top-left), for Screen::SetPlacement.
  platform::CanvasPlacement Placement() const;

 private:
  int outputWidth_ = 0, outputHeight_ = 0;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  platform::Rect area_{0, 0, 1080, 1920};
  bool wholeScreen_ = false, boxed_ = false;
  platform::Rect frame_{0, 0, 1080, 1920};  // canvas units
  SDL_FRect backdrop_{};                    // output pixels
};

}  // namespace sdlbackend
