// A seeded random player for long unattended runs of the real game: each action is something a child
// or the device might do (tap a button she can reach on the screen shown, mash a spot, drag, pick a
// dropdown entry, move a slider, press the back, home or menu key, lose and regain focus, wait) or
// something the ad network might do (fill or not, be slow, fail to show, have its ad closed or its
// reward earned). It picks what to press from whatever the loaded scenes hold, so it follows the
// content as the scenes change; now and then it prefers a button whose name says it leads on (Play,
// Next, Save, ...), so long runs reach the last screens too.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/RandomStream.h"
#include "platform/engine/GameObject.h"

namespace reliability {

class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed);
  RandomPlayer(const RandomPlayer&) = delete;
  RandomPlayer& operator=(const RandomPlayer&) = delete;

  // Does one action and runs the frames it takes (one at least). Returns what it did, for the report
  // of a failure ("tap Canvas/Background/Play").
  std::string Act();

  // How many actions of each kind were done.
  const std::map<std::string, int>& Tally() const { return tally_; }

 private:
  std::string TapReachableButton();
  std::string MashScreen();
  std::string Drag();
  std::string PickDropdownEntry();
  std::string MoveSlider();
  std::string PressKey();
  std::string ChangeFocus();
  std::string AdNetworkMove();
  std::string Wait();

  // The objects carrying component T that the player could touch now: active, and the topmost thing
  // at their centre on the canvas (or inside it).
  template <class T>
  std::vector<platform::GameObject*> Reachable() const;
  static bool CentreOf(const platform::GameObject& o, platform::Vector2& centre);
  platform::Vector2 RandomPoint();
  int Between(int low, int high);  // inclusive
  bool Chance(double p);

  platform::RandomStream random_;
  bool focused_ = true;
  std::map<std::string, int> tally_;
};

}  // namespace reliability
