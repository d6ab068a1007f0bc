// Hitches: the worst frame of each screen change and album page turn against the steady frame of the
// screen entered, drawn at the full 1080 x 1920 canvas by SDL's software renderer. The game is played
// as a child plays it (bench/playthrough.txt's route): the splash hands over to the menu, Play, a girl
// chosen, dressed, the photo shoot, the magazine, the cover saved, back to the menu; three more covers
// made, then the album opened and paged through. Frames run at the game's 60 a second, each one
// waiting out the rest of its 16.7 ms as a window's frames do, so that work the game does between
// frames (on a thread of its own) has the idle time a phone would give it. Pin it to one core:
//   taskset -c 13 dressup_bench --benchmark_filter=ScreenChangeHitches
// Each change reports `NAME_worst_ms`, `NAME_steady_ms` and `NAME_ratio`; a ratio over the goal (3x)
// makes the benchmark report an error naming the changes over it. DRESSUP_HITCH_TRACE=1 also prints
// each slow frame of a screen change, with the files decoded by then.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchGame.h"
#include "app/ScriptDriver.h"
#include "backends/sdl/OffscreenShot.h"
#include "platform/adsdk/TestAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Dropdown.h"
#include "shell/Tranzition.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalRatio = 3.0;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);
// A change is over once the new screen has been up, with nothing moving in (no transition, no ad),
// for a second: its fitted copies are made and its first taps' worth of pictures decoded by then.
constexpr int kSettledFrames = 60;
// The steady frame: the median of this many frames after that.
constexpr int kSteadyFrames = 45;
// An album page turn: the frames of half a second after the tap (a child's pace through the pages).
constexpr int kPageFrames = 30;
constexpr int kCategories = 11;
constexpr int kCovers = 4;
// With DRESSUP_HITCH_TRACE set, every frame of a change slower than this is printed.
constexpr double kTraceMs = 5.0;

struct Change {
  std::string name;
  double worstMs = 0;
  double steadyMs = 0;
  int decodes = 0;  // files decoded for the frames of the change themselves (not ahead)
};

class Player {
 public:
  explicit Player(sdlbackend::OffscreenShot& shot) : shot_(shot) {}

  // While off, frames are neither drawn nor paced (the covers made for the album only).
  void SetDrawn(bool drawn) { drawn_ = drawn; }

  // One frame of the game, drawn and presented, then the rest of its period waited out. Its time in ms.
  double Frame() {
    const bool drawn = drawn_;
    auto& network = platform::adsdk::TestAdNetwork::Instance();
    // An interstitial is closed as soon as it shows, as a quick child closes it.
    if (network.Screen().fullScreen) network.CloseShownAd();
    const auto start = Clock::now();
    startS_ = std::chrono::duration<double>(start.time_since_epoch()).count();
    BenchGame::Host().Step();
    stepMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (drawn) {
      shot_.Draw();
      SDL_RenderPresent(shot_.Renderer());
      shot_.Drawer().Textures().Presented();
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (drawn) std::this_thread::sleep_until(start + kFramePeriod);
    return ms;
  }

  // Frames from a tap (queued by `start`) until `scene` is up and settled, then the steady frames.
  Change Enter(const std::string& name, const std::string& scene, const std::function<void()>& start) {
    Change c{name};
    const int decodesBefore = Decodes();
    if (start) start();
    int quiet = 0;
    for (int frame = 0; quiet < kSettledFrames; ++frame) {
      if (frame > 60 * 60) BenchGame::Fail(name + ": the screen did not settle within a minute of game time");
      const double ms = Frame();
      if (trace_ && ms > kTraceMs)
        std::fprintf(stderr, "  %.6f %s frame %d: %.2f ms (the game's step %.2f ms) on %s, %d files decoded so far\n", startS_,
                     name.c_str(), frame, ms, stepMs_, platform::Engine::ActiveScene()->Name().c_str(), Decodes() - decodesBefore);
      c.worstMs = std::max(c.worstMs, ms);
      const bool moving = shell::Tranzition::DO_NOT_SHOW_THE_BANNER() || platform::adsdk::TestAdNetwork::Instance().Screen().fullScreen ||
                          platform::Engine::ActiveScene()->Name() != scene;
      quiet = moving ? 0 : quiet + 1;
    }
    c.decodes = Decodes() - decodesBefore;
    c.steadyMs = Steady();
    return c;
  }

  // An album page: the tap's frames against the album's steady frames.
  Change Page(const std::string& name, const std::string& arrow) {
    Change c{name};
    const int decodesBefore = Decodes();
    BenchGame::QueueTap(arrow);
    for (int frame = 0; frame < kPageFrames; ++frame) c.worstMs = std::max(c.worstMs, Frame());
    c.decodes = Decodes() - decodesBefore;
    c.steadyMs = Steady();
    return c;
  }

  // A tap and a third of a second of frames, not measured (a move between the changes).
  void Tap(const std::string& name) {
    BenchGame::QueueTap(name);
    Run(1.0 / 3);
  }
  // A tap in a list that scrolls, its arrows tapped until the finger can reach it.
  void TapInList(const std::string& name, const std::string& forward, const std::string& back) {
    for (const std::string* arrow : {&forward, &back})
      for (int page = 0; page < 12 && Refused(name) && !Refused(*arrow); ++page) Tap(*arrow);
    Tap(name);
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
  }

 private:
  static bool Refused(const std::string& name) { return !app::ScriptDriver::TapRefusal(BenchGame::Button(name)->Object()).empty(); }
  int Decodes() { return shot_.Drawer().Textures().Decodes() - shot_.Drawer().Textures().DecodesAhead(); }
  double Steady() {
    std::vector<double> times;
    for (int i = 0; i < kSteadyFrames; ++i) times.push_back(Frame());
    std::nth_element(times.begin(), times.begin() + kSteadyFrames / 2, times.end());
    return times[kSteadyFrames / 2];
  }

  sdlbackend::OffscreenShot& shot_;
  double stepMs_ = 0;
  double startS_ = 0;
  bool drawn_ = true;
  const bool trace_ = std::getenv("DRESSUP_HITCH_TRACE") != nullptr;
};

// The age gate answered as a grown-up (10 May 2007 on the benchmarks' date), in drawn frames.
void PassAgeGate(Player& player) {
  for (const auto& [list, entry] : {std::pair{"Year", 20}, std::pair{"Month", 5}, std::pair{"Day", 10}}) {
    auto* dropdown = BenchGame::Named<platform::Dropdown>(list);
    platform::Engine::QueueInput([dropdown, entry = entry] { dropdown->SetValue(entry); });
    player.Frame();
  }
  player.Tap("Ok");
}

// One cover made from the menu: girl `girl`, item `item` of every category, the decor, three photos,
// the magazine, saved, back to the menu. With `changes`, each screen change is measured into it.
void MakeCover(Player& player, int girl, int item, std::vector<Change>* changes) {
  const auto enter = [&](const std::string& name, const std::string& scene, const std::string& button) {
    if (changes) changes->push_back(player.Enter(name, scene, [&] { BenchGame::QueueTap(button); }));
    else player.Enter(name, scene, [&] { BenchGame::QueueTap(button); });
  };
  enter("CharacterSelect", "CharacterSelect", "Play");
  for (int i = 0; i < girl; ++i) {
    player.Tap("NextGirl");
    player.Run(1.0);
  }
  enter("DressUp", "DressUp", "Next");
  for (int c = 1; c <= kCategories; ++c) {
    player.TapInList("Cat" + std::to_string(c), "CatNext", "CatPrev");
    player.TapInList("Item" + std::to_string(item), "Down", "Up");
  }
  enter("PhotoShoot", "PhotoShoot", "Next");
  for (const char* decor : {"Walls", "Floor", "Lights"}) player.Tap(decor);
  for (int photo = 0; photo < 3; ++photo) {
    player.Tap("Shutter");
    player.Run(1.0);
  }
  enter("Magazine", "Magazine", "Next");
  for (const char* tool : {"Thumb1", "Frame", "Title", "Subtitle", "Filter"}) player.Tap(tool);
  player.Tap("Save");
  enter("Menu", "Menu", "Done");
}

void ScreenChangeHitches(benchmark::State& state) {
  std::unique_ptr<sdlbackend::OffscreenShot> shot = BenchGame::FullCanvas(state);
  if (!shot) return;
  shot->Drawer().Texts().InstallAsMeasure();
  std::vector<Change> changes;
  for (auto _ : state) {
    changes.clear();
    BenchGame game(BenchGame::Start::Splash);
    Player player(*shot);
    player.Frame();  // the splash's first frame: the start of the game, not a change
    changes.push_back(player.Enter("Menu_from_splash", "Menu", nullptr));
    PassAgeGate(player);
    MakeCover(player, 1, 2, &changes);
    // More covers, quickly and undrawn, each of another girl in other clothes, for the album.
    player.SetDrawn(false);
    for (int cover = 1; cover < kCovers; ++cover) MakeCover(player, cover + 1, cover + 3, nullptr);
    player.SetDrawn(true);
    player.Run(1.0);
    changes.push_back(player.Page("Album_open", "Album"));
    for (int page = 1; page < kCovers; ++page) changes.push_back(player.Page("Album_next_" + std::to_string(page), "Next"));
    changes.push_back(player.Page("Album_prev", "Prev"));
  }
  std::string over;
  std::fprintf(stderr, "%-18s %9s %10s %6s %8s\n", "change", "worst ms", "steady ms", "ratio", "decodes");
  for (const Change& c : changes) {
    const double ratio = c.worstMs / c.steadyMs;
    std::fprintf(stderr, "%-18s %9.2f %10.2f %5.2fx %8d%s\n", c.name.c_str(), c.worstMs, c.steadyMs, ratio, c.decodes,
                 ratio > kGoalRatio ? "  OVER THE GOAL" : "");
    state.counters[c.name + "_worst_ms"] = c.worstMs;
    state.counters[c.name + "_steady_ms"] = c.steadyMs;
    state.counters[c.name + "_ratio"] = ratio;
    if (ratio > kGoalRatio) over += (over.empty() ? "" : ", ") + c.name + " " + std::to_string(ratio).substr(0, 4) + "x";
  }
  if (!over.empty()) state.SkipWithError(("worst frame over 3x the steady frame: " + over).c_str());
}
BENCHMARK(ScreenChangeHitches)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
