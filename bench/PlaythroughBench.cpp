// A whole play-through on the headless backend as fast as it runs: past the age gate to the dress-up
// screen, 10,000 item taps across the eleven categories, then 100 covers made and saved (three photos,
// the magazine, save, done, and back round through the menu). Reports game seconds played per wall-clock second and
// the process's peak memory. Run it on its own for the memory figure:
//   dressup_bench --benchmark_filter='^PlayThrough/'
// DrawnPlayThrough is a shorter one (every item of every category once, eleven covers) with every
// screen drawn at the full 1080 x 1920 canvas by the SDL software renderer, for the peak memory of the
// pictures: run it on its own, as its process's peak is the figure:
//   dressup_bench --benchmark_filter=DrawnPlayThrough
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "album/SerilizeElements.h"
#include "app/GameRuntime.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/OffscreenShot.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"

namespace bench {
namespace {

constexpr int kItemsPerCategory = 10;
constexpr int kCategories = 11;

const std::string kItem = "Item";
const std::string kCategory = "Cat";

// Runs after every tap and every settled screen (drawing them, for the drawn play-through).
std::function<void()> afterMove = [] {};

void Tap(const std::string& name) {
  BenchGame::Tap(name);
  afterMove();
}

void TapInList(const std::string& name, const std::string& forward, const std::string& back) {
  BenchGame::TapInList(name, forward, back);
  afterMove();
}

void TapAndSettle(const std::string& path) {
  BenchGame::Tap(path);
  BenchGame::Settle();
  afterMove();
}

void ExpectScene(const char* name) {
  if (platform::Engine::ActiveScene()->Name() != name)
    BenchGame::Fail(std::string("expected the ") + name + " screen, the game shows " + platform::Engine::ActiveScene()->Name());
}

void Play(benchmark::State& state, int itemTaps, int covers) {
  for (auto _ : state) {
    BenchGame game;
    const double gameStart = platform::Time::Now();
    const auto wallStart = std::chrono::steady_clock::now();

    afterMove();  // the menu, the age gate answered
    TapAndSettle("Play");
    ExpectScene("CharacterSelect");
    TapAndSettle("Next");
    ExpectScene("DressUp");
    for (int tap = 0; tap < itemTaps; ++tap) {
      if (tap % kItemsPerCategory == 0)
        TapInList(kCategory + std::to_string(tap / kItemsPerCategory % kCategories + 1), "CatNext", "CatPrev");
      TapInList(kItem + std::to_string(tap % kItemsPerCategory + 1), "Down", "Up");
    }
    for (int cover = 0; cover < covers; ++cover) {
      TapAndSettle("Next");
      ExpectScene("PhotoShoot");
      Tap("Walls");
      // All three photo slots must be taken before the next button lights up; taps on a full
      // shoot are ignored, as the player's would be.
      for (int photo = 0; photo < 3; ++photo) TapAndSettle("Shutter");
      TapAndSettle("Next");
      ExpectScene("Magazine");
      Tap("Thumb1");
      Tap("Title");
      TapAndSettle("Save");
      TapAndSettle("Done");
      ExpectScene("Menu");
      TapAndSettle("Play");
      TapAndSettle("Next");
      ExpectScene("DressUp");
      TapInList(kItem + std::to_string(cover % kItemsPerCategory + 1), "Down", "Up");
    }

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double played = platform::Time::Now() - gameStart;
    const auto saved = album::SerilizeElements::LoadData();
    if (!saved || saved->Poze.size() != album::SerilizeElements::kMaxCovers) BenchGame::Fail("the covers did not reach the save file");
    state.counters["game_s"] = played;
    state.counters["game_s_per_wall_s"] = played / wall;
    state.counters["frames"] = static_cast<double>(platform::Time::FrameCount());
  }
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void PlayThrough(benchmark::State& state) { Play(state, 10000, 100); }
BENCHMARK(PlayThrough)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// bench/playthrough.txt played by the scripted driver, as `dressup --headless --script` plays it. A
// tap the driver ignores fails the benchmark: the script would no longer play what it says (every
// category dressed, the album paged through).
void ScriptedPlayThrough(benchmark::State& state) {
  for (auto _ : state) {
    platform::ProcessState::ResetAll();
    app::Options options;
    options.mode = app::Options::Mode::Headless;
    options.seed = 1;
    options.date = BenchGame::kDate;
    options.assetsDir = DRESSUP_BENCH_ASSETS;
    std::string error;
    if (!app::GameRuntime::Setup(options, error) || !app::GameRuntime::Boot(error)) BenchGame::Fail("the game does not start: " + error);
    BenchGame::PlayTheScript();
    state.counters["frames"] = static_cast<double>(platform::Time::FrameCount());
    app::GameRuntime::Shutdown();
    platform::ProcessState::ResetAll();
  }
}
BENCHMARK(ScriptedPlayThrough)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void DrawnPlayThrough(benchmark::State& state) {
  std::unique_ptr<sdlbackend::OffscreenShot> shot = BenchGame::FullCanvas(state);
  if (!shot) return;
  long long heldPeak = 0;
  int pictures = 0;
  // A few frames each time, as a window shows them, so the cache makes its fitted copies too.
  afterMove = [&] {
    for (int i = 0; i <= sdlbackend::TextureCache::kFitAfterFrames; ++i) {
      shot->Draw();
      heldPeak = std::max(heldPeak, shot->Drawer().Textures().HeldBytes());
    }
    ++pictures;
  };
  Play(state, kCategories * kItemsPerCategory, 11);
  afterMove = [] {};
  state.counters["pictures"] = pictures;
  state.counters["decodes"] = shot->Drawer().Textures().Decodes();
  state.counters["held_peak_MB"] = static_cast<double>(heldPeak) / (1 << 20);
}
BENCHMARK(DrawnPlayThrough)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
