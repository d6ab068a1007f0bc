// An event of an ad object (loaded, failed to load, closed, ...). The game attaches listeners on
// the main thread; the ad network invokes the event on its own thread. Listeners therefore must not
// touch game state: they post their work to MainLoopExecutor. Adding and removing listeners is safe
// from any thread and takes effect from the next invocation.
#pragma once
#include <mutex>
#include <utility>

#include "platform/core/Event.h"

namespace platform::adsdk {

template <class... Args>
class AdEvent {
 public:
  using Listener = typename Event<Args...>::Listener;

  AdEvent() = default;
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  int AddListener(Listener listener) {
    std::lock_guard lock(mutex_);
    return listeners_.AddListener(std::move(listener));
  }
  void RemoveListener(int id) {
    std::lock_guard lock(mutex_);
    listeners_.RemoveListener(id);
  }
  void RemoveAllListeners() {
    std::lock_guard lock(mutex_);
    listeners_.RemoveAllListeners();
  }

  // Calls the listeners attached at the moment of the call, outside the lock, so a listener may
  // attach or remove listeners itself.
  void Invoke(Args... args) const {
    Event<Args...> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = listeners_;
    }
    snapshot.Invoke(args...);
  }

 private:
  mutable std::mutex mutex_;
  Event<Args...> listeners_;
};

}  // namespace platform::adsdk
