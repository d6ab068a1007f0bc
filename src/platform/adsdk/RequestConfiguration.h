// Settings that apply to every ad request of the process: whether the content is to be treated as
// directed at children, whether the user is to be treated as under the age of consent (no
// personalisation, no consent-based data use) and the highest content rating an ad may have. Installed through
// MobileAds::SetRequestConfiguration before ads are requested.
#pragma once
#include <string>

namespace platform::adsdk {

enum class TagForChildDirectedTreatment { Unspecified, False, True };
enum class TagForUnderAgeOfConsent { Unspecified, False, True };

struct RequestConfiguration {
  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
  // "G", "PG", "T" or "MA"; empty when not specified.
  std::string maxAdContentRating;
  TagForUnderAgeOfConsent tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::Unspecified;

  bool operator==(const RequestConfiguration&) const = default;
};

}  // namespace platform::adsdk
