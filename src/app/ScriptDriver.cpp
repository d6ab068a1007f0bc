/*
 * Plays text commands against the running game on the headless host. A script line goes from
 * RunScript to RunCommand to Issue, which cuts the comment, finds the row in kCommands, checks the
 * argument count and lets the row act. The row leaves an Advance saying how much game is to
 * follow, and RunCommand steps the host for it. Clicks, keys and control changes are only queued
 * with the Engine, so they need a later frame to take effect. A bad line is thrown as ScriptError,
 * which Run turns into a message and exit status 2.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/GameRuntime.h"
#include "app/StateDump.h"
#include "app/SubtreeShot.h"
#include "backends/headless/HeadlessBackend.h"
#include "platform/adsdk/AdInput.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/calendar/Calendar.h"
#include "platform/core/Debug.h"
#include "platform/core/Echo.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HandlerBinding.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace app {
namespace {

using platform::Engine;

// The holder is built on first use, so it can be set at any point of start-up. It stays empty
// until SetShotFunction fills it, and `shot` tests for that.
ScriptDriver::ShotFunction& Shot() {
  static ScriptDriver::ShotFunction fn;
  return fn;
}

// Limits far above any real script, so that a typing slip cannot hold the game for ever.
constexpr long long kMaxFrames = 1'000'000;
constexpr double kMaxSeconds = kMaxRunSeconds;

// Splits on white space, so runs of blanks and the carriage return of a Windows line end vanish,
// and a blank line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The text after the first `skip` words (a string argument may hold spaces).
std::string Rest(const std::string& line, std::size_t skip) {
  // Each turn hops over blanks and then over one word. With skip 2, "call A.B  big red hat" leaves
  // "big red hat"; a line with too few words, or nothing after them, gives "".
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

// Never returns, so callers may use it where a value would otherwise be needed.
[[noreturn]] void Fail(int line, const std::string& message) { throw ScriptError{line, message}; }

std::string Quoted(const std::string& text) { return platform::Echo::Quoted(text, '\''); }

// One command line being run: its words, its number, and where the driver prints.
struct Line {
  // Only a reference: the vector must outlive the Line, so queued work must copy what it needs and
  // not capture the Line.
  const std::vector<std::string>& words;
  std::string text;
  int number;
  std::ostream& out;
  // What the command leaves to be played (frames, wait); the host plays it.
  ScriptDriver::Advance* advance = nullptr;

  const std::string& operator[](std::size_t i) const { return words[i]; }

  [[noreturn]] void Fail(const std::string& message) const { app::Fail(number, message); }

  // The whole word has to be consumed: "12x" stops at the x and is refused, as are "+5", which
  // from_chars does not read, and a value too big for long long.
  long long Int(std::size_t i, const char* what) const {
    const std::string& s = words[i];
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) Fail(std::string(what) + " expects a whole number, got " + Quoted(s));
    return v;
  }
  double Number(std::size_t i, const char* what) const { return NumberIn(words[i], what); }
  // A finite number: "inf" and "nan" are words, not numbers, here.
  double NumberIn(const std::string& s, const char* what) const {
    if (auto v = ParseFiniteNumber(s)) return *v;
    Fail(std::string(what) + " expects a finite number, got " + Quoted(s));
  }
  bool OnOff(std::size_t i, const std::string& what) const {
    if (words[i] != "on" && words[i] != "off") Fail(what + " expects on or off");
    return words[i] == "on";
  }
  // An object by path from its scene's root, active or not, in the loaded scenes.
  platform::GameObject* Object(std::size_t i) const {
    // Scenes are searched in the order the Engine lists them and the first match wins, so a path
    // present in two scenes means the earlier one.
    for (platform::Scene* s : Engine::LoadedScenes())
      if (platform::GameObject* o = s->Find(words[i])) return o;
    Fail("no object at path " + Quoted(words[i]));
  }
  // Never gives null: a missing object and a missing component both end the command with a script
  // error.
  template <class T>
  T* ComponentOf(std::size_t i, const char* kind) const {
    T* c = Object(i)->GetComponent<T>();
    if (!c) Fail("the object " + Quoted(words[i]) + " has no " + kind);
    return c;
  }
  // Turns the text after the handler's name into the type the handler takes. Empty text is right
  // for None and allowed for String; the other kinds refuse it.
  platform::HandlerArg Arg(const std::string& text, platform::ArgKind kind) const {
    using platform::ArgKind;
    switch (kind) {
      case ArgKind::None:
        if (!text.empty()) Fail("this handler takes no argument");
        return {};
      case ArgKind::Int: {
        long long v = 0;
        // Read as long long first so the int range can be tested before the cast: 3000000000
        // parses but is refused instead of wrapping.
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (text.empty() || ec != std::errc() || p != text.data() + text.size() || v < INT_MIN || v > INT_MAX)
          Fail("this handler takes an int, got " + Quoted(text));
        return static_cast<int>(v);
      }
      case ArgKind::Float:
        if (text.empty()) Fail("this handler takes a float");
        return static_cast<float>(NumberIn(text, "the argument"));
      case ArgKind::Bool:
        if (text == "true") return true;
        if (text == "false") return false;
        Fail("this handler takes true or false");
      case ArgKind::String: return text;
    }
    return {};
  }
};

// What the driver does once a command has acted.
enum class Then {
  Frame,    // run one frame (the action is delivered at its start)
  Nothing,  // no frame runs
  Quit,     // the script ends
};

// One row of the command table. The function only reads its Line and acts; playing frames is left
// to whoever called Issue.
struct Command {
  const char* name;  // one word, or "ads WORD"
  // Both bounds are inclusive and do not count the words of the name, so "ads fill on" has one
  // argument. SIZE_MAX as the upper bound means no limit.
  std::size_t minArgs, maxArgs;
  Then then;
  // Reads the arguments (a problem is a ScriptError naming the line) and acts.
  void (*act)(const Line& line);
};

// The host the script's frames run on: one turn of the same loop as the desktop's and the browser's.
headlessbackend::HeadlessBackend& Host() {
  // One host for the whole process, so single commands and the run without a script play on the
  // same one.
  static headlessbackend::HeadlessBackend host;
  return host;
}
void Step() { Host().Step(); }

bool QuitNow() { return platform::Application::QuitRequested(); }

// The full-screen ad on screen by name, or "".
std::string FullScreenAd() {
  // Any full-screen format other than Rewarded is reported as an interstitial.
  const platform::adsdk::AdScreen ads = GameRuntime::Ads().Screen();
  if (!ads.fullScreen) return "";
  return *ads.fullScreen == platform::adsdk::AdFormat::Rewarded ? "rewarded ad" : "interstitial ad";
}

// What takes a finger's tap on the object instead of it, by name: an ad on screen, an overlay.
std::string CoverOf(platform::GameObject* target) {
  // Asked from the top layer down: a full-screen ad, then a banner at the object's click point,
  // then another scene object. The first that applies names the cover.
  if (std::string ad = FullScreenAd(); !ad.empty()) return ad;
  if (platform::adsdk::AdInput::TakesPress(Engine::ClickPoint(target))) return "banner ad";
  if (platform::GameObject* over = Engine::CoveringObject(target)) return over->Path();
  return "";
}

// Why a finger cannot tap the object now, or "".
std::string RefusalOf(platform::GameObject* target) {
  // The object's own reason comes first, then whatever lies over it. The hit test is last, so "out
  // of view" is only said when no more exact reason was found.
  if (std::string reason = Engine::ClickBlockReason(target); !reason.empty()) return reason;
  if (std::string cover = CoverOf(target); !cover.empty()) return "covered by " + cover;
  // Scrolled out of its window or off the screen: nothing there takes the finger.
  if (!Engine::HitTest(Engine::ClickPoint(target))) return "out of view";
  return "";
}

template <class T, class Set>
void QueueSet(T* component, Set set) {
  // The setter runs later, when the component may already be gone, so the queue holds a
  // ComponentRef instead of the raw pointer and skips the change if the reference comes back
  // empty.
  Engine::QueueInput([ref = platform::ComponentRef<T>(component), set] {
    if (T* c = ref.Get()) set(*c);
  });
}

// Takes PATH:Class.Method or Class.Method, then the argument. With a path the handler is bound to
// that object; without one, to the first enabled component of the class on an active object.
void Call(const Line& l) {
  std::string target = l[1], path;
  // Split at the last colon, so a path may hold colons itself: "Menu/Play:GameObject.SetActive"
  // gives the path "Menu/Play" and the target "GameObject.SetActive".
  if (auto colon = target.rfind(':'); colon != std::string::npos) {
    path = target.substr(0, colon);
    target = target.substr(colon + 1);
  }
  platform::HandlerBinding handler;
  try {
    handler = platform::HandlerBinding::Find(target);
  } catch (const std::invalid_argument& e) {
    l.Fail(e.what());
  }
  // Without a path the target is looked up as a component by class name, which cannot find a
  // GameObject, so SetActive needs to be told which object.
  if (handler.IsSetActive() && path.empty()) l.Fail("GameObject offers only PATH:GameObject.SetActive true|false");
  // Taken from the raw text and not from the words, so blanks inside a string argument survive. A
  // bad argument is reported before any object is looked up.
  const platform::HandlerArg arg = l.Arg(Rest(l.text, 2), handler.Arg());
  platform::HandlerBinding::Call call;
  if (!path.empty()) {
    const std::vector<std::string> pathWord{path};
    // A one-word Line lets Object do the lookup at index 0, while its errors still carry the
    // number of the real line.
    const Line at{pathWord, l.text, l.number, l.out, l.advance};
    try {
      call = handler.On(*at.Object(0));
    } catch (const std::invalid_argument& e) {
      l.Fail(e.what());
    }
  } else {
    platform::Component* component = nullptr;
    // The walk cannot be stopped early, so the test of `component` makes later objects fall
    // through and keeps the first match.
    Engine::ForEachObject([&](platform::GameObject& o) {
      if (component || o.IsDestroyed() || !o.ActiveInHierarchy()) return;
      if (auto* c = o.GetComponentByType(handler.ClassName()); c && c->Enabled()) component = c;
    });
    if (!component) l.Fail("no active " + handler.ClassName() + " in the loaded scenes");
    call = handler.On(*component);
  }
  // Both are captured by value because the Line and its words are gone by the time the queue is
  // played.
  Engine::QueueInput([call, arg] { call(arg); });
}

constexpr const char* kNoTestControls = "this ad network has no test controls";

// Each row reads its arguments by word position: index 1 is the first argument of a one-word
// command, index 2 that of an "ads" command.
const Command kCommands[] = {
    {"frames", 1, 1, Then::Nothing,
     [](const Line& l) {
       const long long count = l.Int(1, "frames");
       if (count < 0 || count > kMaxFrames) l.Fail("frames expects a count from 0 to " + std::to_string(kMaxFrames));
       l.advance->frames = count;
     }},
    {"wait", 1, 1, Then::Nothing,
     [](const Line& l) {
       const double s = l.Number(1, "wait");
       if (s < 0 || s > kMaxSeconds) l.Fail("wait expects seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)));
       l.advance->seconds = s;
     }},
    {"tap", 1, 1, Then::Frame,
     [](const Line& l) {
       platform::GameObject* o = l.Object(1);
       const std::string reason = RefusalOf(o);
       // A refused tap is printed and is no script error: the script goes on and the command's
       // frame still runs.
       if (!reason.empty()) l.out << "tap ignored: " << l[1] << " (" << reason << ")\n";
       else Engine::QueueClickOn(o);
       // Flushed at once, so a harness reading through a pipe sees the answer before it sends its
       // next line.
       l.out.flush();
     }},
    {"tapat", 2, 2, Then::Frame,
     [](const Line& l) {
       const double x = l.Number(1, "tapat"), y = l.Number(2, "tapat");
       // The script counts y down from the top of the canvas while the engine counts up from the
       // bottom, so y 0 becomes kCanvasHeight.
       const platform::Vector2 p{static_cast<float>(x), static_cast<float>(platform::RectTransform::kCanvasHeight - y)};
       // As on the desktop, the ads on screen take the tap first (a full-screen ad's buttons act).
       if (!platform::adsdk::AdInput::TakesPress(p)) Engine::QueueClickAt(p);
       else platform::adsdk::AdInput::Tap(p);
     }},
    {"key", 1, 1, Then::Frame,
     [](const Line& l) {
       platform::KeyCode key = platform::KeyCode::Escape;
       if (l[1] == "Home") key = platform::KeyCode::Home;
       else if (l[1] == "Menu") key = platform::KeyCode::Menu;
       else if (l[1] != "Escape") l.Fail("key expects Escape, Home or Menu");
       // As on the desktop, a full-screen ad takes the keys.
       if (platform::adsdk::AdInput::TakesKey()) l.out << "key ignored: " << l[1] << " (covered by " << FullScreenAd() << ")\n";
       else Engine::QueueKey(key);
       l.out.flush();
     }},
    {"focus", 1, 1, Then::Frame,
     [](const Line& l) {
       if (l[1] != "lost" && l[1] != "gained") l.Fail("focus expects lost or gained");
       Engine::QueueFocus(l[1] == "gained");
     }},
    {"select", 2, 2, Then::Frame,
     [](const Line& l) {
       auto* d = l.ComponentOf<platform::Dropdown>(1, "Dropdown");
       const long long index = l.Int(2, "select");
       if (index < 0 || index >= static_cast<long long>(d->options.size()))
         l.Fail("the dropdown " + Quoted(l[1]) + " has no entry " + std::to_string(index) + " (it has " +
                std::to_string(d->options.size()) + ")");
       QueueSet(d, [index](platform::Dropdown& dd) { dd.SetValue(static_cast<int>(index)); });
     }},
    {"slide", 2, 2, Then::Frame,
     [](const Line& l) {
       auto* s = l.ComponentOf<platform::Slider>(1, "Slider");
       const float v = static_cast<float>(l.Number(2, "slide"));
       // Both calls sit in one queued step, value first, so Release comes after the new value is
       // set.
       QueueSet(s, [v](platform::Slider& ss) {
         ss.SetValue(v);
         ss.Release();
       });
     }},
    {"toggle", 2, 2, Then::Frame,
     [](const Line& l) {
       auto* t = l.ComponentOf<platform::Toggle>(1, "Toggle");
       const bool on = l.OnOff(2, "toggle");
       QueueSet(t, [on](platform::Toggle& tt) { tt.SetIsOn(on); });
     }},
    {"call", 1, SIZE_MAX, Then::Frame, Call},
    {"ads fill", 1, 1, Then::Nothing,
     [](const Line& l) {
       if (!GameRuntime::Ads().SetFill(l.OnOff(2, "ads fill"))) l.Fail(kNoTestControls);
     }},
    {"ads fail-show", 1, 1, Then::Nothing,
     [](const Line& l) {
       if (!GameRuntime::Ads().SetFailShow(l.OnOff(2, "ads fail-show"))) l.Fail(kNoTestControls);
     }},
    {"ads latency", 1, 1, Then::Nothing,
     [](const Line& l) {
       const double s = l.Number(2, "ads latency");
       // The range is tested first, so SetLatency is never called with a value outside it.
       if (s < 0 || s > kMaxSeconds || !GameRuntime::Ads().SetLatency(s))
         l.Fail("ads latency expects seconds from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)));
     }},
    {"ads close", 0, 0, Then::Frame,
     [](const Line& l) {
       if (!GameRuntime::Ads().CloseShownAd()) l.out << "ads close ignored: no full-screen ad on screen\n";
       l.out.flush();
     }},
    {"ads reward", 0, 0, Then::Frame,
     [](const Line& l) {
       if (!GameRuntime::Ads().EarnReward()) l.out << "ads reward ignored: no full-screen ad on screen\n";
       l.out.flush();
     }},
    {"date", 1, 1, Then::Nothing,
     [](const Line& l) {
       auto d = platform::Calendar::Parse(l[1]);
       if (!d) l.Fail("date expects YYYY-MM-DDTHH:MM:SS");
       platform::Calendar::SetNow(*d);
     }},
    {"dump", 1, 1, Then::Nothing,
     [](const Line& l) {
       try {
         // A file that cannot be written is thrown as a plain exception; turning it into a script
         // error gives it the number of this line.
         ScriptDriver::WriteDump(l[1], l.out);
       } catch (const std::exception& e) {
         l.Fail(e.what());
       }
     }},
    {"shot", 1, 1, Then::Nothing,
     [](const Line& l) {
       if (!Shot()) l.Fail("shot needs a build with the SDL backend");
       std::string error;
       if (!Shot()(l[1], error)) l.Fail("shot failed: " + error);
     }},
    {"picture", 2, 3, Then::Nothing,
     [](const Line& l) {
       // The command word counts too: "picture Root/Girl girl.png 512" is four words, so the width
       // is there only when there are more than three.
       const long long width = l.words.size() > 3 ? l.Int(3, "picture") : 0;
       if (width < 0 || width > 16384) l.Fail("picture expects a width from 0 to 16384");
       std::string error;
       if (!SubtreeShot::Write(*l.Object(1), l[2], static_cast<int>(width), error)) l.Fail("picture failed: " + error);
     }},
    {"quit", 0, 0, Then::Quit, [](const Line&) { GameRuntime::Quit(); }},
};

// Needs at least one word. The first two words joined also count as a name, so "ads fill on"
// matches "ads fill"; "ads" alone matches nothing and Issue answers it with its own message.
const Command* FindCommand(const std::vector<std::string>& w) {
  const std::string two = w.size() > 1 ? w[0] + " " + w[1] : "";
  for (const Command& c : kCommands)
    if (w[0] == c.name || two == c.name) return &c;
  return nullptr;
}

}  // namespace

void ScriptDriver::SetShotFunction(ShotFunction fn) { Shot() = std::move(fn); }

void ScriptDriver::WriteDump(const std::string& file, std::ostream& out) {
  // Indent -1 puts the whole dump on one line, so a harness can read it as a single line. Text
  // that is not valid UTF-8 gets replacement characters instead of making the dump throw.
  const std::string text = StateDump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (file == "-") {
    out << text << "\n";
    out.flush();
    return;
  }
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << text << "\n";
  // Covers a failed open as well, since writing to a stream that did not open leaves it failed.
  if (!f) throw std::runtime_error("cannot write the dump to " + Quoted(file));
}

ScriptDriver::Advance ScriptDriver::Issue(const std::string& raw, int n, std::ostream& out) {
  Advance advance;
  std::string text = raw;
  // Cuts at the first # wherever it stands, so no argument can hold one. A line with only a
  // comment then has no words and leaves nothing to play.
  if (auto hash = text.find('#'); hash != std::string::npos) text = text.substr(0, hash);
  const auto w = Words(text);
  if (w.empty()) return advance;
  const Command* command = FindCommand(w);
  if (!command) {
    if (w[0] == "ads") Fail(n, "ads expects fill, latency, fail-show, close or reward");
    Fail(n, "unknown command " + Quoted(w[0]));
  }
  const std::string name = command->name;
  // Takes off the words of the name, one more than its blanks. For "ads fill on" that is 3 - 1 - 1
  // = 1. The name has matched, so the result cannot drop below zero.
  const std::size_t args = w.size() - 1 - static_cast<std::size_t>(std::count(name.begin(), name.end(), ' '));
  if (args < command->minArgs || args > command->maxArgs)
    Fail(n, "'" + name + "' takes " + std::to_string(command->minArgs) +
                (command->minArgs == command->maxArgs ? ""
                 : command->maxArgs == SIZE_MAX       ? " or more"
                                                      : " to " + std::to_string(command->maxArgs)) +
                " argument(s)");
  command->act(Line{w, text, n, out, &advance});
  // Set after the command has acted. `frames` and `wait` are marked Nothing so that the amount
  // they stored in the Advance stands.
  switch (command->then) {
    case Then::Frame: advance.frames = 1; break;
    case Then::Nothing: break;
    case Then::Quit: advance.quit = true; break;
  }
  return advance;
}

bool ScriptDriver::RunCommand(const std::string& line, int n, std::ostream& out) {
  const Advance advance = Issue(line, n, out);
  if (advance.quit) return false;
  // The quit request is tested before each step, so no frame runs once the game has asked to
  // leave.
  for (long long i = 0; i < advance.frames && !QuitNow(); ++i) Step();
  if (advance.seconds > 0) {
    // The small allowance absorbs rounding in the summed frame times; without it a clock a hair
    // short of the end would cost one extra frame.
    const double end = platform::Time::Now() + advance.seconds - 1e-9;
    while (platform::Time::Now() < end && !QuitNow()) Step();
  }
  return !QuitNow();
}

namespace {

// One line of the script, read at most kMaxScriptLine bytes far: a script without line ends (a device
// such as /dev/zero, a binary file) is refused at the bound instead of filling the memory. False at
// the end of the input.
bool ReadScriptLine(std::istream& in, std::string& line, int n) {
  line.clear();
  std::istream::int_type c;
  // Kept as int_type so that a byte of value 255 is not taken for the end of the input.
  while ((c = in.get()) != std::istream::traits_type::eof()) {
    if (c == '\n') return true;
    // Tested before the byte is added, so a line of exactly kMaxScriptLine bytes passes and the
    // next byte is refused.
    if (line.size() >= ScriptDriver::kMaxScriptLine)
      Fail(n, "the line is longer than " + std::to_string(ScriptDriver::kMaxScriptLine) + " bytes; no script line is");
    line.push_back(static_cast<char>(c));
  }
  // A last line without a line end still counts as a line.
  return !line.empty();
}

}  // namespace

bool ScriptDriver::RunScript(std::istream& in, std::ostream& out) {
  std::string line;
  int n = 0;
  // The number is passed as n + 1 because the line is not counted until it has been read, yet an
  // overlong one must be reported under its own number.
  while (ReadScriptLine(in, line, n + 1)) {
    ++n;
    if (!RunCommand(line, n, out)) return false;
  }
  // ReadScriptLine returns false for a read error just as for the end of input; only the stream's
  // bad state tells them apart.
  if (in.bad()) Fail(n + 1, "cannot read the script");
  return true;
}

std::string ScriptDriver::TapRefusal(platform::GameObject* target) { return RefusalOf(target); }

int ScriptDriver::Run(const Options& options) {
  std::string error;
  // Boot is tried only when Setup succeeded. Shutdown is called after a failure of either.
  if (!GameRuntime::Setup(options, error) || !GameRuntime::Boot(error)) {
    std::cerr << "dressup: " << error << "\n";
    GameRuntime::Shutdown();
    return 1;
  }
  int status = 0;
  try {
    if (options.script.empty()) {
      Host().RunFor(10.0);
    } else if (options.script == "-") {
      RunScript(std::cin, std::cout);
    } else {
      // A folder opens as a stream that reads nothing: refused, not run as an empty script.
      std::error_code ec;
      std::ifstream file;
      // A folder is never opened, so it and a missing file both reach the one test below. The
      // error code keeps is_directory from throwing.
      if (!std::filesystem::is_directory(options.script, ec)) file.open(options.script);
      if (!file.is_open()) {
        std::cerr << "script:0: cannot read the script " << Quoted(options.script) << "\n";
        GameRuntime::Shutdown();
        return 2;
      }
      RunScript(file, std::cout);
    }
    // When the game asked to quit by itself, Quit runs before the dump, so the dump shows the
    // state after it.
    if (platform::Application::QuitRequested()) GameRuntime::Quit();
    if (!options.dumpFile.empty()) WriteDump(options.dumpFile, std::cout);
  } catch (const ScriptError& e) {
    std::cerr << "script:" << e.line << ": " << e.message << "\n";
    // The dump is still written after a script error, showing the state at the failing line. If
    // that fails too it is dropped, so the script's message and status 2 stand.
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
  // Sent out while the game is still up, before Shutdown begins.
  std::cout.flush();
  GameRuntime::Shutdown();
  return status;
}

}  // namespace app
