// A strip of pages that jumps one page per arrow press, with a page counter that disables the arrows
// on the first and the last page. Screens that carry it play the main song.
// One step is procRect x H x 18/37 / 10000 horizontally and procRect x H / 10000 vertically (H the
// screen height in pixels), the same amount both ways, so the counter and ResetPosition stay true.
// The step is taken in screen pixels and moved on the reference canvas, so it is the same part of the
// layout on any screen: 1920 x 18/37 canvas units horizontally at procRect 10000. A horizontal strip
// mirrored in a right-to-left layout (RectTransform::Mirrored) pages the other way across the screen.
#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"

namespace shell {

class MenuControls : public platform::Behaviour {
 public:
  // The width of a screen of aspect 18:37 per unit of screen height, as a 32-bit float.
  static constexpr float kHorizontalStep = -18.0f / 37.0f;
  static constexpr float kStepDivisor = 10000.0f;

  // The page shown, counted from 1.
  std::int32_t CurrentPozition = 1;
  float InitialPozitionX = 0;
  float InitialPozitionY = 0;
  // The number of the last page.
  std::int32_t MaxPosition = 0;
  platform::Button* NextBut = nullptr;
  platform::Button* PrevBut = nullptr;
  // The strip that moves.
  platform::GameObject* Rect = nullptr;
  float procRect = 100;
  bool Vertical = false;

  // Brings the music back to the main song.
  void Awake() override;
  void Start() override;

  // Back to page 1 at the starting position.
  void ResetPosition();

  static void Declare(platform::TypeBuilder<MenuControls>& t);

 private:
  void NextMenu();
  void PrevMenu();
  // Moves the strip one page; +1 towards the later pages, -1 back.
  void Step(int direction);
};

}  // namespace shell
