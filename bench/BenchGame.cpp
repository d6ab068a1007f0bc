/*
 * Runs the real game inside the benchmark's process and plays it through queued input, which takes
 * effect as the one shared headless host steps frames. The constructors reset the process-wide
 * state, set up and boot; the moves then find objects in the loaded scenes, act on them and run
 * frames until the screen is quiet. Because that state and the host are shared, one game must be
 * destroyed before the next is made. A failed check ends the whole process, so callers need no
 * error handling.
 */
#include "BenchGame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "app/GameRuntime.h"
#include "app/ScriptDriver.h"
#include "backends/headless/HeadlessBackend.h"
#include "platform/adsdk/TestAdNetwork.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Dropdown.h"
#include "shell/Tranzition.h"

namespace bench {
namespace {

constexpr double kSettleSeconds = 0.25;
constexpr double kStuckSeconds = 60.0;
// The loading screen hands over to the menu after two seconds.
constexpr double kBootSeconds = 3.0;

}  // namespace

// The fixed seed and date make runs repeatable. Boot is tried only once Setup has succeeded, and
// `error` then holds the reason of whichever failed.
BenchGame::BenchGame(Start) {
  platform::ProcessState::ResetAll();
  app::Options options;
  options.mode = app::Options::Mode::Headless;
  options.seed = 1;
  options.date = kDate;
  options.assetsDir = DRESSUP_BENCH_ASSETS;
  std::string error;
  if (!app::GameRuntime::Setup(options, error) || !app::GameRuntime::Boot(error)) Fail("the game does not start: " + error);
}

BenchGame::BenchGame(const std::string& scene) : BenchGame(Start::Splash) {
  Host().RunFor(kBootSeconds);
  // As a player starts: the age gate answered, so the banner shows where the game puts it.
  PassAgeGate();
  if (!scene.empty()) GoTo(scene);
}

void BenchGame::BootToMenuPastTheGate() {
  platform::Engine::Boot(0);
  Host().RunFor(kBootSeconds);
  PassAgeGate();
}

BenchGame::~BenchGame() {
  app::GameRuntime::Shutdown();
  platform::ProcessState::ResetAll();
}

void BenchGame::PlayTheScript() {
  std::ifstream script(DRESSUP_BENCH_SCRIPT);
  if (!script) Fail(std::string("cannot read ") + DRESSUP_BENCH_SCRIPT);
  std::ostringstream out;
  // A line the driver refuses throws, but an ignored tap only leaves a line in the output, hence
  // the second pass over the text.
  try {
    app::ScriptDriver::RunScript(script, out);
  } catch (const app::ScriptError& e) {
    Fail("playthrough.txt:" + std::to_string(e.line) + ": " + e.message);
  }
  std::istringstream said(out.str());
  for (std::string line; std::getline(said, line);)
    if (line.rfind("tap ignored", 0) == 0) Fail("playthrough.txt has a tap the game refuses: " + line);
}

std::unique_ptr<sdlbackend::OffscreenShot> BenchGame::FullCanvas(benchmark::State& state) {
  // The final 0 keeps a video driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  std::unique_ptr<sdlbackend::OffscreenShot> shot = sdlbackend::OffscreenShot::Create(1080, 1920, error);
  if (!shot) state.SkipWithError(error.c_str());
  return shot;
}

// Aborting skips destructors, so the game is not shut down on this path.
void BenchGame::Fail(const std::string& message) {
  std::fprintf(stderr, "benchmark set-up failed: %s\n", message.c_str());
  std::abort();
}

platform::GameObject* BenchGame::Object(const std::string& path) {
  for (platform::Scene* s : platform::Engine::LoadedScenes())
    if (platform::GameObject* o = s->Find(path)) return o;
  Fail("no object at '" + path + "'");
}

// The walk can't be stopped early, so `!found` keeps the first match and spares the later objects
// the test.
platform::GameObject* BenchGame::FindWith(const std::function<bool(platform::GameObject&)>& match) {
  platform::GameObject* found = nullptr;
  platform::Engine::ForEachObject([&](platform::GameObject& o) {
    if (!found && match(o)) found = &o;
  });
  return found;
}

// Built on first use and kept until the process ends, so it outlives each game run on it.
headlessbackend::HeadlessBackend& BenchGame::Host() {
  static headlessbackend::HeadlessBackend host;
  return host;
}

void BenchGame::QueueTap(const std::string& name) {
  platform::GameObject* o = Button(name)->Object();
  // A tap the player's finger could not make would measure a game nobody plays.
  if (const std::string reason = app::ScriptDriver::TapRefusal(o); !reason.empty())
    Fail("the tap on '" + o->Path() + "' was refused (" + reason + ")");
  platform::Engine::QueueClickOn(o);
}

void BenchGame::Tap(const std::string& name) {
  QueueTap(name);
  Host().Step();
}

// With the target on page 1 and the list on page 2 of 3, one forward tap reaches the end, the
// forward arrow refuses, and two back taps bring the target in reach. Each direction stops after
// 12 pages; if the target is still out of reach, the last tap aborts.
void BenchGame::TapInList(const std::string& name, const std::string& forward, const std::string& back) {
  constexpr int kMostPages = 12;
  constexpr double kScrollSeconds = 0.6;
  // Looks the button up afresh on each call, since paging may change which one is active.
  const auto refused = [&] { return !app::ScriptDriver::TapRefusal(Button(name)->Object()).empty(); };
  // Forward until it shows or the list ends (its arrow then refuses), then back from there.
  for (const std::string* arrow : {&forward, &back}) {
    for (int page = 0; page < kMostPages && refused(); ++page) {
      if (!app::ScriptDriver::TapRefusal(Button(*arrow)->Object()).empty()) break;
      Tap(*arrow);
      Host().RunFor(kScrollSeconds);
    }
  }
  Tap(name);
}

void BenchGame::Settle() {
  auto& network = platform::adsdk::TestAdNetwork::Instance();
  const double start = platform::Time::Now();
  double quietSince = start;
  while (platform::Time::Now() - start < kStuckSeconds) {
    // Read before the ad is closed, so the frame that closes it still counts as busy. If the last
    // busy frame ends at 1.5 s, this returns on the first quiet frame at or after 1.75 s.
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
  // The frames run while settling can carry the game on to another scene, so arrival is checked
  // last.
  if (platform::Engine::ActiveScene()->Name() != scene) Fail("the game did not stay on '" + scene + "'");
}

void BenchGame::PassAgeGate() {
  // 10 May 2007 (the lists' entries 20, 5 and 10), a grown-up on the benchmarks' date.
  for (const auto& [list, entry] : {std::pair{"Year", 20}, std::pair{"Month", 5}, std::pair{"Day", 10}}) {
    // Each list gets its own frame, so one choice is handled before the next dropdown is looked
    // up.
    auto* dropdown = Named<platform::Dropdown>(list);
    platform::Engine::QueueInput([dropdown, entry = entry] { dropdown->SetValue(entry); });
    Host().Step();
  }
  Tap("Ok");
  Settle();
  // Only an active "Year" counts as an open gate; a hidden one may stay in the scene.
  if (FindWith([](platform::GameObject& o) { return o.Name() == "Year" && o.ActiveInHierarchy(); })) Fail("the age gate did not close");
}

}  // namespace bench
