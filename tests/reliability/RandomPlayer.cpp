/*
 * Plays the running game one weighted random action at a time. Act picks an action by weight,
 * counts it and calls its method, which queues input or changes the test ad network, runs at least
 * one frame through Step so that it takes effect, and returns a line for the failure report.
 * Actions aimed at a widget choose among what Reachable finds on the current screen, and fall back
 * to a blind tap or a wait when there is nothing to use. Random choices come from one seeded
 * stream, so adding, dropping or reordering a draw changes the rest of a seed's run.
 */
#include "RandomPlayer.h"

#include <algorithm>

#include "backends/headless/HeadlessBackend.h"
#include "platform/adsdk/TestAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"

namespace reliability {
namespace {

using platform::Engine;

void Step(int frames = 1) {
  // One backend, made on the first step and shared by every player in the process.
  static headlessbackend::HeadlessBackend host;
  for (int i = 0; i < frames; ++i) host.Step();
}

// Names of the buttons that lead on through the game (and share of taps that look for one first).
constexpr const char* kOnward[] = {"Ok", "Play", "Next", "Shutter", "Thumb1", "Thumb2", "Thumb3", "Save", "Done"};
constexpr double kOnwardChance = 0.5;

bool IsAncestorOrSelf(const platform::GameObject* ancestor, const platform::GameObject* o) {
  for (; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

RandomPlayer::RandomPlayer(unsigned seed) : random_(seed) {}

// The stream's integer Range leaves out its upper end, hence high + 1. Callers that index a list
// rule out an empty one first, as size - 1 would give a high of -1.
int RandomPlayer::Between(int low, int high) { return random_.Range(low, high + 1); }
bool RandomPlayer::Chance(double p) { return random_.Chance(p); }

platform::Vector2 RandomPlayer::RandomPoint() {
  return {static_cast<float>(Between(0, static_cast<int>(platform::RectTransform::kCanvasWidth))),
          static_cast<float>(Between(0, static_cast<int>(platform::RectTransform::kCanvasHeight)))};
}

// Returns false and leaves centre untouched for an object without a rectangle.
bool RandomPlayer::CentreOf(const platform::GameObject& o, platform::Vector2& centre) {
  const platform::RectTransform* rect = o.Rect();
  if (!rect) return false;
  const platform::Rect r = rect->WorldRect();
  centre = {r.x + r.w / 2, r.y + r.h / 2};
  return true;
}

template <class T>
std::vector<platform::GameObject*> RandomPlayer::Reachable() const {
  std::vector<platform::GameObject*> found;
  Engine::ForEachObject([&](platform::GameObject& o) {
    platform::Vector2 centre;
    // CentreOf comes last because it fills the point the hit test below uses.
    if (o.IsDestroyed() || !o.ActiveInHierarchy() || !o.GetComponent<T>() || !CentreOf(o, centre)) return;
    // The topmost hit may be a child, such as a label on a button, so the object counts if it is
    // the hit or any ancestor of it. A null hit matches nothing.
    if (IsAncestorOrSelf(&o, Engine::HitTest(centre))) found.push_back(&o);
  });
  return found;
}

std::string RandomPlayer::Act() {
  // Weights: mostly taps on what the screen offers, as a child plays; the rest now and then.
  struct Kind {
    const char* name;
    int weight;
    std::string (RandomPlayer::*act)();
  };
  static const Kind kKinds[] = {
      {"tap", 50, &RandomPlayer::TapReachableButton},  {"mash", 6, &RandomPlayer::MashScreen},    {"drag", 4, &RandomPlayer::Drag},
      {"select", 4, &RandomPlayer::PickDropdownEntry}, {"slide", 3, &RandomPlayer::MoveSlider},   {"key", 2, &RandomPlayer::PressKey},
      {"focus", 4, &RandomPlayer::ChangeFocus},        {"ads", 12, &RandomPlayer::AdNetworkMove}, {"wait", 12, &RandomPlayer::Wait},
  };
  int total = 0;
  for (const Kind& k : kKinds) total += k.weight;
  // The weights add up to 97, so pick runs from 0 to 96. Subtracting each weight in turn finds its
  // slot: 52 becomes 2 after tap, then -4 after mash, so mash is chosen.
  int pick = Between(0, total - 1);
  for (const Kind& k : kKinds) {
    if ((pick -= k.weight) < 0) {
      // Counts the kind drawn, so a tap that falls back to mashing still counts as a tap.
      ++tally_[k.name];
      return (this->*k.act)();
    }
  }
  return "nothing";
}

std::string RandomPlayer::TapReachableButton() {
  const auto buttons = Reachable<platform::Button>();
  if (buttons.empty()) return MashScreen();
  // Now and then she heads on through the game, when a button that leads on is on screen; so a long
  // run gets past the first screens often enough to make photos and save covers.
  std::vector<platform::GameObject*> onward;
  if (Chance(kOnwardChance)) {
    for (platform::GameObject* b : buttons)
      if (std::find(std::begin(kOnward), std::end(kOnward), b->Name()) != std::end(kOnward)) onward.push_back(b);
  }
  // With no onward button found, or none looked for, any reachable button may be drawn.
  const auto& from = onward.empty() ? buttons : onward;
  platform::GameObject* o = from[static_cast<std::size_t>(Between(0, static_cast<int>(from.size()) - 1))];
  platform::Vector2 centre;
  CentreOf(*o, centre);
  // Read before the step, since the click may change the scene and take the button with it.
  const std::string path = o->Path();
  Engine::QueueClickAt(centre);
  Step();
  return "tap " + path;
}

std::string RandomPlayer::MashScreen() {
  const platform::Vector2 p = RandomPoint();
  Engine::QueueClickAt(p);
  Step();
  return "tap at " + std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string RandomPlayer::Drag() {
  const platform::Vector2 from = RandomPoint(), to = RandomPoint();
  Engine::QueuePointerDown(from);
  Step();
  // Each quarter of the way gets its own frame, so the game sees movement, not a jump: from x 100
  // to 300 it passes 150, 200, 250 and 300.
  for (int i = 1; i <= 4; ++i) {
    Engine::QueuePointerMove({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
    Step();
  }
  Engine::QueuePointerUp(to);
  Step();
  return "drag";
}

std::string RandomPlayer::PickDropdownEntry() {
  const auto dropdowns = Reachable<platform::Dropdown>();
  if (dropdowns.empty()) return Wait();
  platform::GameObject* o = dropdowns[static_cast<std::size_t>(Between(0, static_cast<int>(dropdowns.size()) - 1))];
  auto* dropdown = o->GetComponent<platform::Dropdown>();
  if (dropdown->options.empty()) return Wait();
  const int entry = Between(0, static_cast<int>(dropdown->options.size()) - 1);
  // The input runs later, inside the step, so it holds a reference that is checked then and does
  // nothing if the dropdown has gone.
  platform::ComponentRef<platform::Dropdown> ref(dropdown);
  Engine::QueueInput([ref, entry] {
    if (auto* d = ref.Get()) d->SetValue(entry);
  });
  Step();
  return "select " + o->Path() + " " + std::to_string(entry);
}

std::string RandomPlayer::MoveSlider() {
  const auto sliders = Reachable<platform::Slider>();
  if (sliders.empty()) return Wait();
  platform::GameObject* o = sliders[static_cast<std::size_t>(Between(0, static_cast<int>(sliders.size()) - 1))];
  auto* slider = o->GetComponent<platform::Slider>();
  const float value = random_.Range(slider->minValue, slider->maxValue);
  platform::ComponentRef<platform::Slider> ref(slider);
  Engine::QueueInput([ref, value] {
    if (auto* s = ref.Get()) s->SetValue(value);
  });
  Step();
  return "slide " + o->Path() + " " + std::to_string(value);
}

std::string RandomPlayer::PressKey() {
  static const std::pair<platform::KeyCode, const char*> kKeys[] = {
      {platform::KeyCode::Escape, "Escape"}, {platform::KeyCode::Home, "Home"}, {platform::KeyCode::Menu, "Menu"}};
  const auto& [key, name] = kKeys[Between(0, 2)];
  Engine::QueueKey(key);
  Step();
  return std::string("key ") + name;
}

std::string RandomPlayer::ChangeFocus() {
  focused_ = !focused_;
  // Focus stays as set here while other actions follow, until this action is drawn again.
  Engine::QueueFocus(focused_);
  Step(Between(1, 24));
  return focused_ ? "focus gained" : "focus lost";
}

std::string RandomPlayer::AdNetworkMove() {
  auto& network = platform::adsdk::TestAdNetwork::Instance();
  std::string what;
  // Closing an ad takes two of the six draws and each other move one. Fill, latency and fail-show
  // settings last beyond this action.
  switch (Between(0, 5)) {
    case 0:
      network.SetFill(Chance(0.7));
      what = std::string("ads fill ") + (network.Fill() ? "on" : "off");
      break;
    case 1:
      network.SetLatency(3.0 * random_.Unit());
      what = "ads latency " + std::to_string(network.Latency());
      break;
    case 2:
      network.SetFailShow(Chance(0.3));
      what = std::string("ads fail-show ") + (network.FailShow() ? "on" : "off");
      break;
    case 3:
    case 4:
      network.CloseShownAd();
      what = "ads close";
      break;
    default:
      network.EarnReward();
      what = "ads reward";
      break;
  }
  Step();
  return what;
}

std::string RandomPlayer::Wait() {
  const int frames = Between(1, 72);
  Step(frames);
  return "frames " + std::to_string(frames);
}

}  // namespace reliability
