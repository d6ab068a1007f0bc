/*
 * Moves a strip of pages by a fixed step per arrow press and keeps a page counter beside it. Start
 * binds the arrows and records the starting position; NextMenu and PrevMenu then call Step and
 * adjust the counter and arrows. The position is never derived from the counter, so the two agree
 * only because each press changes both and ResetPosition restores both.
 */
#include "shell/MenuControls.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "shell/ClickBinding.h"
#include "shell/SoundManager.h"

namespace shell {

// Has no effect unless the podium song was started before, so moving between ordinary screens does
// not restart the main song.
void MenuControls::Awake() { SoundManager::PlayNormalSong(); }

void MenuControls::Start() {
  ClickBinding::Add(NextBut, this, &MenuControls::NextMenu, "MenuControls.NextBut");
  ClickBinding::Add(PrevBut, this, &MenuControls::PrevMenu, "MenuControls.PrevBut");
  // The strip starts on page 1, with nothing before it.
  if (PrevBut) PrevBut->interactable = false;
  if (Rect) {
    // ResetPosition returns to these coordinates, so they must be taken before the first step
    // moves the strip.
    InitialPozitionX = Rect->WorldPosition().x;
    InitialPozitionY = Rect->WorldPosition().y;
  }
}

void MenuControls::Step(int direction) {
  if (!Rect) return;
  const float H = static_cast<float>(platform::Screen::Height());
  // The step comes out in screen pixels while positions are on the reference canvas: converted, a
  // page is the same stretch of the layout on every screen (the factor is 1 on a 1920-pixel-high one).
  const float canvasPerPixel = H > 0 ? platform::RectTransform::kCanvasHeight / H : 1.0f;
  // A strip mirrored in a right-to-left layout has its later pages on the other side.
  const bool mirrored = !Vertical && Rect->Rect() && Rect->Rect()->Mirrored();
  const float sign = static_cast<float>(mirrored ? -direction : direction);
  platform::Vector3 p = Rect->WorldPosition();
  if (Vertical) {
    // The screen height cancels out against canvasPerPixel. At procRect 10000 and H 960, 960
    // pixels times a factor of 2 gives 1920 canvas units, the same as on a 1920-pixel-high screen.
    p.y = p.y + sign * procRect * H / kStepDivisor * canvasPerPixel;
  } else {
    // kHorizontalStep is negative, so a step towards later pages moves an unmirrored strip left:
    // at procRect 10000 by 1920 x 18/37, about 934 canvas units.
    p.x = p.x + procRect * (H * (sign * kHorizontalStep)) / kStepDivisor * canvasPerPixel;
  }
  p.z = 0;
  Rect->SetWorldPosition(p);
}

void MenuControls::NextMenu() {
  Step(+1);
  if (PrevBut) PrevBut->interactable = true;
  CurrentPozition = CurrentPozition + 1;
  // The disabled arrow is what stops the counter at the last page: with MaxPosition 3, two presses
  // go from 1 to 3 and the second turns the arrow off.
  if (CurrentPozition == MaxPosition && NextBut) NextBut->interactable = false;
}

void MenuControls::PrevMenu() {
  Step(-1);
  if (NextBut) NextBut->interactable = true;
  CurrentPozition = CurrentPozition - 1;
  if (CurrentPozition == 1 && PrevBut) PrevBut->interactable = false;
}

void MenuControls::ResetPosition() {
  CurrentPozition = 1;
  if (Rect) {
    const platform::Vector3 p = Rect->WorldPosition();
    // Only the paging axis goes back to its start; the other keeps its present value.
    Rect->SetWorldPosition(Vertical ? platform::Vector3{p.x, InitialPozitionY, 0} : platform::Vector3{InitialPozitionX, p.y, 0});
  }
  if (PrevBut) PrevBut->interactable = false;
  if (NextBut) NextBut->interactable = true;
}

void MenuControls::Declare(platform::TypeBuilder<MenuControls>& t) {
  t.Field("CurrentPozition", &MenuControls::CurrentPozition)
      .Field("InitialPozitionX", &MenuControls::InitialPozitionX)
      .Field("InitialPozitionY", &MenuControls::InitialPozitionY)
      .Field("MaxPosition", &MenuControls::MaxPosition)
      .Field("NextBut", &MenuControls::NextBut)
      .Field("PrevBut", &MenuControls::PrevBut)
      .Field("Rect", &MenuControls::Rect)
      .Field("procRect", &MenuControls::procRect)
      .Field("Vertical", &MenuControls::Vertical);
  t.Handler("ResetPosition", &MenuControls::ResetPosition);
}

DRESSUP_REGISTER(MenuControls)

}  // namespace shell
