// The maker's own ad units, one per format, kept in this one place. A format loads its maker's unit only
// while test ads are off (`testAds` of the ad manager); otherwise it loads the ad network's published
// test unit, which every format holds itself. A build for another account replaces them with Use().
// A unit id has the form "ca-app-pub-" + 16 digits + "/" + 10 digits.
#pragma once
#include <string>

namespace ads {

struct AdUnitSettings {
  std::string banner = "ca-app-pub-7302915846310275/4187263950";
  std::string interstitial = "ca-app-pub-7302915846310275/8264039175";
  std::string rewarded = "ca-app-pub-7302915846310275/1597302846";

  // True for "ca-app-pub-" followed by 16 digits, "/" and 10 digits.
  static bool IsUnitId(const std::string& id);

  // The settings in force: the defaults above until Use() replaces them (ProcessState::ResetAll brings
  // the defaults back). A format takes its unit when it is created.
  static const AdUnitSettings& Active();
  // Refuses, with one log line naming the field, settings holding a unit id of the wrong form; the
  // settings in force then stay. Returns whether they were taken.
  static bool Use(AdUnitSettings settings);
};

}  // namespace ads
