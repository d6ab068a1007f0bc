// One load as the test network received it: the format, the unit, the request configuration that was
// in force (none if the game had not set one) and the request's extras.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/adsdk/AdFormat.h"
#include "platform/adsdk/RequestConfiguration.h"

namespace platform::adsdk {

struct RecordedAdRequest {
  AdFormat format = AdFormat::Banner;
  std::string unitId;
  std::optional<RequestConfiguration> configuration;
  std::map<std::string, std::string> extras;
};

}  // namespace platform::adsdk
