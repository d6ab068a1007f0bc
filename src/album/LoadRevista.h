// The magazine cover editor: the player picks one of the three photos for the cover and steps a
// frame, a title, a subtitle and a colour filter over it. The cover being composed is the current
// girl's cover record (indices 0 to 15 the picked photo, 16 to 19 the four overlays); the scene's save
// button hands it to the saved-covers store. It sits on the cover canvas, whose children are the cover
// photo (a podium with the dressed character as child 4), the frame, filter, subtitle and title
// layers, and an image that goes off once a photo is picked.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "wardrobe/CoverRecord.h"

namespace album {

class LoadRevista : public platform::Behaviour {
 public:
  // Cover-record indices of the four overlays (wardrobe::CoverRecord).
  static constexpr int kFrame = wardrobe::CoverRecord::kFrame;
  static constexpr int kTitle = wardrobe::CoverRecord::kTitle;
  static constexpr int kSubtitle = wardrobe::CoverRecord::kSubtitle;
  static constexpr int kFilter = wardrobe::CoverRecord::kFilter;
  // Each overlay runs 0 (none) to 8.
  static constexpr int kChoices = 9;
  // Children of the cover canvas.
  static constexpr int kPhotoChild = 0;
  static constexpr int kHintChild = 5;

  // The three photo thumbnails, index k for slot k + 1; each a podium with a dressed character as
  // child 4.
  std::vector<platform::GameObject*> Contents;
  // The frame, title, subtitle and filter buttons; each may be unset.
  platform::Button* BCoperta = nullptr;
  platform::Button* BTitlu = nullptr;
  platform::Button* BSubtitlu = nullptr;
  platform::Button* BFiltre = nullptr;

  // Heard after every change of the cover (a new cover begun, a photo put on it, an overlay stepped).
  platform::Event<> onCoverChanged;

  // Back to the main song.
  void Awake() override;
  // Draws the three thumbnails and begins a new cover (indices 0 to 19 cleared, 20 kept).
  void Start() override;

  // Puts photo ID (1 to 3) on the cover; the overlays stay. Another ID is refused with a log line.
  void ChangePhotoRevista(int ID);
  // Step one overlay.
  void ChangeCoperta();
  void ChangeTitlu();
  void ChangeSubtitlu();
  void ChangeFiltru();

  // The photo on the cover (1 to 3), or 0 while none is: a cover without a photo is not one to keep.
  int PhotoOnCover() const { return photoOnCover_; }

  // The cover-canvas child that shows overlay `recordIndex` (16 to 19); -1 for another index.
  static int OverlayChild(int recordIndex);
  // Overlay `recordIndex` (16 to 19) with value `value` on a layer: on with its sprite, or off for 0.
  // Another index, or a null layer, draws nothing.
  static void ShowOverlay(platform::Image* layer, int recordIndex, std::int32_t value);

  std::string ContentProblem() const;

  static void Declare(platform::TypeBuilder<LoadRevista>& t);

 private:
  void Step(int recordIndex);
  platform::Image* ChildImage(int child) const;

  int photoOnCover_ = 0;
};

}  // namespace album
