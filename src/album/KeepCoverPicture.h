// "Keep as picture": a button that turns the magazine cover on show into a picture in the player's
// pictures folder. The cover's own subtree (girl, decor, frame, filter, subtitle, title) is drawn
// offscreen exactly as the screen draws it, at the cover's full resolution (or `pictureWidth` pixels
// wide), and kept as a PNG named by the date and time, beside earlier pictures and never over one.
// A friendly sign says it is kept; when it cannot be (no renderer, a read-only or full folder) one
// line is logged, a gentle sign shows, and the game goes on. It sits on the keep button's object and
// is bound to its click.
#pragma once
#include <string>

#include "platform/calendar/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace album {

class KeepCoverPicture : public platform::Behaviour {
 public:
  static constexpr const char* kNamePrefix = "Cover ";
  static constexpr const char* kExtension = ".png";

  // The cover whose subtree becomes the picture.
  platform::GameObject* cover = nullptr;
  // Width of the picture in pixels; 0 keeps the cover's own width. The height follows the cover.
  int pictureWidth = 0;
  // Shown for `signSeconds` after a picture was kept / could not be kept.
  platform::GameObject* keptSign = nullptr;
  platform::GameObject* failedSign = nullptr;
  float signSeconds = 2.0f;

  // Bound to the keep button: draws the cover and keeps the picture.
  void Keep();
  // Both signs go when the button does.
  void OnDisable() override;

  // The picture's file name without its number or extension: "Cover 2026-05-04 17.30.05".
  static std::string NameFor(const platform::DateTime& when);

  static void Declare(platform::TypeBuilder<KeepCoverPicture>& t);

 private:
  // Logs why, shows the gentle sign; the game goes on.
  void Failed(const std::string& why);
  void ShowSign(platform::GameObject* sign);
  // Hides the sign after signSeconds unless a newer one was shown meanwhile.
  platform::Routine HideSign(int shown);
  void HideSigns() const;

  std::string lastPicture;
  int keptCount = 0;
  int failedCount = 0;
  int signsShown = 0;
};

}  // namespace album
