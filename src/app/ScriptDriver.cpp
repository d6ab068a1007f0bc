#include "app/ScriptDriver.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/GameRuntime.h"
#include "app/StateDump.h"
#include "app/SubtreeShot.h"
#include "backends/headless/HeadlessBackend.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/calendar/Calendar.h"
#include "platform/device/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace app {
namespace {

using platform::Engine;

ScriptDriver::ShotFunction& Shot() {
  static ScriptDriver::ShotFunction fn;
  return fn;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The text after the first `skip` words (a path may contain spaces? paths here never do, but a
// string argument may).
std::string Rest(const std::string& line, std::size_t skip) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < skip; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return "";
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return "";
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return "";
  std::string rest = line.substr(pos);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
  return rest;
}

[[noreturn]] void Fail(int line, const std::string& message) { throw ScriptError{line, message}; }

long long Int(const std::string& s, int line, const char* what) {
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) Fail(line, std::string(what) + " expects a whole number, got '" + s + "'");
  return v;
}

double Number(const std::string& s, int line, const char* what) {
  try {
    std::size_t used = 0;
    const double v = std::stod(s, &used);
    if (used == s.size()) return v;
  } catch (const std::exception&) {
  }
  Fail(line, std::string(what) + " expects a number, got '" + s + "'");
}

// An object by path from its scene's root, active or not, in the loaded scenes.
platform::GameObject* ObjectAt(const std::string& path, int line) {
  for (platform::Scene* s : Engine::LoadedScenes())
    if (platform::GameObject* o = s->Find(path)) return o;
  Fail(line, "no object at path '" + path + "'");
}

template <class T>
T* ComponentAt(const std::string& path, int line, const char* kind) {
  platform::GameObject* o = ObjectAt(path, line);
  T* c = o->GetComponent<T>();
  if (!c) Fail(line, "the object '" + path + "' has no " + kind);
  return c;
}

platform::HandlerArg ParseArg(const std::string& text, platform::ArgKind kind, int line) {
  using platform::ArgKind;
  switch (kind) {
    case ArgKind::None:
      if (!text.empty()) Fail(line, "this handler takes no argument");
      return {};
    case ArgKind::Int:
      if (text.empty()) Fail(line, "this handler takes an int");
      return static_cast<int>(Int(text, line, "the argument"));
    case ArgKind::Float:
      if (text.empty()) Fail(line, "this handler takes a float");
      return static_cast<float>(Number(text, line, "the argument"));
    case ArgKind::Bool:
      if (text == "true") return true;
      if (text == "false") return false;
      Fail(line, "this handler takes true or false");
    case ArgKind::String:
      return text;
  }
  return {};
}

void Step() { headlessbackend::HeadlessBackend::Step(); }

bool QuitNow() { return platform::Application::QuitRequested(); }

}  // namespace

void ScriptDriver::SetShotFunction(ShotFunction fn) { Shot() = std::move(fn); }

void ScriptDriver::WriteDump(const std::string& file, std::ostream& out) {
  const std::string text = StateDump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (file == "-") {
    out << text << "\n";
    out.flush();
    return;
  }
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << text << "\n";
  if (!f) throw std::runtime_error("cannot write the dump to '" + file + "'");
}

bool ScriptDriver::RunCommand(const std::string& raw, int n, std::ostream& out) {
  std::string line = raw;
  if (auto hash = line.find('#'); hash != std::string::npos) line = line.substr(0, hash);
  const auto w = Words(line);
  if (w.empty()) return true;
  const std::string& cmd = w[0];
  auto arity = [&](std::size_t min, std::size_t max) {
    if (w.size() - 1 < min || w.size() - 1 > max) Fail(n, "'" + cmd + "' takes " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) + " argument(s)");
  };

  if (cmd == "frames") {
    arity(1, 1);
    const long long count = Int(w[1], n, "frames");
    if (count < 0) Fail(n, "frames expects a count of 0 or more");
    for (long long i = 0; i < count && !QuitNow(); ++i) Step();
  } else if (cmd == "wait") {
    arity(1, 1);
    const double s = Number(w[1], n, "wait");
    if (s < 0) Fail(n, "wait expects seconds of 0 or more");
    const double end = platform::Time::Now() + s - 1e-9;
    while (platform::Time::Now() < end && !QuitNow()) Step();
  } else if (cmd == "tap") {
    arity(1, 1);
    platform::GameObject* o = ObjectAt(w[1], n);
    const std::string reason = Engine::ClickBlockReason(o);
    if (!reason.empty()) out << "tap ignored: " << w[1] << " (" << reason << ")\n";
    else Engine::QueueClickOn(o);
    out.flush();
    Step();
  } else if (cmd == "tapat") {
    arity(2, 2);
    const double x = Number(w[1], n, "tapat"), y = Number(w[2], n, "tapat");
    Engine::QueueClickAt({static_cast<float>(x), static_cast<float>(platform::RectTransform::kCanvasHeight - y)});
    Step();
  } else if (cmd == "key") {
    arity(1, 1);
    if (w[1] == "Escape") Engine::QueueKey(platform::KeyCode::Escape);
    else if (w[1] == "Home") Engine::QueueKey(platform::KeyCode::Home);
    else if (w[1] == "Menu") Engine::QueueKey(platform::KeyCode::Menu);
    else Fail(n, "key expects Escape, Home or Menu");
    Step();
  } else if (cmd == "focus") {
    arity(1, 1);
    if (w[1] != "lost" && w[1] != "gained") Fail(n, "focus expects lost or gained");
    Engine::QueueFocus(w[1] == "gained");
    Step();
  } else if (cmd == "select") {
    arity(2, 2);
    auto* d = ComponentAt<platform::Dropdown>(w[1], n, "Dropdown");
    const long long index = Int(w[2], n, "select");
    if (index < 0 || index >= static_cast<long long>(d->options.size()))
      Fail(n, "the dropdown '" + w[1] + "' has no entry " + w[2] + " (it has " + std::to_string(d->options.size()) + ")");
    platform::ComponentRef<platform::Dropdown> ref(d);
    Engine::QueueInput([ref, index] {
      if (auto* dd = ref.Get()) dd->SetValue(static_cast<int>(index));
    });
    Step();
  } else if (cmd == "slide") {
    arity(2, 2);
    auto* s = ComponentAt<platform::Slider>(w[1], n, "Slider");
    const float v = static_cast<float>(Number(w[2], n, "slide"));
    platform::ComponentRef<platform::Slider> ref(s);
    Engine::QueueInput([ref, v] {
      if (auto* ss = ref.Get()) ss->SetValue(v);
    });
    Step();
  } else if (cmd == "toggle") {
    arity(2, 2);
    auto* t = ComponentAt<platform::Toggle>(w[1], n, "Toggle");
    if (w[2] != "on" && w[2] != "off") Fail(n, "toggle expects on or off");
    const bool on = w[2] == "on";
    platform::ComponentRef<platform::Toggle> ref(t);
    Engine::QueueInput([ref, on] {
      if (auto* tt = ref.Get()) tt->SetIsOn(on);
    });
    Step();
  } else if (cmd == "call") {
    if (w.size() < 2) Fail(n, "call expects CLASS.METHOD or PATH:CLASS.METHOD");
    std::string target = w[1];
    std::string path;
    if (auto colon = target.rfind(':'); colon != std::string::npos) {
      path = target.substr(0, colon);
      target = target.substr(colon + 1);
    }
    const auto dot = target.find('.');
    if (dot == std::string::npos) Fail(n, "call expects CLASS.METHOD");
    const std::string cls = target.substr(0, dot), method = target.substr(dot + 1);
    const std::string argText = Rest(line, 2);
    if (cls == "GameObject") {
      if (method != "SetActive" || path.empty()) Fail(n, "GameObject offers only PATH:GameObject.SetActive true|false");
      platform::GameObject* o = ObjectAt(path, n);
      const bool on = std::get<bool>(ParseArg(argText, platform::ArgKind::Bool, n));
      Engine::QueueInput([o, on] { o->SetActive(on); });
      Step();
      return !QuitNow();
    }
    const platform::TypeInfo* type = platform::Registry::Get().Find(cls);
    if (!type) Fail(n, "unknown class '" + cls + "'");
    const platform::HandlerInfo* handler = type->FindHandler(method);
    if (!handler) Fail(n, "'" + cls + "' has no handler '" + method + "'");
    platform::Component* component = nullptr;
    if (!path.empty()) {
      component = ObjectAt(path, n)->GetComponentByType(cls);
      if (!component) Fail(n, "the object '" + path + "' has no " + cls);
    } else {
      Engine::ForEachObject([&](platform::GameObject& o) {
        if (component || o.IsDestroyed() || !o.ActiveInHierarchy()) return;
        if (auto* c = o.GetComponentByType(cls); c && c->Enabled()) component = c;
      });
      if (!component) Fail(n, "no active " + cls + " in the loaded scenes");
    }
    const platform::HandlerArg arg = ParseArg(argText, handler->arg, n);
    std::weak_ptr<void> alive = component->LifeToken();
    const platform::HandlerInfo h = *handler;
    Engine::QueueInput([component, alive, h, arg, target] {
      if (alive.expired()) return;
      try {
        h.invoke(*component, arg);
      } catch (const std::exception& e) {
        platform::Debug::Log(target + ": " + e.what());
      }
    });
    Step();
  } else if (cmd == "ads") {
    auto& net = GameRuntime::Ads();
    if (w.size() < 2) Fail(n, "ads expects fill, latency, fail-show, close or reward");
    const std::string& sub = w[1];
    if (sub == "fill" || sub == "fail-show") {
      arity(2, 2);
      if (w[2] != "on" && w[2] != "off") Fail(n, "ads " + sub + " expects on or off");
      const bool applied = sub == "fill" ? net.SetFill(w[2] == "on") : net.SetFailShow(w[2] == "on");
      if (!applied) Fail(n, "ads " + sub + ": this ad network has no test controls");
      return true;
    }
    if (sub == "latency") {
      arity(2, 2);
      if (!net.SetLatency(Number(w[2], n, "ads latency"))) Fail(n, "ads latency expects seconds of 0 or more");
      return true;
    }
    if (sub == "close" || sub == "reward") {
      arity(1, 1);
      const bool done = sub == "close" ? net.CloseShownAd() : net.EarnReward();
      if (!done) out << "ads " << sub << " ignored: no full-screen ad on screen\n";
      out.flush();
      Step();
      return !QuitNow();
    }
    Fail(n, "ads expects fill, latency, fail-show, close or reward");
  } else if (cmd == "date") {
    arity(1, 1);
    auto d = platform::Calendar::Parse(w[1]);
    if (!d) Fail(n, "date expects YYYY-MM-DDTHH:MM:SS");
    platform::Calendar::SetNow(*d);
  } else if (cmd == "dump") {
    arity(1, 1);
    try {
      WriteDump(w[1], out);
    } catch (const std::exception& e) {
      Fail(n, e.what());
    }
  } else if (cmd == "shot") {
    arity(1, 1);
    if (!Shot()) Fail(n, "shot needs a build with the SDL backend");
    std::string error;
    if (!Shot()(w[1], error)) Fail(n, "shot failed: " + error);
  } else if (cmd == "picture") {
    arity(2, 3);
    const int width = w.size() > 3 ? static_cast<int>(Int(w[3], n, "picture")) : 0;
    if (width < 0) Fail(n, "picture expects a width of 0 or more");
    std::string error;
    if (!SubtreeShot::Write(*ObjectAt(w[1], n), w[2], width, error)) Fail(n, "picture failed: " + error);
  } else if (cmd == "quit") {
    arity(0, 0);
    GameRuntime::Quit();
    return false;
  } else {
    Fail(n, "unknown command '" + cmd + "'");
  }
  return !QuitNow();
}

bool ScriptDriver::RunScript(std::istream& in, std::ostream& out) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (!RunCommand(line, n, out)) return false;
  }
  return true;
}

int ScriptDriver::Run(const Options& options) {
  std::string error;
  if (!GameRuntime::Setup(options, error) || !GameRuntime::Boot(error)) {
    std::cerr << "dressup: " << error << "\n";
    GameRuntime::Shutdown();
    return 1;
  }
  int status = 0;
  try {
    if (options.script.empty()) {
      headlessbackend::HeadlessBackend::RunFor(10.0);
    } else if (options.script == "-") {
      RunScript(std::cin, std::cout);
    } else {
      std::ifstream file(options.script);
      if (!file) {
        std::cerr << "script:0: cannot read '" << options.script << "'\n";
        GameRuntime::Shutdown();
        return 2;
      }
      RunScript(file, std::cout);
    }
    if (platform::Application::QuitRequested()) GameRuntime::Quit();
    if (!options.dumpFile.empty()) WriteDump(options.dumpFile, std::cout);
  } catch (const ScriptError& e) {
    std::cerr << "script:" << e.line << ": " << e.message << "\n";
    if (!options.dumpFile.empty()) {
      try {
        WriteDump(options.dumpFile, std::cout);
      } catch (const std::exception&) {
      }
    }
    status = 2;
  } catch (const std::exception& e) {
    std::cerr << "dressup: " << e.what() << "\n";
    status = 1;
  }
  std::cout.flush();
  GameRuntime::Shutdown();
  return status;
}

}  // namespace app
