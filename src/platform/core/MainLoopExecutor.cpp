/*
 * Holds the posted functions in one mutex-guarded vector. Drain swaps the whole vector out under
 * the lock and runs the batch afterwards, so no work runs while the mutex is held.
 */
#include "platform/core/MainLoopExecutor.h"

#include "platform/core/ProcessState.h"

namespace platform {
namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> items;
};
Queue& Q() {
  static Queue q;
  return q;
}
const bool kRegistered = ProcessState::Register("MainLoopExecutor", [] { MainLoopExecutor::Reset(); });
}  // namespace

void MainLoopExecutor::Post(std::function<void()> work) {
  std::lock_guard lock(Q().mutex);
  Q().items.push_back(std::move(work));
}

void MainLoopExecutor::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(Q().mutex);
    batch.swap(Q().items);
  }
  // The lock is released by now because work may call Post, which takes the same non-recursive
  // mutex.
  for (auto& work : batch) {
    if (work) work();
  }
}

std::size_t MainLoopExecutor::Pending() {
  std::lock_guard lock(Q().mutex);
  return Q().items.size();
}

void MainLoopExecutor::Reset() {
  std::lock_guard lock(Q().mutex);
  Q().items.clear();
}

}  // namespace platform
