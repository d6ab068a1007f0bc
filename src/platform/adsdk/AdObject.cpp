/*
 * Numbers the ad objects and runs event delivery and destruction under one guard, so the two
 * cannot overlap across threads.
 */
#include "platform/adsdk/AdObject.h"

#include <atomic>
#include <utility>

namespace platform::adsdk {
namespace {
std::uint64_t NextId() {
  // Incremented before use, so the first id is 1; atomic so that two threads cannot draw the same
  // one.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}
}  // namespace

AdObject::AdObject(AdFormat format, std::string unitId) : id_(NextId()), format_(format), unitId_(std::move(unitId)) {}

bool AdObject::Deliver(const std::function<void()>& deliver) {
  std::lock_guard lock(guard_);
  if (destroyed_) return false;
  // The guard is held here: a listener must not wait for a thread that is destroying this object,
  // or both block.
  deliver();
  return true;
}

bool AdObject::MarkDestroyed() {
  std::lock_guard lock(guard_);
  if (destroyed_) return false;
  destroyed_ = true;
  // Listeners often capture the game object that made the ad; let go of them now.
  loaded.RemoveAllListeners();
  failedToLoad.RemoveAllListeners();
  opening.RemoveAllListeners();
  failedToShow.RemoveAllListeners();
  closed.RemoveAllListeners();
  earnedReward.RemoveAllListeners();
  return true;
}

bool AdObject::IsDestroyed() const {
  std::lock_guard lock(guard_);
  return destroyed_;
}

}  // namespace platform::adsdk
