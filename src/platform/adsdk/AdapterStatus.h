// The state of one mediation adapter after the ads SDK has initialised, as reported to the
// initialisation callback.
#pragma once
#include <string>

namespace platform::adsdk {

// The numeric values are the SDK's: clients compare against 0 and 1.
enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
  AdapterState initializationState = AdapterState::NotReady;
  std::string description;
  // How long the adapter took to initialise, in milliseconds.
  int latency = 0;
};

}  // namespace platform::adsdk
