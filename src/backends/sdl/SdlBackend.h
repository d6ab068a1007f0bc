// The game on SDL2, as a platform::Backend: the desktop window (renderer, mouse and touch, keys,
// sound through SDL_mixer, the system's browser for web addresses), or the same drawing offscreen for
// pictures of the running game without a display.
//
// The window: its clock is measured real time (FramePacer), each frame's events go to the engine and
// the ad overlay, and Present draws and shows the frame and then the sound catches up; the host's
// blocking loop waits out each frame at the target frame rate. The window shows its backdrop as soon
// as it opens, before the first screen is loaded.
// Offscreen: the fixed-step clock, no input and no sound; Present draws nothing, WritePicture draws
// the current frame as the window would have shown it and writes it as a PNG.
//
// SDL itself stays inside this folder: nothing in this header needs it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/WindowConfig.h"

namespace sdlbackend {

class FramePacer;
class OffscreenShot;
class SceneDrawer;
class SdlAudio;
class SdlInput;
class SdlWindow;

class SdlBackend final : public platform::Backend {
 public:
  // After this many presented frames of the game the window's session ends as if it were closed
  // (0: never), from the environment variable of this name; the start-up benchmark and smoke runs use
  // it. With it set, the window also prints "first-present-ns N" when it first shows anything (its
  // backdrop) and "first-frame-ns N" when the first frame of the game was presented (N: nanoseconds
  // on the steady clock).
  static constexpr const char* kExitAfterFramesVariable = "DRESSUP_EXIT_AFTER_FRAMES";

  // The desktop window, its sound and URL opener attached for the engine. Null with `error` set
  // when SDL cannot give a window or a renderer.
  static std::unique_ptr<SdlBackend> OpenWindow(const platform::WindowConfig& config, std::string& error);
  // Pictures of `config`'s size on SDL's software renderer and offscreen video driver. Null with
  // `error` set when SDL cannot render offscreen.
  static std::unique_ptr<SdlBackend> OpenOffscreen(const platform::WindowConfig& config, std::string& error);
  ~SdlBackend() override;

  float NextDelta() override;
  bool PollInput() override;
  bool Present() override;
  void WaitForFrameEnd() override;
  platform::AudioBackend* Audio() override;
  bool OpenUrl(const std::string& url) override;

  // The sound (library, device, the first song) opens in the Present of this frame, 1 by default: once
  // the first frame is on screen. A browser shows a frame only after its callback returns, so the page
  // asks for the second; and with `ready`, at the first Present from then on at which it holds (the
  // browser's sound code comes after the first frame).
  void OpenSoundAtFrame(long long frame, std::function<bool()> ready = {}) {
    soundAfterFrame_ = frame;
    soundReady_ = std::move(ready);
  }

  // The window's size in pixels, for a host whose page decides it (the browser's canvas follows its
  // box on the page). Nothing for offscreen pictures.
  void ResizeWindow(int width, int height);

  // Offscreen only: draws the current frame and writes it to `file` as a PNG.
  bool WritePicture(const std::string& file, std::string& error);

  // SDL's folder for the player's data of this organisation and game (on Linux
  // ~/.local/share/ORG/GAME/). Empty with `error` set when there is none.
  static std::string DataFolder(const std::string& organisation, const std::string& game, std::string& error);
  // The folder the program was started from, with a trailing separator; empty when SDL cannot tell.
  static std::string ProgramFolder();
  // The system's preferred languages, most wanted first ("pt_BR", "ja"), from SDL_GetPreferredLocales.
  static std::vector<std::string> PreferredLanguages();
  // Makes the text layout measure with the game's real fonts from now on, without any window, as a
  // headless run needs so that its pictures and its `fits` answers match the game on screen.
  static void InstallFontMeasure();

 private:
  SdlBackend();

  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SceneDrawer> drawer_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<FramePacer> pacer_;
  std::unique_ptr<OffscreenShot> shot_;
  std::string iconFile_;  // set on the window once its first frame is up
  long long exitAfterFrames_ = 0;
  long long presented_ = 0;
  long long soundAfterFrame_ = 1;
  std::function<bool()> soundReady_;
  bool soundOpened_ = false;
};

}  // namespace sdlbackend
