// Script fragments for the driver: what a player does on the real screens, with the waits the game
// needs in between. Game time is the engine's virtual clock, so the waits are exact, not guesses
// about a machine's speed.
#pragma once
#include <string>

#include "e2e/Game.h"
#include "e2e/ScenePaths.h"

namespace e2e::scripts {

inline std::string Tap(const std::string& path) { return "tap " + path + "\n"; }
inline std::string Taps(const std::string& path, int times) {
  std::string s;
  for (int k = 0; k < times; ++k) s += Tap(path);
  return s;
}
inline std::string Wait(double seconds) { return "wait " + std::to_string(seconds) + "\n"; }

// The driver's picture of the object at `path` and what lies under it, alone, `width` pixels wide
// (0: its own size), into `file` (a path without spaces). No frame runs.
inline std::string Picture(const std::string& path, const std::string& file, int width = 0) {
  return "picture " + path + " " + file + (width ? " " + std::to_string(width) : "") + "\n";
}

// Buttons in a cooldown group (menu buttons, the girl arrows) ignore presses for half a second after one.
inline std::string Cooldown() { return Wait(0.6); }

// A frame for a dialog that has just opened to start: its buttons are wired when it starts, so they
// take presses from its second frame on (no player taps sooner).
inline std::string Moment() { return "frames 1\n"; }

// A plain scene change: 0.5 s behind the overlay, then the load.
inline std::string Go(const std::string& button) { return Tap(button) + Wait(1.2); }

// An ad-marked scene change: 1.0 s behind the overlay; if an interstitial comes, the player closes it
// and the scene loads after that.
inline std::string GoPastAd(const std::string& button) { return Tap(button) + Wait(1.3) + "ads close\n" + Wait(0.8); }

// The splash moves on to the menu by itself after two seconds.
inline std::string FromSplash() { return Wait(2.6); }

// The age gate's year entry for a birth year (entry 1 is this year, then one a year back).
inline int YearEntry(int year) { return std::stoi(std::string(Game::kToday).substr(0, 4)) + 1 - year; }

// Time for the ad SDK to initialise and the first banner to load once the gate has gone.
inline std::string AdsReady() { return Wait(1.5); }

// On the age gate: choose a birthday and press OK, or press Cancel; then the ads start.
inline std::string BirthdayOk(int year, int month, int day) {
  using paths::kAgeCard;
  return "select " + kAgeCard + "Year " + std::to_string(YearEntry(year)) + "\n" + "select " + kAgeCard + "Month " + std::to_string(month) +
         "\n" + "select " + kAgeCard + "Day " + std::to_string(day) + "\n" + Tap(kAgeCard + "Ok") + AdsReady();
}
inline std::string BirthdayCancel() { return Tap(paths::kAgeCard + "Cancel") + AdsReady(); }

// From a first start to the menu with the gate answered; the default birthday (10 May 2007) makes a
// grown-up of 19.
inline std::string AnswerAgeGate(int year = 2007, int month = 5, int day = 10) { return FromSplash() + BirthdayOk(year, month, day); }

// From the menu to the dress-up screen with the girl already on show.
inline std::string MenuToDressUp() { return Go(paths::kPlay) + Go(paths::kNext); }

// On a fresh girl's dress-up screen: the next button shows after three category taps.
inline std::string ShowDressUpNext() { return Taps(paths::Category(1), 3); }

// On the photo shoot: three photos, after which the next button shows.
inline std::string ThreePhotos() { return Taps(paths::kShutter, 3); }

// From the menu to the magazine with three photos taken of a fresh girl.
inline std::string MenuToMagazine() {
  return MenuToDressUp() + ShowDressUpNext() + GoPastAd(paths::kNext) + ThreePhotos() + GoPastAd(paths::kNext);
}

}  // namespace e2e::scripts
