// How long a screen's pictures take to become textures: every picture the screen shows (as a new
// screen's first frame asks for them) decoded into a fresh texture cache on SDL's software renderer at
// the full 1080 x 1920 canvas. Pinned to one core the time is the work itself; on several, the
// decoders' threads share it. Run on one core:
//   taskset -c 12 dressup_bench --benchmark_filter=ScreenPictures --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "backends/sdl/OffscreenShot.h"
#include "backends/sdl/TextureCache.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace bench {
namespace {

void ScreenPictures(benchmark::State& state, const std::string& scene) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  BenchGame game(scene);
  std::string error;
  const auto shot = sdlbackend::OffscreenShot::Create(1080, 1920, error);
  if (!shot) BenchGame::Fail("no offscreen window: " + error);
  std::vector<platform::Sprite*> sprites;
  platform::Engine::ForEachObject([&](platform::GameObject& o) {
    const auto* image = o.GetComponent<platform::Image>();
    if (o.ActiveInHierarchy() && image && image->Enabled() && image->sprite) sprites.push_back(image->sprite.get());
  });
  long long bytes = 0;
  int files = 0;
  for (auto _ : state) {
    auto cache = std::make_unique<sdlbackend::TextureCache>(shot->Renderer());
    const auto start = std::chrono::steady_clock::now();
    cache->Preload(sprites);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    bytes = cache->HeldBytes();
    files = cache->HeldFiles();
  }
  state.counters["files"] = files;
  state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}

BENCHMARK_CAPTURE(ScreenPictures, Menu, std::string("Menu"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenPictures, CharacterSelect, std::string("CharacterSelect"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenPictures, DressUp, std::string("DressUp"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenPictures, PhotoShoot, std::string("PhotoShoot"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenPictures, Magazine, std::string("Magazine"))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
