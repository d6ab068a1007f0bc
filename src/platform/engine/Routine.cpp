/*
 * Stamps a suspending routine's promise with the earliest frame and game time for its resumption;
 * both waits need at least the next frame.
 */
#include "platform/engine/Routine.h"

#include "platform/core/Time.h"

namespace platform {

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().resumeFrame = Time::FrameCount() + 1;
  h.promise().resumeTime = 0;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().resumeFrame = Time::FrameCount() + 1;
  h.promise().resumeTime = Time::Now() + static_cast<double>(seconds);
}

}  // namespace platform
