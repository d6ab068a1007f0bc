// Paints the screens' own art: backgrounds, the game logo, the girls' name plates and speech
// bubbles, panels and dialog parts (sliders, toggles, dropdowns, the grown-ups' gate), the photo
// frame and slot placeholders, overlays (flash, transition) and the small status pictures.
#pragma once

#include <string>

#include "Canvas.h"
#include "Girl.h"
#include "Icon.h"
#include "Pen.h"

namespace artgen {

enum class Screen { kSplash, kMenu, kSelect, kDressup, kPhoto, kMagazine, kAlbum };

class UiPainter {
 public:
  static void Background(Canvas& canvas, Screen screen);
  static void Logo(Canvas& canvas);
  static void StudioLogo(Canvas& canvas);
  static void NamePlate(Canvas& canvas, const Girl& girl);
  static void Bubble(Canvas& canvas, const Girl& girl);

  static void Panel(Canvas& canvas, const Colour& band);
  static void TextPanel(Canvas& canvas);
  static void SliderTrack(Canvas& canvas, bool filled);
  static void SliderHandle(Canvas& canvas);
  static void Toggle(Canvas& canvas, bool on);
  static void Dropdown(Canvas& canvas);
  static void DropdownList(Canvas& canvas);
  static void DropdownItem(Canvas& canvas);
  static void Digit(Canvas& canvas, int digit);
  static void GatePanel(Canvas& canvas);

  static void PhotoFrame(Canvas& canvas);
  static void Placeholder(Canvas& canvas, int number);
  static void DeleteMark(Canvas& canvas);
  static void Highlight(Canvas& canvas);
  // The girls' screen's swatches: a round of skin, a lock of hair, and the ring round the chosen one.
  static void SkinSwatch(Canvas& canvas, const Colour& skin);
  static void HairSwatch(Canvas& canvas, const Colour& hair);
  static void SwatchRing(Canvas& canvas);
  static void StripBackground(Canvas& canvas);
  static void CoverEmpty(Canvas& canvas);
  static void AlbumEmpty(Canvas& canvas);
  static void PictureKept(Canvas& canvas);
  static void SaveFailed(Canvas& canvas);
  static void CoverSaved(Canvas& canvas);
  static void GateRest(Canvas& canvas);
  static void Lock(Canvas& canvas);

  static void Glow(Canvas& canvas);
  static void StarRow(Canvas& canvas);
  static void Hint(Canvas& canvas, Icon icon);
  // A pointing hand, its fingertip at (0.42, 0.06) of the picture: it shows a child where to tap.
  static void Hand(Canvas& canvas);
  static void PickPhoto(Canvas& canvas);
  static void Bar(Canvas& canvas);
  static void ScrollTrack(Canvas& canvas);
  static void ScrollHandle(Canvas& canvas);
  static void IconPicture(Canvas& canvas, Icon icon, const Colour& colour);

  static void Solid(Canvas& canvas, const Colour& colour);
  static void Transition(Canvas& canvas);
};

}  // namespace artgen
