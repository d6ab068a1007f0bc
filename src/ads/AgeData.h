// The age gate. As long as no age is stored it asks for the date of birth with three dropdowns (year,
// month, day) and OK / Cancel; the age in whole years is stored under "Age" and never asked again.
// Players younger than ageCutoff count as underage (the settings panel shows them another privacy text
// and locks two consent controls). Whenever the gate goes away, answered or skipped because an age is
// stored, it starts the ad manager and lets the banner show. While its panel is up, IsActive is true
// and the device keys are ignored.
#pragma once
#include <string>

#include "platform/assets/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RichText.h"

namespace ads {

class AdMob;

class AgeData : public platform::Behaviour {
 public:
  static constexpr const char* ageKey = "Age";
  // How many years the year dropdown offers, the current one first.
  static constexpr int kYears = 100;

  platform::GameObject* agePanel = nullptr;
  platform::Dropdown* yearDropdown = nullptr;
  platform::Dropdown* monthDropdown = nullptr;
  platform::Dropdown* dayDropdown = nullptr;
  // Shown when OK is pressed with a part of the date not chosen.
  platform::GameObject* incorrectPanel = nullptr;
  platform::RichText* incorrectText = nullptr;
  // Players younger than this many whole years are underage.
  int ageCutoff = 13;
  // Held by the scene; the gate looks the ad manager up when it goes away.
  AdMob* adMobManager = nullptr;
  platform::AudioClipRef buttonSFX;

  // The date panel is on screen.
  static bool IsActive;
  // Age in whole years; 0 means not set (cancelled or never asked). Negative for a future birth date.
  static int Age;
  static bool IsUnderage;

  // The chosen parts of the date; today's when not chosen (index 0 of a dropdown is its placeholder).
  int Year() const;
  int Month() const;
  int Day() const;

  // Hides the banner, then either removes the gate at once (an age is stored) or fills the dropdowns.
  void Start() override;
  void OnDestroy() override;

  // True when the panel must be shown; false after reading a stored age and removing the gate.
  bool Load();
  // Rebuilds the day list for the chosen (or today's) month and year; forgets the chosen day.
  void GenerateDayDropDown(int ignoredIndex);
  // The OK button: stores the age of a complete date, or names the missing parts.
  void OnPressOk();
  // The Cancel button: stores 0 and counts the player as underage.
  void OnPressCancel();
  // "Select a year", "Select a month and day", ... naming the parts not chosen.
  std::string GenerateIncorrectMessage() const;
  // The message naming what is still to choose, in the language in force ("Select a year and day").
  static std::string IncorrectMessage(bool year, bool month, bool day);
  // The click sound, on a short-lived child object.
  void PlayButtonSFX();

  static void Declare(platform::TypeBuilder<AgeData>& t);

 private:
  void RemovePanel();
  // The year, month and day boxes share their row so that each shows its widest words at one size:
  // the month box gets the room the longest month of the language needs, its neighbours what theirs do.
  void LayOutDateBoxes();
  platform::Routine PlaySFX();

  platform::ComponentRef<platform::Dropdown> listenedYear_;
  platform::ComponentRef<platform::Dropdown> listenedMonth_;
  int yearListener_ = 0;
  int monthListener_ = 0;
};

}  // namespace ads
