/*
 * Keeps the one set of ad units in force and lets a build swap it as a whole. Use checks every id
 * with IsUnitId before it replaces anything, and Active hands out the same object that Use
 * overwrites.
 */
#include "ads/AdUnitSettings.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"

namespace ads {
namespace {
// Built on first call, so it is ready even for code that runs during static initialisation.
AdUnitSettings& InForce() {
  static AdUnitSettings settings;
  return settings;
}
const bool kRegistered = platform::ProcessState::Register("AdUnitSettings", [] { InForce() = AdUnitSettings{}; });

// The unsigned char parameter matters: isdigit is undefined for negative char values.
bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}
}  // namespace

bool AdUnitSettings::IsUnitId(const std::string& id) {
  constexpr std::string_view kPrefix = "ca-app-pub-";
  constexpr std::size_t kPublisherDigits = 16;
  constexpr std::size_t kUnitDigits = 10;
  const std::string_view s(id);
  // The exact length, 11 + 16 + 1 + 10 = 38, is checked first, so the slices and the index 27 of
  // the slash below stay in range.
  if (s.size() != kPrefix.size() + kPublisherDigits + 1 + kUnitDigits || !s.starts_with(kPrefix)) return false;
  const std::string_view publisher = s.substr(kPrefix.size(), kPublisherDigits);
  const std::string_view unit = s.substr(kPrefix.size() + kPublisherDigits + 1);
  return AllDigits(publisher) && s[kPrefix.size() + kPublisherDigits] == '/' && AllDigits(unit);
}

const AdUnitSettings& AdUnitSettings::Active() { return InForce(); }

bool AdUnitSettings::Use(AdUnitSettings settings) {
  for (const auto& [field, id] : {std::pair<const char*, const std::string&>{"banner", settings.banner},
                                  {"interstitial", settings.interstitial},
                                  {"rewarded", settings.rewarded}}) {
    if (!IsUnitId(id)) {
      platform::Debug::Log(std::string("AdUnitSettings: the ") + field + " unit \"" + id +
                           "\" is not of the form ca-app-pub-<16 digits>/<10 digits>; the units in force stay");
      return false;
    }
  }
  InForce() = std::move(settings);
  return true;
}

}  // namespace ads
