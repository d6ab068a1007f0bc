// The real game for a benchmark: booted from the build's assets on the headless backend with a fresh
// temporary data folder, optionally moved to one screen, and shut down again at the end. Also the
// few player moves the benchmarks need (tap a button, let a transition or an ad finish).
#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/OffscreenShot.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace bench {

class BenchGame {
 public:
  // The day every benchmark plays on (the game's clock), so that the age gate's answer and the
  // calendar's effects are the same on any day the benchmark runs.
  static constexpr const char* kDate = "2026-06-15T10:00:00";

  // Boots the game, lets the loading screen hand over to the menu and answers the age gate as a
  // grown-up (so the banner shows, as for a player); then, when `scene` is given, loads that screen
  // (by its name in the scene list) and lets it settle. Aborts with a message
  // when the game cannot start or the screen does not exist: a benchmark of nothing is no figure.
  explicit BenchGame(const std::string& scene = "");
  // Only booted, on the splash of a first start: the caller plays on from there, frame by frame.
  enum class Start { Splash };
  explicit BenchGame(Start);
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // An object of the loaded scenes by path (active or not); aborts when there is none.
  static platform::GameObject* Object(const std::string& path);
  // The component T on the object named `name` (its last path part), wherever the screen's layout puts
  // it: the first one active in hierarchy, else the first at all. Aborts when there is none.
  template <class T>
  static T* Named(const std::string& name);
  static platform::Button* Button(const std::string& name) { return Named<platform::Button>(name); }
  // The first object carrying a component of class T, active or not; aborts when there is none.
  template <class T>
  static T* Find(const char* what);

  // A tap on the button named `name` (as Button finds it), delivered as the driver delivers a tap,
  // and one frame. Aborts when a finger could not tap it now (the driver's `tap ignored` reasons).
  static void Tap(const std::string& name);
  // The same tap queued for the next frame, which the caller runs (and times) itself.
  static void QueueTap(const std::string& name);
  // A tap on `name` in a list that scrolls: its arrows (`forward`, then `back`) are tapped as a player
  // would, letting each page glide in, until the finger can reach it.
  static void TapInList(const std::string& name, const std::string& forward, const std::string& back);
  // Frames until no transition is under way and no full-screen ad is up (closing any that is), for a
  // quarter of a second; aborts when that takes more than a minute of game time (a stuck screen).
  static void Settle();
  static void GoTo(const std::string& scene);
  // On the menu of a first start: a grown-up's birthday given to the age gate, which then closes.
  static void PassAgeGate();
  // For a benchmark that sets the game up itself: boots the first scene, lets the loading screen
  // hand over to the menu and answers the age gate.
  static void BootToMenuPastTheGate();

  // Plays bench/playthrough.txt with the scripted driver on the game started; fails on a line the
  // driver refuses and on any tap it ignores (the script would no longer play what it says).
  static void PlayTheScript();

  [[noreturn]] static void Fail(const std::string& message);

  // The whole 1080 x 1920 canvas drawn by SDL's software renderer on the offscreen video driver;
  // null (the benchmark skipped with SDL's reason) when SDL cannot draw offscreen.
  static std::unique_ptr<sdlbackend::OffscreenShot> FullCanvas(benchmark::State& state);

  // The headless host the game's frames run on (Host().Step(): one turn of the loop).
  static headlessbackend::HeadlessBackend& Host();

 private:
  static platform::GameObject* FindWith(const std::function<bool(platform::GameObject&)>& match);
};

template <class T>
T* BenchGame::Find(const char* what) {
  platform::GameObject* o = FindWith([](platform::GameObject& g) { return g.GetComponent<T>() != nullptr; });
  if (!o) Fail(std::string("no ") + what + " in the loaded scenes");
  return o->GetComponent<T>();
}

template <class T>
T* BenchGame::Named(const std::string& name) {
  auto named = [&](platform::GameObject& o) { return !o.IsDestroyed() && o.Name() == name && o.GetComponent<T>(); };
  platform::GameObject* o = FindWith([&](platform::GameObject& g) { return named(g) && g.ActiveInHierarchy(); });
  if (!o) o = FindWith(named);
  if (!o) Fail("no object named '" + name + "' with the component asked for on the screen shown");
  return o->GetComponent<T>();
}

}  // namespace bench
