#include "BenchGame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/GameRuntime.h"
#include "platform/adsdk/TestAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/ui/Dropdown.h"
#include "shell/Tranzition.h"

namespace bench {
namespace {

constexpr double kSettleSeconds = 0.25;
constexpr double kStuckSeconds = 60.0;
// The loading screen hands over to the menu after two seconds.
constexpr double kBootSeconds = 3.0;

}  // namespace

BenchGame::BenchGame(const std::string& scene) {
  platform::ProcessState::ResetAll();
  app::Options options;
  options.mode = app::Options::Mode::Headless;
  options.seed = 1;
  options.assetsDir = DRESSUP_BENCH_ASSETS;
  std::string error;
  if (!app::GameRuntime::Setup(options, error) || !app::GameRuntime::Boot(error)) Fail("the game does not start: " + error);
  Host().RunFor(kBootSeconds);
  if (!scene.empty()) GoTo(scene);
}

BenchGame::~BenchGame() {
  app::GameRuntime::Shutdown();
  platform::ProcessState::ResetAll();
}

void BenchGame::Fail(const std::string& message) {
  std::fprintf(stderr, "benchmark set-up failed: %s\n", message.c_str());
  std::abort();
}

platform::GameObject* BenchGame::Object(const std::string& path) {
  for (platform::Scene* s : platform::Engine::LoadedScenes())
    if (platform::GameObject* o = s->Find(path)) return o;
  Fail("no object at '" + path + "'");
}

platform::GameObject* BenchGame::FindWith(const std::function<bool(platform::GameObject&)>& match) {
  platform::GameObject* found = nullptr;
  platform::Engine::ForEachObject([&](platform::GameObject& o) {
    if (!found && match(o)) found = &o;
  });
  return found;
}

headlessbackend::HeadlessBackend& BenchGame::Host() {
  static headlessbackend::HeadlessBackend host;
  return host;
}

void BenchGame::Tap(const std::string& name) {
  platform::GameObject* o = Button(name)->Object();
  if (platform::Engine::ClickBlockReason(o).empty()) platform::Engine::QueueClickOn(o);
  Host().Step();
}

void BenchGame::Settle() {
  auto& network = platform::adsdk::TestAdNetwork::Instance();
  const double start = platform::Time::Now();
  double quietSince = start;
  while (platform::Time::Now() - start < kStuckSeconds) {
    const bool adUp = network.Screen().fullScreen.has_value();
    if (adUp) network.CloseShownAd();
    Host().Step();
    if (adUp || shell::Tranzition::DO_NOT_SHOW_THE_BANNER()) quietSince = platform::Time::Now();
    else if (platform::Time::Now() - quietSince >= kSettleSeconds) return;
  }
  Fail("the screen did not settle within a minute of game time");
}

void BenchGame::GoTo(const std::string& scene) {
  const auto& names = platform::Engine::SceneList();
  if (std::find(names.begin(), names.end(), scene) == names.end()) Fail("no scene '" + scene + "' in the scene list");
  platform::Engine::LoadScene(scene);
  Host().Step();
  Settle();
  if (platform::Engine::ActiveScene()->Name() != scene) Fail("the game did not stay on '" + scene + "'");
}

void BenchGame::PassAgeGate() {
  auto* year = Named<platform::Dropdown>("Year");
  platform::Engine::QueueInput([year] { year->SetValue(10); });
  Host().Step();
  Tap("Ok");
  Settle();
}

}  // namespace bench
