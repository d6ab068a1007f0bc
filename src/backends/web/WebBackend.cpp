#include "backends/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/SdlBackend.h"
#include "platform/engine/Engine.h"

namespace webbackend {
namespace {

EM_JS(void, dressup_first_frame, (), { if (Module.dressupFirstFrame) Module.dressupFirstFrame(); });

// The canvas's box on the page, in CSS pixels: left, top, width, height.
EM_JS(void, dressup_canvas_box, (double* box), {
  const r = Module.canvas.getBoundingClientRect();
  HEAPF64[(box >> 3) + 0] = r.left;
  HEAPF64[(box >> 3) + 1] = r.top;
  HEAPF64[(box >> 3) + 2] = r.width;
  HEAPF64[(box >> 3) + 3] = r.height;
});

}  // namespace

std::unique_ptr<WebBackend> WebBackend::Open(const platform::WindowConfig& config, std::string& error) {
  std::unique_ptr<WebBackend> b(new WebBackend());
  b->sdl_ = sdlbackend::SdlBackend::OpenWindow(config, error);
  if (!b->sdl_) return nullptr;
  b->FollowPage();
  return b;
}

WebBackend::~WebBackend() = default;

void WebBackend::BackKey() { platform::Engine::QueueKey(platform::KeyCode::Escape); }

void WebBackend::Focus(bool gained) { platform::Engine::QueueFocus(gained); }

void WebBackend::FollowPage() {
  double box[4] = {};
  dressup_canvas_box(box);
  ratio_ = emscripten_get_device_pixel_ratio();
  left_ = box[0];
  top_ = box[1];
  sdl_->ResizeWindow(std::max(1, static_cast<int>(std::lround(box[2] * ratio_))),
                     std::max(1, static_cast<int>(std::lround(box[3] * ratio_))));
}

float WebBackend::NextDelta() { return sdl_->NextDelta(); }

bool WebBackend::PollInput() {
  FollowPage();
  // A closed page simply stops calling; nothing the SDL events say ends the game here.
  sdl_->PollInput();
  // The SDL backend placed the canvas in drawing pixels; the page's tests touch CSS pixels.
  const platform::CanvasPlacement pixels = platform::Screen::Placement();
  const float toCss = static_cast<float>(1.0 / ratio_);
  platform::Screen::SetPlacement({pixels.scale * toCss,
                                  {static_cast<float>(left_) + pixels.offset.x * toCss, static_cast<float>(top_) + pixels.offset.y * toCss}});
  return true;
}

bool WebBackend::Present() {
  sdl_->Present();
  if (++presented_ == 1) dressup_first_frame();
  return true;
}

platform::AudioBackend* WebBackend::Audio() { return sdl_->Audio(); }

// SDL opens a web address in a new tab of the browser.
bool WebBackend::OpenUrl(const std::string& url) { return sdl_->OpenUrl(url); }

}  // namespace webbackend
