#include "platform/adsdk/MobileAds.h"

#include <atomic>
#include <stdexcept>
#include <utility>

#include "platform/core/ProcessState.h"

namespace platform::adsdk {
namespace {
// Read by ad objects made on the network's thread too, hence atomic.
std::atomic<AdNetwork*>& Installed() {
  static std::atomic<AdNetwork*> network{nullptr};
  return network;
}
const bool kRegistered = ProcessState::Register("MobileAds", [] { MobileAds::UseNetwork(nullptr); });
}  // namespace

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) { Network().SetRequestConfiguration(configuration); }

RequestConfiguration MobileAds::GetRequestConfiguration() { return Network().GetRequestConfiguration(); }

void MobileAds::Initialize(AdNetwork::InitializationCallback onComplete) { Network().Initialize(std::move(onComplete)); }

AdNetwork& MobileAds::Network() {
  AdNetwork* network = Installed().load();
  // No stand-in: a build that forgot its network must not show the test network's ads as if they
  // were real ones, nor run without the ads it was built for.
  if (network == nullptr) throw std::logic_error("no ad network installed (MobileAds::UseNetwork)");
  return *network;
}

void MobileAds::UseNetwork(AdNetwork* network) { Installed().store(network); }

}  // namespace platform::adsdk
