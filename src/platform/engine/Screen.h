// The device screen in pixels and its safe area (origin bottom-left, as phones report it), and the
// rule that puts the game's layout on it.
//
// The layout is designed on the 1080 x 1920 reference canvas. On a screen of another shape the
// reference canvas keeps its units and its place in the middle, and the root canvas grows beyond it
// to the real edges of the safe area (the "frame"): a rect anchored to a corner or an edge follows
// that edge, one anchored to the centre stays centred, and the reference canvas is scaled to fit
// inside the frame. Portrait screens from 4:3 to 21:9 are laid out so; a screen wider than 3:4
// (a desktop window, a phone on its side) gets a portrait frame of 3:4 at most, centred, at the
// largest size that fits above a strip kept free for the banner. docs/screens.md tells the whole rule.
#pragma once
#include "platform/core/Math.h"

namespace platform {

// Where the reference canvas lands in the output: the canvas point (px, py), origin top-left,
// y down, is at (offset.x + px * scale, offset.y + py * scale).
struct CanvasPlacement {
  float scale = 1;
  Vector2 offset;
  friend bool operator==(const CanvasPlacement&, const CanvasPlacement&) = default;
};

// The layout of one screen shape.
struct ScreenLayout {
  // The reference canvas in screen pixels.
  CanvasPlacement placement;
  // The root canvas's rectangle on the reference canvas (origin bottom-left, y up): the safe area
  // (or, on a wide screen, the portrait box in it) in canvas units. Equal to {0, 0, 1080, 1920} on
  // a 9:16 screen without insets.
  Rect frame;
  // What a picture covering the whole canvas (a background, a dimming layer) covers, on the
  // reference canvas: the whole screen, insets included; on a wide screen the frame only.
  Rect backdrop;
  // The screen is wider than the widest portrait frame: the game is a box in its middle.
  bool boxed = false;
};

class Screen {
 public:
  // The widest and the tallest frame the layout stretches to (width over height).
  static constexpr float kWidestFrame = 3.0f / 4.0f;
  static constexpr float kTallestFrame = 9.0f / 21.0f;

  static int Width();
  static int Height();
  static Rect SafeArea();
  static void Set(int width, int height);
  static void SetSafeArea(const Rect& area);
  // A new size for the same device (a resized window): a safe area that was set keeps its insets in
  // proportion to the screen.
  static void Resize(int width, int height);
  // Pixels per density-independent pixel: a phone of 360 x 640 dp is the reference, so a screen's
  // density is the smaller of its short side over 360 and its long side over 640.
  static float Density();
  static float DensityFor(float width, float height);
  // What a boxed layout keeps free at the bottom of the safe area for the banner, in dp.
  static void SetBannerReserveDp(float dp);
  static float BannerReservePx();

  // The layout of the current screen, and of any screen shape (safe area origin bottom-left).
  static ScreenLayout Layout();
  static ScreenLayout LayoutFor(float width, float height, const Rect& safeArea, float bannerReserve);
  // The current layout scaled into an output of width x height pixels (a window or a picture that
  // shows the screen at another size).
  static ScreenLayout LayoutForOutput(float width, float height);

  // The canvas's placement in the backend's input or page coordinates: what the backend set, else
  // the layout's placement in screen pixels.
  static CanvasPlacement Placement();
  static void SetPlacement(const CanvasPlacement& placement);
  // The reference canvas scaled to fit into an output of width x height pixels and centred in it.
  static CanvasPlacement Fit(float width, float height);
  // A rectangle of the screen (Width x Height pixels, origin top-left) on the reference canvas
  // (origin bottom-left), through the layout's placement; and back.
  static Rect ToCanvas(const Rect& screenRect);
  static Rect ToScreen(const Rect& canvasRect);

  // Which way the layout reads. The engine knows no languages: the program hands it the question
  // (the language in force reads right to left), and RectTransform mirrors the rects marked for it
  // while the answer is yes. Without a source the layout reads left to right.
  static void SetRightToLeftSource(bool (*source)());
  static bool RightToLeft();

  static void Reset();
};

}  // namespace platform
