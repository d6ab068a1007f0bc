// A whole play-through on the headless backend as fast as it runs: past the age gate to the dress-up
// screen, 10,000 item taps across the eleven categories, then 100 covers made and saved (three photos,
// the magazine, save, done, and back round through the menu). Reports game seconds played per wall-clock second and
// the process's peak memory. Run it on its own for the memory figure:
//   dressup_bench --benchmark_filter=PlayThrough
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <string>

#include "BenchGame.h"
#include "album/SerilizeElements.h"
#include "backends/headless/HeadlessBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Dropdown.h"

namespace bench {
namespace {

constexpr int kItemTaps = 10000;
constexpr int kCovers = 100;
constexpr int kItemsPerCategory = 10;
constexpr int kCategories = 11;

const std::string kItem = "Item";
const std::string kCategory = "Cat";

void PassAgeGate() {
  auto* year = BenchGame::Named<platform::Dropdown>("Year");
  platform::Engine::QueueInput([year] { year->SetValue(10); });
  headlessbackend::HeadlessBackend::Step();
  BenchGame::Tap("Ok");
  BenchGame::Settle();
}

void TapAndSettle(const std::string& path) {
  BenchGame::Tap(path);
  BenchGame::Settle();
}

void ExpectScene(const char* name) {
  if (platform::Engine::ActiveScene()->Name() != name)
    BenchGame::Fail(std::string("expected the ") + name + " screen, the game shows " + platform::Engine::ActiveScene()->Name());
}

void PlayThrough(benchmark::State& state) {
  for (auto _ : state) {
    BenchGame game;
    const double gameStart = platform::Time::Now();
    const auto wallStart = std::chrono::steady_clock::now();

    PassAgeGate();
    TapAndSettle("Play");
    ExpectScene("CharacterSelect");
    TapAndSettle("Next");
    ExpectScene("DressUp");
    for (int tap = 0; tap < kItemTaps; ++tap) {
      if (tap % kItemsPerCategory == 0) BenchGame::Tap(kCategory + std::to_string(tap / kItemsPerCategory % kCategories + 1));
      BenchGame::Tap(kItem + std::to_string(tap % kItemsPerCategory + 1));
    }
    for (int cover = 0; cover < kCovers; ++cover) {
      TapAndSettle("Next");
      ExpectScene("PhotoShoot");
      BenchGame::Tap("Walls");
      // All three photo slots must be taken before the next button lights up; taps on a full
      // shoot are ignored, as the player's would be.
      for (int photo = 0; photo < 3; ++photo) TapAndSettle("Shutter");
      TapAndSettle("Next");
      ExpectScene("Magazine");
      BenchGame::Tap("Thumb1");
      BenchGame::Tap("Title");
      TapAndSettle("Save");
      TapAndSettle("Done");
      ExpectScene("Menu");
      TapAndSettle("Play");
      TapAndSettle("Next");
      ExpectScene("DressUp");
      BenchGame::Tap(kItem + std::to_string(cover % kItemsPerCategory + 1));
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
BENCHMARK(PlayThrough)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
