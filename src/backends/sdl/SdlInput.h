// Turns SDL events into the engine's input. Mouse and touch become presses, drags and releases on
// the canvas (one pointer: the mouse's left button or the first finger); Escape and the Android back
// key are Escape, the Home and Menu keys are Home and Menu; window focus changes reach the focus
// notification; closing the window asks to quit. What the ads on screen take (platform::adsdk::AdInput:
// every key and tap while a full-screen ad is up, a press on the banner) never reaches the game.
#pragma once
#include <SDL.h>

#include <optional>

#include "backends/sdl/CanvasView.h"
#include "platform/engine/Input.h"

namespace sdlbackend {

class SdlInput {
 public:
  SdlInput() = default;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // `window` maps the event's window coordinates onto the canvas.
  void Handle(const SDL_Event& event, const CanvasView& window);
  bool CloseRequested() const { return closeRequested_; }

  static std::optional<platform::KeyCode> KeyFor(SDL_Keycode key);

 private:
  enum class Press { None, Game, Ads };
  void Down(platform::Vector2 p);
  void Move(platform::Vector2 p);
  void Up(platform::Vector2 p);

  Press press_ = Press::None;
  std::optional<SDL_FingerID> finger_;
  bool closeRequested_ = false;
};

}  // namespace sdlbackend
