// The shared core of one ad object (a banner view, an interstitial, a rewarded ad): what it is, its
// events, and the guard that keeps events away from an object that has been destroyed.
//
// The game's ad object owns the core through a shared pointer; the network keeps only a weak one.
// Events are delivered through Deliver(), which holds the guard while the listeners run, and
// MarkDestroyed() takes the same guard. So once MarkDestroyed() has returned, no listener of the
// object is running on another thread and none will run again, whatever the network still had
// scheduled for it.
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "platform/adsdk/AdError.h"
#include "platform/adsdk/AdEvent.h"
#include "platform/adsdk/AdFormat.h"
#include "platform/adsdk/Reward.h"

namespace platform::adsdk {

class AdObject {
 public:
  AdObject(AdFormat format, std::string unitId);
  AdObject(const AdObject&) = delete;
  AdObject& operator=(const AdObject&) = delete;

  // Unique in the process, never reused; the network keys its records by it.
  std::uint64_t Id() const { return id_; }
  AdFormat Format() const { return format_; }
  const std::string& UnitId() const { return unitId_; }

  // Runs deliver (which invokes one of the events below) unless the object has been destroyed.
  // Returns whether it ran. Any thread; a listener may destroy its own object from inside.
  bool Deliver(const std::function<void()>& deliver);
  // Returns true the first time. Waits for a delivery in progress on another thread to end.
  bool MarkDestroyed();
  bool IsDestroyed() const;

  AdEvent<> loaded;
  AdEvent<const AdError&> failedToLoad;
  AdEvent<> opening;
  AdEvent<const AdError&> failedToShow;
  AdEvent<> closed;
  AdEvent<const Reward&> earnedReward;

 private:
  const std::uint64_t id_;
  const AdFormat format_;
  const std::string unitId_;
  // Recursive so a listener may destroy its own object while it is being delivered to.
  mutable std::recursive_mutex guard_;
  bool destroyed_ = false;
};

}  // namespace platform::adsdk
