// The game in a browser page, as a platform::Backend. SDL2 runs in the browser, so this is the SDL
// backend's window (SdlBackend) on the page's canvas: drawn through WebGL, SDL_mixer on the Web Audio
// API (which the browser starts with the first touch), touches and mouse presses as SDL events. What
// the page adds: the canvas follows its CSS box (its drawing buffer at the device pixel ratio), the
// dump's `view` is in the page's CSS pixels, the browser's back gesture or key is the device's back
// key (BackKey), and the page going to the background loses the focus (Focus).
//
// The browser owns the loop: the program calls FrameStep::Frame(backend) from each animation frame,
// so the clock is the real time between animation frames, and nothing waits out a frame.
#pragma once
#include <memory>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/backend/WindowConfig.h"
#include "platform/engine/Screen.h"

namespace sdlbackend {
class SdlBackend;
}

namespace webbackend {

class WebBackend final : public platform::Backend {
 public:
  // The page's canvas; null with `error` set when SDL cannot use it.
  static std::unique_ptr<WebBackend> Open(const platform::WindowConfig& config, std::string& error);
  ~WebBackend() override;

  void BackKey();
  void Focus(bool gained);
  // Frames presented so far.
  long long Presented() const { return presented_; }

  float NextDelta() override;
  bool PollInput() override;
  bool Present() override;
  // The sound is the SDL backend's: it installed it for the engine when it opened (Backend::Attach),
  // SDL_mixer on the Web Audio API. Addresses go to the Android app's shell when the page is in it,
  // else they open in a new tab without window.opener or a Referer; Open installs this as the engine's
  // URL opener.
  bool OpenUrl(const std::string& url) override;

 private:
  WebBackend() = default;
  // Sizes the window to the canvas's box on the page.
  void FollowPage();

  std::unique_ptr<sdlbackend::SdlBackend> sdl_;
  // Where the canvas's box starts on the page, in CSS pixels.
  double left_ = 0, top_ = 0;
  long long presented_ = 0;
};

}  // namespace webbackend
