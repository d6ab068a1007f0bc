// The ads SDK as a whole: the process-wide request configuration, initialisation, and the network
// that every ad object talks to. The program installs that network (GameRuntime::Ads, the one place
// that picks it); tests install the test network or one of their own.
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

  // The network ad objects bind to when they are created. Throws std::logic_error when none is
  // installed: there is no fallback.
  static AdNetwork& Network();
  // Installs the network (nullptr: none). It must outlive every ad object created while it is
  // installed.
  static void UseNetwork(AdNetwork* network);
};

}  // namespace platform::adsdk
