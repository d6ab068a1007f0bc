// Pictures of one part of the scene: an object and everything under it, drawn alone exactly as the
// screen draws them, over a picture that the object's rectangle fills, encoded as PNG (the image and
// nothing else). A backend that can draw installs its renderer at start (the SDL backend does, with
// or without a display, through its software renderer); in a build without one every request is
// refused as unavailable, with a log line, and the game goes on. Main thread only.
#pragma once
#include <optional>
#include <string>

namespace platform {

class GameObject;

class SubtreeRenderer {
 public:
  // The largest side a picture may have; bigger requests are refused before anything is allocated.
  static constexpr int kMaxSide = 8192;

  struct Size {
    int width = 0;
    int height = 0;
  };

  SubtreeRenderer() = default;
  virtual ~SubtreeRenderer() = default;
  SubtreeRenderer(const SubtreeRenderer&) = delete;
  SubtreeRenderer& operator=(const SubtreeRenderer&) = delete;

  // Draws `root` and its subtree alone into a picture of `size` pixels covering root's rectangle, and
  // puts the PNG bytes in `png`. False with `error` set when it cannot. Callers go through Render.
  virtual bool RenderPng(GameObject& root, Size size, std::string& png, std::string& error) = 0;

  // The backend's renderer, kept for the whole process (set once at start; null removes it).
  static void Install(SubtreeRenderer* renderer);
  // A stand-in in front of the installed renderer (tests); removed by ProcessState::ResetAll.
  static void SetStandIn(SubtreeRenderer* renderer);
  // Whoever answers requests now, or null.
  static SubtreeRenderer* Current();

  // The size of root's picture at its own resolution: its rectangle in layout units, or `width`
  // pixels wide with the height in proportion. Nullopt when root has no rectangle to fill.
  static std::optional<Size> PictureSize(const GameObject& root, int width = 0);

  // Renders through Current() after checking the request. Every refusal or failure is logged as one
  // line naming the object; nothing throws.
  static bool Render(GameObject& root, Size size, std::string& png, std::string& error);
};

}  // namespace platform
