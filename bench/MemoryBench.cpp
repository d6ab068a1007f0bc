// Peak memory of the game as a player meets it: every frame drawn by the SDL backend (SDL's software
// renderer on the offscreen video driver), as a window draws it, while
//   MemoryTour/W/H        bench/playthrough.txt is played (every screen visited: a girl dressed in
//                         every category, eleven covers made, kept and saved, the album paged through
//                         and emptied, the settings), in a window of W x H;
//   MemoryRandomGame/MIN  the seeded random player of the soak test plays MIN minutes of game time
//                         (relaunching the game when she leaves through the exit dialog).
// The figure is the process's peak, so run each one in a process of its own:
//   dressup_bench --benchmark_filter='MemoryTour/540/960'
//   dressup_bench --benchmark_filter='MemoryRandomGame/30'
// Counters: peak_rss_MB (the whole process), held_peak_MB (the pixels the texture cache held at its
// most), decodes (files decoded; a file dropped and decoded again counts again), frames.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "RandomPlayer.h"
#include "app/GameRuntime.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/OffscreenShot.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "support/TempFolder.h"

namespace bench {
namespace {

// A window drawing every frame of the game, and what its texture cache did.
class DrawnFrames {
 public:
  DrawnFrames(benchmark::State& state, int width, int height) : state_(state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    shot_ = sdlbackend::OffscreenShot::Create(width, height, error);
    if (!shot_) BenchGame::Fail("no offscreen window: " + error);
    headlessbackend::HeadlessBackend::DrawEachFrame([this] {
      shot_->Draw();
      heldPeak_ = std::max(heldPeak_, shot_->Drawer().Textures().HeldBytes());
      ++frames_;
    });
  }
  ~DrawnFrames() {
    headlessbackend::HeadlessBackend::DrawEachFrame({});
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state_.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state_.counters["held_peak_MB"] = static_cast<double>(heldPeak_) / (1 << 20);
    state_.counters["decodes"] = shot_->Drawer().Textures().Decodes();
    state_.counters["frames"] = static_cast<double>(frames_);
  }
  DrawnFrames(const DrawnFrames&) = delete;
  DrawnFrames& operator=(const DrawnFrames&) = delete;

 private:
  benchmark::State& state_;
  std::unique_ptr<sdlbackend::OffscreenShot> shot_;
  long long heldPeak_ = 0;
  long long frames_ = 0;
};

app::Options GameOptions(const std::string& dataDir = "") {
  app::Options options;
  options.mode = app::Options::Mode::Headless;
  options.seed = 1;
  options.date = BenchGame::kDate;
  options.assetsDir = DRESSUP_BENCH_ASSETS;
  options.dataDir = dataDir;
  return options;
}

void Start(const app::Options& options) {
  platform::ProcessState::ResetAll();
  std::string error;
  if (!app::GameRuntime::Setup(options, error) || !app::GameRuntime::Boot(error)) BenchGame::Fail("the game does not start: " + error);
}

void Stop() {
  app::GameRuntime::Shutdown();
  platform::ProcessState::ResetAll();
}

void MemoryTour(benchmark::State& state) {
  for (auto _ : state) {
    DrawnFrames drawn(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Start(GameOptions());
    BenchGame::PlayTheScript();
    Stop();
  }
}
BENCHMARK(MemoryTour)->Args({540, 960})->Args({1080, 1920})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void MemoryRandomGame(benchmark::State& state) {
  const double seconds = 60.0 * static_cast<double>(state.range(0));
  for (auto _ : state) {
    const testing_support::TempFolder data("bench");
    const std::string folder = data.Path().string();
    DrawnFrames drawn(state, sdlbackend::OffscreenShot::kDefaultWidth, sdlbackend::OffscreenShot::kDefaultHeight);
    Start(GameOptions(folder));
    reliability::RandomPlayer player(3);
    double played = 0;
    int relaunches = 0;
    while (played < seconds) {
      const double before = platform::Time::Now();
      player.Act();
      played += platform::Time::Now() - before;
      // She left through the exit dialog: the game starts again on the same data, as a child would
      // open it again.
      if (platform::Application::QuitRequested()) {
        app::GameRuntime::Quit();
        Stop();
        Start(GameOptions(folder));
        ++relaunches;
      }
    }
    Stop();
    state.counters["game_min"] = played / 60.0;
    state.counters["relaunches"] = relaunches;
  }
}
BENCHMARK(MemoryRandomGame)->Arg(30)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
