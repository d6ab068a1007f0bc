#include "backends/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/SdlBackend.h"
#include "platform/adsdk/AdInput.h"
#include "platform/assets/DataArrival.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"

namespace webbackend {
namespace {

// clang-format off
EM_JS(void, dressup_first_frame, (), { if (Module.dressupFirstFrame) Module.dressupFirstFrame(); });
EM_JS(int, dressup_open_outside, (const char* url), { return Module.dressupOpenUrl && Module.dressupOpenUrl(UTF8ToString(url)) ? 1 : 0; });
// clang-format on

// The box the canvas fills on the page (its parent, the safe area), in CSS pixels: left, top, width,
// height. SDL gives the canvas itself a fixed CSS size, so it is not the one to follow.
// clang-format off
EM_JS(void, dressup_canvas_box, (double* box), {
  const r = Module.canvas.parentElement.getBoundingClientRect();
  HEAPF64[(box >> 3) + 0] = r.left;
  HEAPF64[(box >> 3) + 1] = r.top;
  HEAPF64[(box >> 3) + 2] = r.width;
  HEAPF64[(box >> 3) + 3] = r.height;
});
// clang-format on

// The safe area's insets in CSS pixels (top, right, bottom, left), as the page's #insets element
// reads them from the browser (env(safe-area-inset-*)); all 0 without such an element.
// clang-format off
EM_JS(void, dressup_insets, (double* insets), {
  const e = document.getElementById('insets');
  const s = e ? getComputedStyle(e) : null;
  const px = (v) => (s ? parseFloat(s[v]) || 0 : 0);
  HEAPF64[(insets >> 3) + 0] = px('paddingTop');
  HEAPF64[(insets >> 3) + 1] = px('paddingRight');
  HEAPF64[(insets >> 3) + 2] = px('paddingBottom');
  HEAPF64[(insets >> 3) + 3] = px('paddingLeft');
});
// clang-format on

}  // namespace

std::unique_ptr<WebBackend> WebBackend::Open(const platform::WindowConfig& config, std::string& error) {
  std::unique_ptr<WebBackend> b(new WebBackend());
  b->sdl_ = sdlbackend::SdlBackend::OpenWindow(config, error);
  if (!b->sdl_) return nullptr;
  // The page opens addresses, not the SDL backend inside it (which clears the opener when it closes).
  platform::Application::SetUrlOpener([web = b.get()](const std::string& url) { return web->OpenUrl(url); });
  // The first frame reaches the screen when this frame's callback returns; opening the sound in it
  // (about 40 ms for the audio device and the first song) would hold it back. The mixer and the Ogg
  // decoder are in the program's second part, which the page fetches after the first frame: the sound
  // waits for it ("Sound" needs the page's "program" part). Nothing is heard before the first touch
  // anyway.
  b->sdl_->OpenSoundAtFrame(2, [] { return platform::DataArrival::ReadyFor("Sound"); });
  b->FollowPage();
  return b;
}

WebBackend::~WebBackend() = default;

void WebBackend::BackKey() {
  if (!platform::adsdk::AdInput::TakesKey()) platform::Engine::QueueKey(platform::KeyCode::Escape);
}

void WebBackend::Focus(bool gained) { platform::Engine::QueueFocus(gained); }

void WebBackend::FollowPage() {
  double box[4] = {};
  dressup_canvas_box(box);
  left_ = box[0];
  top_ = box[1];
  // The window is a high-DPI one: its size is in CSS pixels, and SDL gives the canvas a drawing
  // buffer of that size at the device pixel ratio.
  const int width = std::max(1, static_cast<int>(std::lround(box[2]))), height = std::max(1, static_cast<int>(std::lround(box[3])));
  sdl_->ResizeWindow(width, height);
  // The screen in CSS pixels with its safe area (origin bottom-left); the SDL backend then resizes
  // it to the drawing buffer's pixels, keeping the insets in proportion.
  double insets[4] = {};
  dressup_insets(insets);
  const float top = static_cast<float>(insets[0]), right = static_cast<float>(insets[1]);
  const float bottom = static_cast<float>(insets[2]), left = static_cast<float>(insets[3]);
  platform::Screen::Set(width, height);
  platform::Screen::SetSafeArea(
      {left, bottom, std::max(1.0f, static_cast<float>(width) - left - right), std::max(1.0f, static_cast<float>(height) - top - bottom)});
}

float WebBackend::NextDelta() { return sdl_->NextDelta(); }

bool WebBackend::PollInput() {
  FollowPage();
  // A closed page simply stops calling; nothing the SDL events say ends the game here.
  sdl_->PollInput();
  // The SDL backend placed the canvas in the window's CSS pixels; on the page it starts at the box.
  const platform::CanvasPlacement window = platform::Screen::Placement();
  platform::Screen::SetPlacement({window.scale, {static_cast<float>(left_) + window.offset.x, static_cast<float>(top_) + window.offset.y}});
  return true;
}

bool WebBackend::Present() {
  sdl_->Present();
  if (++presented_ == 1) dressup_first_frame();
  return true;
}

// A web address: inside the Android app the page hands it to the shell, which sends it to the phone's
// browser or store; in a browser it opens in a new tab that gets no hold on this page (no
// window.opener) and is not told where the player came from (no Referer), which SDL's opener keeps.
// clang-format off
EM_JS(int, dressup_open_url, (const char* url), {
  // With noopener the browser returns null even when the tab opened; only a thrown error is a failure.
  try { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); return 1; } catch (e) { return 0; }
});
// clang-format on

bool WebBackend::OpenUrl(const std::string& url) {
  if (url.empty()) return false;
  return dressup_open_outside(url.c_str()) != 0 || dressup_open_url(url.c_str()) != 0;
}

}  // namespace webbackend
