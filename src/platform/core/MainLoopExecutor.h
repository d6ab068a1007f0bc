// A thread-safe queue of work for the main thread. Any thread may Post; the engine drains the queue
// on the main thread once per frame, after the routines have been resumed. This is the only place
// where the game's code meets another thread.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainLoopExecutor {
 public:
  static void Post(std::function<void()> work);
  // Main thread only: runs what was posted before the call, in posting order. Work posted while
  // draining runs on the next drain.
  static void Drain();
  static std::size_t Pending();
  static void Reset();
};

}  // namespace platform
