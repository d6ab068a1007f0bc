// The ads SDK as a whole: the process-wide request configuration, initialisation, and the network
// that every ad object talks to (the test network unless a device build installs another).
#pragma once
#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/RequestConfiguration.h"

namespace platform::adsdk {

class MobileAds {
 public:
  // Applies to every request made from now on.
  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  static RequestConfiguration GetRequestConfiguration();
  // Starts the SDK. onComplete runs once per call, on the network's thread, not on the main thread:
  // a callback that touches game state must post that work to MainLoopExecutor.
  static void Initialize(AdNetwork::InitializationCallback onComplete);

  // The network ad objects bind to when they are created.
  static AdNetwork& Network();
  // Installs another network (nullptr: back to the test network). It must outlive every ad object
  // created while it is installed.
  static void UseNetwork(AdNetwork* network);
};

}  // namespace platform::adsdk
