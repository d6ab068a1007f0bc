#include "backends/sdl/SdlBackend.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "backends/sdl/AddOnLibraries.h"
#include "backends/sdl/FontBook.h"
#include "backends/sdl/FramePacer.h"
#include "backends/sdl/OffscreenShot.h"
#include "backends/sdl/SceneDrawer.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlSubtreeRenderer.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/backend/FrameStep.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/engine/Screen.h"

namespace sdlbackend {
namespace {

constexpr const char* kFirstPresentMarker = "first-present-ns ";
constexpr const char* kFirstFrameMarker = "first-frame-ns ";

// For the start-up benchmark: when a picture reached the screen, on the clock that the launching
// process shares. Only while the session runs for a set number of frames.
void ReportPresent(const char* marker) {
  if (!std::getenv(SdlBackend::kExitAfterFramesVariable)) return;
  std::cout << marker << std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count()
            << std::endl;
}

long long ExitAfterFrames() {
  const char* v = std::getenv(SdlBackend::kExitAfterFramesVariable);
  if (!v || !*v) return 0;
  char* end = nullptr;
  const long long n = std::strtoll(v, &end, 10);
  return *end == '\0' && n > 0 ? n : 0;
}

}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
  if (window_) platform::Backend::Detach();
  SdlSubtreeRenderer::StopSharing(drawer_.get());
  drawer_.reset();
  window_.reset();
  shot_.reset();
  audio_.reset();
}

std::unique_ptr<SdlBackend> SdlBackend::OpenWindow(const platform::WindowConfig& config, std::string& error) {
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->window_ = SdlWindow::Open(SdlWindow::Kind::Desktop, config.title, config.width, config.height, error, config.fullscreen);
  if (!b->window_) return nullptr;
  b->drawer_ = std::make_unique<SceneDrawer>(b->window_->Renderer());
  // Kept pictures are drawn with the pictures the window holds.
  SdlSubtreeRenderer::ShareDrawer(b->drawer_.get());
  b->input_ = std::make_unique<SdlInput>();
  b->pacer_ = std::make_unique<FramePacer>();
  b->audio_ = std::make_unique<SdlAudio>();
  // The sound (its library and the audio device) and the window's icon come once the first frame is
  // up, so that none of them is on the way to the first picture.
  b->audio_->Hold();
  b->iconFile_ = config.iconFile;
  // So do the pictures wished ahead: their textures and the decoder's thread, which on a small
  // device shares the core with this one, put about 7 ms onto the first frame.
  b->drawer_->HoldAhead(true);
  b->exitAfterFrames_ = ExitAfterFrames();
  if (config.measureText) b->drawer_->Texts().InstallAsMeasure();
  platform::Backend::Attach(*b);
  // The window shows its backdrop at once, rather than whatever the system left in it, while the
  // first screen is loaded and its pictures decoded.
  const CanvasView out = b->window_->OutputView();
  b->drawer_->DrawFrame(out.OutputWidth(), out.OutputHeight());
  SDL_RenderPresent(b->window_->Renderer());
  ReportPresent(kFirstPresentMarker);
  return b;
}

std::unique_ptr<SdlBackend> SdlBackend::OpenOffscreen(const platform::WindowConfig& config, std::string& error) {
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->shot_ = OffscreenShot::Create(config.width, config.height, error);
  if (!b->shot_) return nullptr;
  if (config.measureText) b->shot_->Drawer().Texts().InstallAsMeasure();
  return b;
}

platform::AudioBackend* SdlBackend::Audio() { return audio_ && audio_->Usable() ? audio_.get() : nullptr; }

// The system's browser (or store app) for web addresses only; the game never hands anything else
// to the system.
bool SdlBackend::OpenUrl(const std::string& url) {
  if (!platform::Application::IsWebAddress(url)) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

float SdlBackend::NextDelta() {
  if (!pacer_) return platform::FrameStep::FixedDelta();
  return pacer_->NextDelta(platform::Time::TargetFrameRate());
}

bool SdlBackend::PollInput() {
  if (!window_) return true;
  // The game is laid out for the window as it is now: a resized window is a screen of another shape.
  const CanvasView output = window_->OutputView();
  platform::Screen::Resize(output.OutputWidth(), output.OutputHeight());
  platform::adsdk::MobileAds::Network().SetScreenSizePx(output.OutputWidth(), output.OutputHeight());
  const CanvasView inputView = window_->InputView();
  platform::Screen::SetPlacement(inputView.Placement());
  for (SDL_Event e; SDL_PollEvent(&e);) input_->Handle(e, inputView);
  return !input_->CloseRequested();
}

bool SdlBackend::Present() {
  if (!window_) return true;
  const CanvasView out = window_->OutputView();
  drawer_->DrawFrame(out.OutputWidth(), out.OutputHeight());
  SDL_RenderPresent(window_->Renderer());
  drawer_->Textures().Presented();
  if (++presented_ == 1) {
    ReportPresent(kFirstFrameMarker);
    drawer_->HoldAhead(false);
    // The pictures decode without the picture library (docs/desktop.md), but the icon needs it.
    if (!iconFile_.empty() && !window_->SetIcon(iconFile_))
      platform::Debug::Log("The window keeps the system's icon: " +
                           (AddOnLibraries::Pictures() ? iconFile_ + " (" + SDL_GetError() + ")" : AddOnLibraries::PicturesError()));
  }
  if (!soundOpened_ && presented_ >= soundAfterFrame_ && (!soundReady_ || soundReady_())) {
    soundOpened_ = true;
    audio_->Resume();
  }
  return exitAfterFrames_ <= 0 || presented_ < exitAfterFrames_;
}

void SdlBackend::WaitForFrameEnd() {
  if (pacer_) pacer_->WaitForFrameEnd(platform::Time::TargetFrameRate());
}

void SdlBackend::ResizeWindow(int width, int height) {
  if (!window_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->Window(), &w, &h);
  if (w != width || h != height) SDL_SetWindowSize(window_->Window(), width, height);
}

bool SdlBackend::WritePicture(const std::string& file, std::string& error) {
  if (!shot_) {
    error = "the window takes no pictures";
    return false;
  }
  return shot_->Write(file, error);
}

std::string SdlBackend::DataFolder(const std::string& organisation, const std::string& game, std::string& error) {
  char* pref = SDL_GetPrefPath(organisation.c_str(), game.c_str());
  if (!pref) {
    error = SDL_GetError();
    return "";
  }
  std::string folder = pref;
  SDL_free(pref);
  return folder;
}

std::string SdlBackend::ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return "";
  std::string folder = base;
  SDL_free(base);
  return folder;
}

std::vector<std::string> SdlBackend::PreferredLanguages() {
  std::vector<std::string> locales;
  if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    for (const SDL_Locale* l = list; l->language; ++l)
      locales.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : std::string()));
    SDL_free(list);
  }
  return locales;
}

void SdlBackend::InstallFontMeasure() {
  static FontBook fonts;
  fonts.InstallAsMeasure();
}

}  // namespace sdlbackend
