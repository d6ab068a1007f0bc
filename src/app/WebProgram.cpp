#include "app/WebProgram.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "app/PageDriver.h"
#include "backends/sdl/SdlBackend.h"
#include "backends/web/WebBackend.h"
#include "backends/web/WebStorage.h"
#include "platform/assets/DataArrival.h"
#include "platform/backend/FrameStep.h"
#include "platform/core/Debug.h"
#include "platform/i18n/Language.h"

namespace app {
namespace {

constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";
constexpr const char* kPictures = "/data/Pictures";

std::unique_ptr<webbackend::WebBackend> backend;
std::unique_ptr<webbackend::WebStorage> storage;

// clang-format off
EM_JS(void, dressup_leave, (), { if (Module.dressupLeave) Module.dressupLeave(); });
EM_JS(void, dressup_command_done, (), { if (Module.dressupCommandDone) Module.dressupCommandDone(); });
EM_JS(void, dressup_failed, (const char* message), { if (Module.onAbort) Module.onAbort(UTF8ToString(message)); });
// clang-format on

// The page's <html lang dir> follow the game's language, so the browser's own reading aids (a screen
// reader, the translate offer, text the page draws around the canvas) take it for what it is.
// clang-format off
EM_JS(void, dressup_language, (const char* code, int rightToLeft), {
  document.documentElement.lang = UTF8ToString(code);
  document.documentElement.dir = rightToLeft ? 'rtl' : 'ltr';
});
// clang-format on

void FollowLanguage() {
  static std::string shown;
  const std::string& code = platform::Language::Current();
  if (code == shown) return;
  shown = code;
  dressup_language(code.c_str(), platform::Language::RightToLeft() ? 1 : 0);
}

// The data packages the page is still to fetch, as JSON ([{"name", "for"}]); malloc'd.
// clang-format off
EM_JS(char*, dressup_expected, (), {
  const text = Module.dressupExpected ? Module.dressupExpected() : '[]';
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

double Now() { return emscripten_get_now() / 1000.0; }

// What the game waits for before entering each screen (platform::DataArrival).
void ExpectData() {
  char* text = dressup_expected();
  const auto list = nlohmann::json::parse(text, nullptr, false);
  std::free(text);
  std::vector<platform::DataArrival::Part> parts;
  if (list.is_array()) {
    for (const auto& p : list) {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) continue;
      platform::DataArrival::Part part;
      part.name = p["name"].get<std::string>();
      if (p.contains("for") && p["for"].is_array())
        for (const auto& user : p["for"])
          if (user.is_string()) part.neededBy.push_back(user.get<std::string>());
      parts.push_back(std::move(part));
    }
  }
  platform::DataArrival::Expect(std::move(parts));
}

// The browser calls back at the display's rate, which may be 90, 120 or 144 Hz; the game runs at
// most 60 frames a second, as on a 60 Hz phone. A frame is due every 1/60 s; a callback up to a
// quarter of a frame early still takes it (the display's own intervals jitter), and one that finds
// the game more than a frame behind starts the count again rather than catching up.
bool FrameDue(double now) {
  static double due = 0;
  constexpr double kFrame = 1.0 / 60.0;
  if (now < due - kFrame / 4) return false;
  due = now - due > kFrame ? now + kFrame : due + kFrame;
  return true;
}

void Frame() {
  if (!FrameDue(Now())) return;
  if (!platform::FrameStep::Frame(*backend)) {
    // Where the game would quit: it hears so, its preferences are written and synced, and the page
    // leaves (docs/web.md says what the player sees).
    emscripten_cancel_main_loop();
    GameRuntime::Quit();
    storage->AfterFrame();
    dressup_leave();
    return;
  }
  storage->AfterFrame();
  FollowLanguage();
  if (PageDriver::AfterFrame(Now())) dressup_command_done();
}

}  // namespace

int WebProgram::Run() {
  platform::Debug::SetEcho(true);
  Options options;
  options.assetsDir = kAssets;
  options.dataDir = kData;
  options.picturesDir = kPictures;
  // The device screen that the ads are laid out for: the phone's screen in device pixels.
  const double ratio = emscripten_get_device_pixel_ratio();
  const int screenW = EM_ASM_INT({ return screen.width; }), screenH = EM_ASM_INT({ return screen.height; });
  if (screenW > 0 && screenH > 0) {
    options.screenWidth = static_cast<int>(screenW * ratio);
    options.screenHeight = static_cast<int>(screenH * ratio);
  }
  // The game speaks the first of the browser's languages it knows (SDL reads navigator.languages),
  // as the desktop takes the system's.
  platform::Language::SetPreferred(sdlbackend::SdlBackend::PreferredLanguages());

  std::string error;
  if (GameRuntime::Setup(options, error)) {
    ExpectData();
    backend = webbackend::WebBackend::Open(platform::WindowConfig{}, error);
    if (backend && GameRuntime::Boot(error)) {
      storage = std::make_unique<webbackend::WebStorage>(kData, kPictures);
      emscripten_set_main_loop(Frame, 0, false);
      return 0;
    }
  }
  std::cerr << "dressup: " << error << "\n";
  dressup_failed(error.c_str());
  return 1;
}

}  // namespace app

// What the page calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* dressup_command(const char* line) {
  static std::string reply;
  reply = app::PageDriver::Command(line ? line : "", app::Now());
  return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE void dressup_back_key() {
  if (app::backend) app::backend->BackKey();
}

EMSCRIPTEN_KEEPALIVE void dressup_focus(int gained) {
  if (app::backend) app::backend->Focus(gained != 0);
}

// The page has written one of the data packages into the file system.
EMSCRIPTEN_KEEPALIVE void dressup_data_arrived(const char* name) {
  if (!name) return;
  platform::Debug::Log(std::string("Data arrived: ") + name);
  platform::DataArrival::Arrived(name);
}

}  // extern "C"

#else

namespace app {
int WebProgram::Run() { return 1; }
}  // namespace app

#endif
