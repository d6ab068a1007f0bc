// The screens a child spends most time on, drawn at the full 1080 x 1920 canvas by SDL's software
// renderer on one core: the dress-up screen and the photo shoot with a girl dressed in every
// category (and the podium's decor set), reached by playing as a child does. Each iteration draws one
// engine frame (the engine's step, the whole picture, present) and then one frame of a bare SDL
// loop putting the very same copies and rectangles on the screen, so both see the same load of the
// machine; the ratio of their times is the figure.
//   taskset -c 3 dressup_bench --benchmark_filter=DressedScreen --benchmark_repetitions=5
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BareSdlLoop.h"
#include "BenchGame.h"
#include "backends/sdl/OffscreenShot.h"

namespace bench {
namespace {

constexpr int kCategories = 11;

void Screen(benchmark::State& state, bool photoShoot) {
  BenchGame game;
  std::unique_ptr<sdlbackend::OffscreenShot> shot = BenchGame::FullCanvas(state);
  if (!shot) return;
  shot->Drawer().Texts().InstallAsMeasure();
  BenchGame::Tap("Play");
  BenchGame::Settle();
  BenchGame::Tap("Next");
  BenchGame::Settle();
  for (int c = 1; c <= kCategories; ++c) {
    BenchGame::TapInList("Cat" + std::to_string(c), "CatNext", "CatPrev");
    BenchGame::TapInList("Item2", "Down", "Up");
  }
  if (photoShoot) {
    BenchGame::Tap("Next");
    BenchGame::Settle();
    for (const char* decor : {"Walls", "Floor", "Lights"}) BenchGame::Tap(decor);
  }
  BenchGame::Settle();
  // The screen as it looks after a while on show: the last tap's sparkles gone, fitted copies made.
  BenchGame::Host().RunFor(2.0);
  for (int i = 0; i < 8; ++i) {
    BenchGame::Host().Step();
    shot->Draw();
  }
  std::vector<sdlbackend::SpriteDraw> draws;
  shot->Drawer().Record(&draws);
  shot->Draw();
  shot->Drawer().Record(nullptr);

  using Clock = std::chrono::steady_clock;
  Clock::duration engine{}, bare{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    BenchGame::Host().Step();
    shot->Draw();
    SDL_RenderPresent(shot->Renderer());
    const auto t1 = Clock::now();
    DrawBareFrame(shot->Renderer(), draws);
    const auto t2 = Clock::now();
    engine += t1 - t0;
    bare += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  const double engineMs = std::chrono::duration<double, std::milli>(engine).count() / n;
  const double bareMs = std::chrono::duration<double, std::milli>(bare).count() / n;
  state.counters["engine_ms"] = engineMs;
  state.counters["bare_ms"] = bareMs;
  state.counters["ratio"] = engineMs / bareMs;
  state.counters["engine_fps"] = 1000.0 / engineMs;
  state.counters["draws"] = static_cast<double>(draws.size());
}

void DressedScreenDressUp(benchmark::State& state) { Screen(state, false); }
BENCHMARK(DressedScreenDressUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);
void DressedScreenPhotoShoot(benchmark::State& state) { Screen(state, true); }
BENCHMARK(DressedScreenPhotoShoot)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace bench
