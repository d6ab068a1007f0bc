// Brings the events of an ad component's current ad object from the ad network's thread to the main
// loop. Listeners made here do nothing on the network's thread but queue their work on the main-loop
// executor; the work then runs on the main loop only while the ad it was made for is still the
// component's current one. Renew() when a new ad object replaces the old one, and work still queued
// for the old one is dropped; the relay dies with its component, and so does everything queued.
// Main thread, except the listeners, which the network calls on its own thread.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/adsdk/AdError.h"
#include "platform/adsdk/Reward.h"

namespace ads {

class AdEventRelay {
 public:
  AdEventRelay() = default;
  AdEventRelay(const AdEventRelay&) = delete;
  AdEventRelay& operator=(const AdEventRelay&) = delete;

  // A new ad object is about to be made: work relayed for earlier ones is dropped from now on.
  void Renew();

  // Listeners for an event without data, an error event (its message is copied on the network's
  // thread) and the reward event.
  std::function<void()> Relay(std::function<void()> work) const;
  std::function<void(const platform::adsdk::AdError&)> RelayError(std::function<void(const std::string&)> work) const;
  std::function<void(const platform::adsdk::Reward&)> RelayReward(std::function<void()> work) const;

  // Queues work on the main loop from any thread; it runs there only while this relay has not been
  // renewed or destroyed since `ticket` was taken.
  static void Post(const std::weak_ptr<void>& ticket, std::function<void()> work);
  std::weak_ptr<void> Ticket() const { return ticket_; }

 private:
  std::shared_ptr<int> ticket_ = std::make_shared<int>(0);
};

}  // namespace ads
