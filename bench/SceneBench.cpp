// Each screen of the scene list: reading and validating its scene file, and one full headless frame
// of it running (input, ticks, routines, ads, the overlay pass; no drawing, which the SDL backend's
// own benchmarks measure).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"

namespace bench {
namespace {

const std::string kScenes = std::string(DRESSUP_BENCH_ASSETS) + "/scenes";

const std::vector<std::string>& SceneNames() {
  static const std::vector<std::string> names = [] {
    try {
      return platform::SceneLoader::LoadSceneList(kScenes);
    } catch (const std::exception&) {
      return std::vector<std::string>{};
    }
  }();
  return names;
}

void EachScene(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < SceneNames().size(); ++i) b->Arg(static_cast<int>(i));
}

// The JSON parse alone, from text already in memory: the part of a load that is not the game's.
void ParseSceneJson(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const std::string& name = SceneNames()[static_cast<std::size_t>(index)];
  state.SetLabel(name);
  std::ifstream in(platform::SceneLoader::SceneFile(kScenes, name), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseSceneJson)->Apply(EachScene)->Unit(benchmark::kMicrosecond);

// Reading, parsing, validating and building the scene, as a scene change does.
void LoadSceneFile(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const std::string& name = SceneNames()[static_cast<std::size_t>(index)];
  state.SetLabel(name);
  platform::Resources::SetRoot(std::string(DRESSUP_BENCH_ASSETS) + "/Resources");
  const std::string file = platform::SceneLoader::SceneFile(kScenes, name);
  for (auto _ : state) benchmark::DoNotOptimize(platform::SceneLoader::LoadFile(file, index, {}));
}
BENCHMARK(LoadSceneFile)->Apply(EachScene)->Unit(benchmark::kMicrosecond);

void ScreenFrame(benchmark::State& state) {
  const std::string& name = SceneNames()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(name);
  BenchGame game(name);
  for (auto _ : state) {
    BenchGame::Host().Step();
    // A screen that moves on by itself (the loading screen) is put back, off the clock.
    if (platform::Engine::ActiveScene()->Name() != name) {
      state.PauseTiming();
      BenchGame::GoTo(name);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(ScreenFrame)->Apply(EachScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
