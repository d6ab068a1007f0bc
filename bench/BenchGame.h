// The real game for a benchmark: booted from the build's assets on the headless backend with a fresh
// temporary data folder, optionally moved to one screen, and shut down again at the end. Also the
// few player moves the benchmarks need (tap a button, let a transition or an ad finish).
#pragma once
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace bench {

class BenchGame {
 public:
  // Boots the game and lets the loading screen hand over to the menu; then, when `scene` is given,
  // loads that screen (by its name in the scene list) and lets it settle. Aborts with a message
  // when the game cannot start or the screen does not exist: a benchmark of nothing is no figure.
  explicit BenchGame(const std::string& scene = "");
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // An object of the loaded scenes by path (active or not); aborts when there is none.
  static platform::GameObject* Object(const std::string& path);
  static platform::Button* ButtonAt(const std::string& path);
  // The first object carrying a component of class T, active or not; aborts when there is none.
  template <class T>
  static T* Find(const char* what);

  // A tap on the button at path, delivered as the driver delivers it, and one frame.
  static void Tap(const std::string& path);
  // Frames until no transition is under way and no full-screen ad is up (closing any that is), for a
  // quarter of a second; aborts when that takes more than a minute of game time (a stuck screen).
  static void Settle();
  static void GoTo(const std::string& scene);

  [[noreturn]] static void Fail(const std::string& message);

 private:
  static platform::GameObject* FindWith(const std::function<bool(platform::GameObject&)>& match);
};

template <class T>
T* BenchGame::Find(const char* what) {
  platform::GameObject* o = FindWith([](platform::GameObject& g) { return g.GetComponent<T>() != nullptr; });
  if (!o) Fail(std::string("no ") + what + " in the loaded scenes");
  return o->GetComponent<T>();
}

}  // namespace bench
