#include "backends/sdl/DesktopSession.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "app/GameRuntime.h"
#include "backends/headless/HeadlessBackend.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/backend/FrameStep.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace sdlbackend {
namespace {

constexpr const char* kTitle = "Dress Up Stars";
constexpr const char* kFirstPresentMarker = "first-present-ns ";
constexpr const char* kFirstFrameMarker = "first-frame-ns ";

// For the start-up benchmark: when a picture reached the screen, on the clock that the launching
// process shares. Only while the session runs for a set number of frames.
void ReportPresent(const char* marker) {
  if (!std::getenv(DesktopSession::kExitAfterFramesVariable)) return;
  std::cout << marker << std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count()
            << std::endl;
}

long long ExitAfterFrames() {
  const char* v = std::getenv(DesktopSession::kExitAfterFramesVariable);
  if (!v || !*v) return 0;
  char* end = nullptr;
  const long long n = std::strtoll(v, &end, 10);
  return *end == '\0' && n > 0 ? n : 0;
}

}  // namespace

DesktopSession::~DesktopSession() {
  if (window_) platform::Backend::Detach();
  drawer_.reset();
  window_.reset();
  shot_.reset();
  audio_.reset();
}

int DesktopSession::Run(const app::Options& options) {
  std::string error;
  auto fail = [&](const std::string& message) {
    std::cerr << "dressup: " << message << "\n";
    app::GameRuntime::Shutdown();
    return 1;
  };
  if (!app::GameRuntime::Setup(options, error)) return fail(error);
  const bool picture = options.mode == app::Options::Mode::Screenshot;
  SceneDrawer* drawer = nullptr;
  if (picture) {
    shot_ = OffscreenShot::Create(options.windowWidth, options.windowHeight, error);
    if (!shot_) return fail(error);
    drawer = &shot_->Drawer();
  } else {
    window_ = SdlWindow::Open(SdlWindow::Kind::Desktop, kTitle, options.windowWidth, options.windowHeight, error);
    if (!window_) return fail(error);
    drawer_ = std::make_unique<SceneDrawer>(window_->Renderer());
    drawer = drawer_.get();
    audio_ = std::make_unique<SdlAudio>();
    // The music is decoded once the first frame is up, rather than beside its pictures.
    audio_->HoldDecoding();
    platform::Backend::Attach(*this);
  }
  drawer->Texts().InstallAsMeasure();
  platform::adsdk::MobileAds::Network().SetScreenWidthPx(platform::Screen::Width());
  if (window_) {
    // The window shows its backdrop at once, rather than whatever the system left in it, while the
    // first screen is loaded and its pictures decoded.
    const CanvasView out = window_->OutputView();
    drawer_->DrawFrame(out.OutputWidth(), out.OutputHeight());
    SDL_RenderPresent(window_->Renderer());
    ReportPresent(kFirstPresentMarker);
  }
  if (!app::GameRuntime::Boot(error)) return fail(error);

  int status = 0;
  try {
    exitAfterFrames_ = ExitAfterFrames();
    if (!picture) platform::FrameStep::Loop(*this);
    else if (!TakePicture(options, error)) throw std::runtime_error(error);
  } catch (const std::exception& e) {
    std::cerr << "dressup: " << e.what() << "\n";
    status = 1;
  }
  // However the session ended, the game hears that it quits and the preference store is flushed.
  app::GameRuntime::Quit();
  app::GameRuntime::Shutdown();
  return status;
}

bool DesktopSession::TakePicture(const app::Options& options, std::string& error) {
  const double end = platform::Time::Now() + options.screenshotAfter - 1e-9;
  do {
    headlessbackend::HeadlessBackend::Step();
  } while (platform::Time::Now() < end && !platform::Application::QuitRequested());
  return shot_->Write(options.screenshotFile, error);
}

platform::AudioBackend* DesktopSession::Audio() { return audio_ && audio_->IsOpen() ? audio_.get() : nullptr; }

// The system's browser (or store app) for web addresses only; the game never hands anything else
// to the system.
bool DesktopSession::OpenUrl(const std::string& url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

float DesktopSession::NextDelta() { return pacer_.NextDelta(platform::Time::TargetFrameRate()); }

bool DesktopSession::PollInput() {
  const CanvasView inputView = window_->InputView();
  platform::Screen::SetPlacement(inputView.Placement());
  for (SDL_Event e; SDL_PollEvent(&e);) input_.Handle(e, inputView);
  return !input_.CloseRequested();
}

bool DesktopSession::Present() {
  audio_->Update();
  const CanvasView out = window_->OutputView();
  drawer_->DrawFrame(out.OutputWidth(), out.OutputHeight());
  SDL_RenderPresent(window_->Renderer());
  if (++presented_ == 1) {
    ReportPresent(kFirstFrameMarker);
    audio_->ResumeDecoding();
  }
  return exitAfterFrames_ <= 0 || presented_ < exitAfterFrames_;
}

void DesktopSession::WaitForFrameEnd() { pacer_.WaitForFrameEnd(platform::Time::TargetFrameRate()); }

}  // namespace sdlbackend
