/*
 * Routes SDL events to the engine's queue or to the ads. Handle turns a position into canvas
 * coordinates and passes it to Down, Move or Up, which share press_: Down decides who owns the
 * press, and the moves and the release follow that owner. finger_ holds the touch being followed,
 * and mouse events are ignored while it is set. A close request is only remembered, for
 * CloseRequested to report.
 */
#include "backends/sdl/SdlInput.h"

#include "platform/adsdk/AdInput.h"
#include "platform/engine/Engine.h"

namespace sdlbackend {

std::optional<platform::KeyCode> SdlInput::KeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return platform::KeyCode::Escape;
    case SDLK_HOME:
    case SDLK_AC_HOME: return platform::KeyCode::Home;
    case SDLK_MENU:
    case SDLK_APPLICATION: return platform::KeyCode::Menu;
    default: return std::nullopt;
  }
}

// Ownership is settled once, here, so a drag that starts in the game and ends over an ad still
// sends its release to the game.
void SdlInput::Down(platform::Vector2 p) {
  if (platform::adsdk::AdInput::TakesPress(p)) {
    press_ = Press::Ads;
    return;
  }
  press_ = Press::Game;
  platform::Engine::QueuePointerDown(p);
}

void SdlInput::Move(platform::Vector2 p) {
  if (press_ == Press::Game) platform::Engine::QueuePointerMove(p);
}

void SdlInput::Up(platform::Vector2 p) {
  // An ad gets its tap at the release point; Move sends it nothing on the way.
  if (press_ == Press::Ads) platform::adsdk::AdInput::Tap(p);
  else if (press_ == Press::Game) platform::Engine::QueuePointerUp(p);
  press_ = Press::None;
}

void SdlInput::Handle(const SDL_Event& e, const CanvasView& window) {
  // Finger positions arrive as fractions of the window, so 0.5 in a view 400 wide is 200 before
  // the mapping to the canvas.
  const auto fingerAt = [&](float nx, float ny) {
    return window.ToCanvas(nx * static_cast<float>(window.OutputWidth()), ny * static_cast<float>(window.OutputHeight()));
  };
  switch (e.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) platform::Engine::QueueFocus(true);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) platform::Engine::QueueFocus(false);
      else if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat || platform::adsdk::AdInput::TakesKey()) break;
      if (const auto key = KeyFor(e.key.keysym.sym)) platform::Engine::QueueKey(*key);
      break;
    // Touch arrives as finger events; SDL's mouse events made from touch are left out.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
      Down(window.ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Motion without the left button held is hovering and queues nothing.
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_ || !(e.motion.state & SDL_BUTTON_LMASK)) break;
      Move(window.ToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
      Up(window.ToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_FINGERDOWN:
      if (finger_ || press_ != Press::None) break;
      finger_ = e.tfinger.fingerId;
      Down(fingerAt(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // An empty finger_ equals no id, so the motion of an ignored finger stops here.
      if (finger_ == e.tfinger.fingerId) Move(fingerAt(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) break;
      finger_.reset();
      Up(fingerAt(e.tfinger.x, e.tfinger.y));
      break;
    default: break;
  }
}

}  // namespace sdlbackend
