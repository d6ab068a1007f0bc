// The game in a desktop window: the window and its drawer, sound, input and the real-time loop.
// Each frame: the ad network catches up to the new game time, the engine runs its frame, the scene
// and the overlay pass are drawn and presented, and the loop waits out the rest of the frame at the
// target frame rate. It ends when the game asks to quit or the window is closed; then the game hears
// the quit notification and the preference store is flushed.
// For `--screenshot FILE --after S` the same session runs without a window: S seconds of game time on
// the fixed-step clock (at least one frame), then one offscreen picture of the frame, as the window
// would have shown it.
#pragma once
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "backends/sdl/FramePacer.h"
#include "backends/sdl/OffscreenShot.h"
#include "backends/sdl/SceneDrawer.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/backend/Backend.h"

namespace sdlbackend {

class DesktopSession final : public platform::Backend {
 public:
  // After this many presented frames of the game the session ends as if the window were closed
  // (0: never), from the environment variable of this name; the start-up benchmark and smoke runs use
  // it. With it set, the session also prints "first-present-ns N" when the window first shows
  // anything (its backdrop) and "first-frame-ns N" when the first frame of the game was presented
  // (N: nanoseconds on the steady clock).
  static constexpr const char* kExitAfterFramesVariable = "DRESSUP_EXIT_AFTER_FRAMES";

  DesktopSession() = default;
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;
  ~DesktopSession() override;

  // Runs the whole session; returns the process exit status.
  int Run(const app::Options& options);

 private:
  float NextDelta() override;
  bool PollInput() override;
  bool Present() override;
  void WaitForFrameEnd() override;
  platform::AudioBackend* Audio() override;
  bool OpenUrl(const std::string& url) override;

  bool TakePicture(const app::Options& options, std::string& error);

  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SceneDrawer> drawer_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<OffscreenShot> shot_;
  SdlInput input_;
  FramePacer pacer_;
  long long exitAfterFrames_ = 0;
  long long presented_ = 0;
};

}  // namespace sdlbackend
