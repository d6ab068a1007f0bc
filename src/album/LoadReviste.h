// The magazine album: pages through the saved covers one at a time, with arrows that wrap around,
// and deletes the cover on show once the player has said so. Each cover is redrawn from its 21 values: the girl with her facing
// (the body and hand layers of `Personaj`), her clothes, the podium decor and the four overlays (the
// `Imagini` layers). It sits on the album button, which is pressable only while covers exist; the
// album view it fills is the object three levels above `Personaj`. The bin asks first, in pictures a
// child needs no words for: `DeleteQuestion` shows the cover small (drawn into `QuestionPersonaj` and
// `QuestionImagini`, laid out as the album's own), with a tick (`ConfirmDelete`) that deletes it and a
// cross (`CancelDelete`) that keeps it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "album/Serilizer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace album {

class LoadReviste : public platform::Behaviour {
 public:
  // What each entry of Imagini shows, back to front.
  static constexpr int kHair = 0;
  static constexpr int kLowerBody = 1;
  static constexpr int kBlouse = 2;
  static constexpr int kTights = 3;
  static constexpr int kShoes = 4;
  static constexpr int kBag = 5;
  static constexpr int kNecklace = 6;
  static constexpr int kCrown = 7;
  static constexpr int kWalls = 8;      // then floor, lights, confetti
  static constexpr int kOverlays = 11;  // + cover-canvas child: frame 12, filter 13, subtitle 14, title 15
  static constexpr int kImages = 16;
  // The name the album's data goes by (platform::DataArrival).
  static constexpr const char* kAlbumData = "Album";
  // The purpose its pictures are wanted ahead under (platform::PicturesAhead).
  static constexpr const char* kAlbumPictures = "album";

  // The covers as last read (none when there was nothing to read), and the one on show.
  static std::optional<Serilizer> S;
  static std::int32_t NrCurent;

  // The album's girl: child 0 is her body layer, child 5 her hand.
  platform::GameObject* Personaj = nullptr;
  std::vector<platform::Image*> Imagini;
  platform::Button* Prev = nullptr;
  platform::Button* Next = nullptr;
  platform::Button* Delete = nullptr;
  platform::GameObject* DeleteQuestion = nullptr;
  platform::Button* ConfirmDelete = nullptr;
  platform::Button* CancelDelete = nullptr;
  platform::GameObject* QuestionPersonaj = nullptr;
  std::vector<platform::Image*> QuestionImagini;

  // While the save file cannot be read now, another read is tried this often (the album button
  // stays unpressable meanwhile: what the file holds is not known, which is not "no covers").
  static constexpr float kRetrySeconds = 1.0f;
  static constexpr int kRetries = 30;

  // Reads the covers, makes the album button pressable when there are any (and the pictures they are
  // drawn from are in), wires the album's buttons.
  void Awake() override;
  // Makes the button pressable once the pictures the covers need have arrived; once the album has
  // closed, only its first cover is wanted ahead again.
  void Update() override;
  void OnDestroy() override;

  // Opening the album view: cover 0, with the arrows shown only for more than one cover.
  void Initialize();
  void NextItem();
  void PrevItem();
  // The bin: asks whether the cover on show goes, showing it small.
  void AskDelete();
  // The cross: the question goes, the cover stays.
  void KeepCover();
  // The tick (and the driver's call): deletes the cover on show and returns to cover 0; the last delete removes the save file and
  // closes the album view. A delete the store refuses changes nothing (logged).
  void DeleteCharacter();

  // Draws one cover. Values it lacks read as 0; values no resource exists for leave layers without a
  // sprite.
  void ShowRevista(const Serilizer2& Nre);

  // The sprites a cover is drawn from, without drawing it anywhere.
  static std::vector<platform::SpriteRef> CoverSprites(const Serilizer2& Nre);

  std::string ContentProblem() const;

  static void Declare(platform::TypeBuilder<LoadReviste>& t);

 private:
  // The pictures of the covers at these positions, and of the album view, are decoded ahead
  // (replacing those wanted before).
  void WantCovers(const std::vector<int>& positions);
  // The album view: the object three levels above Personaj (null without one).
  platform::GameObject* View() const;
  static int CoverCount();
  // Reads the file into S; false when it could not be read now (S is then none).
  bool ReadCovers();
  platform::Routine ReadAgain();
  // Shows the cover at `position`, turned to in `direction` (+1 next, -1 previous).
  void ShowCover(int position, int direction = 1);
  void CloseQuestion() const;
  static void Draw(const Serilizer2& Nre, platform::GameObject* personaj, const std::vector<platform::Image*>& imagini);
  static void Draw(const Serilizer2& Nre, platform::Image* body, platform::Image* hand, platform::GameObject* facing,
                   const std::vector<platform::Image*>& imagini);
  void SetArrowsShown(bool shown) const;
  void SetPressable(bool pressable) const;

  bool waitingForData_ = false;
  bool wantingCovers_ = false;
  bool wantingNeighbours_ = false;  // the album is open on a cover with neighbours
};

}  // namespace album
