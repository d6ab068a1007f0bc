// Rendering speed of the desktop backend at the full 1080 x 1920 canvas, with SDL's software
// renderer on the offscreen video driver (one core, no GPU): the engine's whole frame on the busiest
// screen of the game's content, next to a bare SDL loop that draws the very same list of copies and
// filled rectangles. The difference is the engine's overhead (its frame, the scene walk, layout).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BareSdlLoop.h"
#include "BenchGame.h"
#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/OffscreenShot.h"
#include "platform/engine/Engine.h"
#include "support/TempFolder.h"

#ifndef DRESSUP_BENCH_ASSETS
#define DRESSUP_BENCH_ASSETS "assets"
#endif

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr double kSettleSeconds = 2.0;  // screens finish their entrance before they are measured

// The game set up once for every rendering benchmark, on its busiest screen.
class RenderedGame {
 public:
  static RenderedGame& Get() {
    static RenderedGame game;
    return game;
  }
  RenderedGame(const RenderedGame&) = delete;
  RenderedGame& operator=(const RenderedGame&) = delete;

  std::string error;
  std::unique_ptr<sdlbackend::OffscreenShot> shot;
  headlessbackend::HeadlessBackend host;  // the game's frames, one loop turn each
  std::string sceneName;
  std::vector<sdlbackend::SpriteDraw> draws;  // one frame of the busiest screen
  // Per screen: draws / megapixels covered ("-": the screen could not be shown on its own).
  std::string survey;

 private:
  testing_support::TempFolder data_{"bench"};  // the game's data folder, a first start's
  RenderedGame() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::Options options;
    options.mode = app::Options::Mode::Headless;
    options.seed = 1;
    options.date = bench::BenchGame::kDate;
    options.assetsDir = DRESSUP_BENCH_ASSETS;
    options.dataDir = data_.Path().string();
    if (!app::GameRuntime::Setup(options, error)) return;
    shot = sdlbackend::OffscreenShot::Create(kWidth, kHeight, error);
    if (!shot) return;
    shot->Drawer().Texts().InstallAsMeasure();
    // Past the age gate, as a player plays: the banner is drawn on the screens that show it.
    bench::BenchGame::BootToMenuPastTheGate();
    // The busiest screen is the one whose frame covers the most pixels with its copies.
    int best = -1;
    double most = 0;
    const auto& scenes = platform::Engine::SceneList();
    for (int i = 0; i < static_cast<int>(scenes.size()); ++i) {
      std::vector<sdlbackend::SpriteDraw> frame;
      if (!Show(i, &frame)) {
        survey += scenes[static_cast<std::size_t>(i)] + " -, ";
        continue;
      }
      const double pixels = Pixels(frame);
      survey += scenes[static_cast<std::size_t>(i)] + " " + std::to_string(frame.size()) + "/" +
                std::to_string(std::lround(pixels / 1e5) / 10.0).substr(0, 4) + ", ";
      if (pixels > most) {
        most = pixels;
        best = i;
      }
    }
    if (best < 0 || !Show(best, &draws)) {
      error = "no scene of the content at " + options.assetsDir + " could be shown";
      shot.reset();
      return;
    }
    sceneName = scenes[static_cast<std::size_t>(best)];
    if (survey.size() >= 2) survey.resize(survey.size() - 2);
  }

  static double Pixels(const std::vector<sdlbackend::SpriteDraw>& frame) {
    double sum = 0;
    for (const auto& d : frame) sum += static_cast<double>(d.dst.w) * d.dst.h;
    return sum;
  }

  // Boots scene `index`, lets it settle and records one frame of it.
  bool Show(int index, std::vector<sdlbackend::SpriteDraw>* frame) {
    try {
      platform::Engine::Boot(index);
      host.RunFor(kSettleSeconds);
    } catch (const std::exception&) {
      return false;
    }
    // A few frames first, as the screen would have been on show for a while.
    for (int i = 0; i < 4; ++i) shot->Draw();
    shot->Drawer().Record(frame);
    shot->Draw();
    shot->Drawer().Record(nullptr);
    return true;
  }
};

void Report(benchmark::State& state, std::size_t draws) {
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = static_cast<double>(draws);
}

// Everything the desktop loop does in a frame except waiting: the ad network's tick, the engine's
// frame and overlay pass, drawing the whole picture, presenting it.
void BM_RenderEngineFrame(benchmark::State& state) {
  RenderedGame& game = RenderedGame::Get();
  if (!game.shot) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  for (auto _ : state) {
    game.host.Step();
    game.shot->Draw();
    SDL_RenderPresent(game.shot->Renderer());
  }
  state.SetLabel(game.sceneName + " (draws/Mpx per screen: " + game.survey + ")");
  Report(state, game.draws.size());
}
BENCHMARK(BM_RenderEngineFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A bare SDL loop putting the same copies and rectangles on the screen: the floor for the engine.
void BM_RenderBareSdlLoop(benchmark::State& state) {
  RenderedGame& game = RenderedGame::Get();
  if (!game.shot) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  for (auto _ : state) bench::DrawBareFrame(game.shot->Renderer(), game.draws);
  state.SetLabel(game.sceneName);
  Report(state, game.draws.size());
}
BENCHMARK(BM_RenderBareSdlLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
