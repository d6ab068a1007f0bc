/*
 * Ties queued work to the life of a ticket: listeners hold it weakly, so replacing it cancels
 * their work with no list to clear.
 */
#include "ads/AdEventRelay.h"

#include <utility>

#include "platform/core/MainLoopExecutor.h"

namespace ads {

// Drops the relay's strong reference to the old ticket; the int's value is never read.
void AdEventRelay::Renew() { ticket_ = std::make_shared<int>(0); }

void AdEventRelay::Post(const std::weak_ptr<void>& ticket, std::function<void()> work) {
  platform::MainLoopExecutor::Post([ticket, work = std::move(work)] {
    // Tested when the work runs, not when it is queued, because the ad may be replaced in between.
    if (!ticket.expired()) work();
  });
}

std::function<void()> AdEventRelay::Relay(std::function<void()> work) const {
  return [ticket = Ticket(), work = std::move(work)] { Post(ticket, work); };
}

std::function<void(const platform::adsdk::AdError&)> AdEventRelay::RelayError(std::function<void(const std::string&)> work) const {
  return [ticket = Ticket(), work = std::move(work)](const platform::adsdk::AdError& error) {
    Post(ticket, [work, message = error.GetMessage()] { work(message); });
  };
}

std::function<void(const platform::adsdk::Reward&)> AdEventRelay::RelayReward(std::function<void()> work) const {
  return [ticket = Ticket(), work = std::move(work)](const platform::adsdk::Reward&) { Post(ticket, work); };
}

}  // namespace ads
