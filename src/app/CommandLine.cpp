/*
 * Turns argv into Options by looking each argument up in three tables: flags that stand alone,
 * flags whose value is stored as text, and flags whose value is checked first. A new flag is
 * therefore mostly a new table row. Mode flags are only collected in Modes during the loop;
 * conflicts and the final mode are settled once the whole line is read, so their order does not
 * matter. The first problem met ends the parse with a message in error.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/calendar/Calendar.h"
#include "platform/core/Echo.h"
#include "platform/i18n/Language.h"

namespace app {
namespace {

// The whole text must be a number: "12x", an empty string, a leading space or plus sign, and a
// value too large for long long all fail. For "12x" out is still set to 12, so use it only when
// this returns true.
bool ParseInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Empty parts are kept, so "1,,2" gives three parts and an empty string gives one. Callers can
// thus check the count and let ParseInt refuse the empty ones.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Runs one step past the last character, so that the end of the text closes the last part as a
  // separator would.
  for (std::size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == sep) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

}  // namespace

std::optional<double> ParseFiniteNumber(const std::string& s) {
  // std::stod throws both for text that is no number and for one out of range; either ends in
  // nullopt.
  try {
    std::size_t used = 0;
    const double v = std::stod(s, &used);
    // std::stod stops at the first character it cannot use, so "2.5s" gives 2.5 with used at 3 of
    // 4 and is refused.
    if (used == s.size() && std::isfinite(v)) return v;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::string Usage(const std::string& program) {
  // The padding is as wide as the indented program name, 9 spaces for "dressup", so continuation
  // lines stay aligned under any name.
  const std::string p = "  " + program, pad(p.size(), ' ');
  return "usage:\n" + p + " [--fullscreen] [--window WxH] [--data DIR] [--assets DIR]   play on the desktop\n" + p +
         " --headless [--script FILE|-] [--data DIR] [--seed N] [--date YYYY-MM-DDTHH:MM:SS]\n" + pad +
         "            [--screen WxH] [--safe-area X,Y,W,H] [--dump FILE] [--assets DIR]\n" + pad +
         "            [--pictures DIR]   (kept cover pictures; default DATA/Pictures when headless)\n" + pad +
         "            (--seed N fixes the random numbers; without it each run draws a fresh seed)\n" + p +
         " --screenshot FILE [--after SECONDS] [--data DIR] [--screen WxH]\n" + p +
         " --check-content [--assets DIR]                       validate every scene\n" +
         "  every mode but --check-content also takes --lang CODE: the language for the run\n"
         "                     (en es pt fr de it ro ru tr ar hi ja, or qps for a pseudo-language)\n" +
         p + " --version                                            the game's version\n" + p + " --help\n";
}

std::string ProgramName(int argc, char** argv) {
  if (argc < 1 || argv == nullptr || argv[0] == nullptr) return "dressup";
  // A path that ends in a separator has an empty file name, which is why the name is tested again
  // below.
  const std::string name = std::filesystem::path(argv[0]).filename().string();
  return name.empty() ? "dressup" : name;
}

namespace {

// Which mode the flags asked for (more than one is refused after the whole line is read).
struct Modes {
  bool headless = false, check = false, shot = false, help = false, version = false;
};

// A flag on its own.
struct Switch {
  const char* flag;
  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  void (*set)(Options& o, Modes& m);
};
const Switch kSwitches[] = {
    {"--headless", [](Options&, Modes& m) { m.headless = true; }}, {"--check-content", [](Options&, Modes& m) { m.check = true; }},
    {"--help", [](Options&, Modes& m) { m.help = true; }},         {"-h", [](Options&, Modes& m) { m.help = true; }},
    {"--version", [](Options&, Modes& m) { m.version = true; }},   {"--fullscreen", [](Options& o, Modes&) { o.fullscreen = true; }},
};

// A flag whose value is a file or folder name, taken as it is.
struct Named {
  const char* flag;
  // A pointer to member lets one assignment in the parser serve every row.
  std::string Options::*field;
};
const Named kNamed[] = {
    {"--script", &Options::script},        {"--data", &Options::dataDir},  {"--assets", &Options::assetsDir},
    {"--pictures", &Options::picturesDir}, {"--dump", &Options::dumpFile},
};

// A flag with a value. `read` takes the value into the options, or returns what the flag expects
// when the value is refused (the message then names the flag and quotes the value).
struct Valued {
  const char* flag;
  // Mind the direction: nullopt means the value was accepted, and a string means it was refused.
  std::optional<std::string> (*read)(const std::string& v, Options& o, Modes& m);
};

// "1080x1920" gives 1080 and 1920, while "1080x" fails on its empty second part. Width and height
// are written only after both pass, and the upper limit is tested before narrowing to int.
std::optional<std::string> Size(const std::string& v, int& width, int& height) {
  const auto parts = Split(v, 'x');
  long long w = 0, h = 0;
  if (parts.size() != 2 || !ParseInt(parts[0], w) || !ParseInt(parts[1], h) || w <= 0 || h <= 0 || w > 16384 || h > 16384)
    return "WxH in pixels";
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return std::nullopt;
}

const Valued kValued[] = {
    {"--screenshot",
     [](const std::string& v, Options& o, Modes& m) -> std::optional<std::string> {
       // This flag both picks the mode and names the file, so it counts in the check for
       // conflicting modes.
       m.shot = true;
       o.screenshotFile = v;
       return std::nullopt;
     }},
    {"--after",
     [](const std::string& v, Options& o, Modes&) -> std::optional<std::string> {
       const auto after = ParseFiniteNumber(v);
       if (!after || *after < 0 || *after > kMaxRunSeconds) return "seconds from 0 to " + std::to_string(static_cast<int>(kMaxRunSeconds));
       o.screenshotAfter = *after;
       return std::nullopt;
     }},
    {"--seed",
     [](const std::string& v, Options& o, Modes&) -> std::optional<std::string> {
       long long n = 0;
       // The range is tested on the wide type, since the cast to 32 bits would silently wrap a
       // larger number.
       if (!ParseInt(v, n) || n < 0 || n > 0xffffffffLL) return "a whole number from 0 to 4294967295";
       o.seed = static_cast<std::uint32_t>(n);
       return std::nullopt;
     }},
    {"--date",
     [](const std::string& v, Options& o, Modes&) -> std::optional<std::string> {
       // Parsed here only to check it; the option keeps the text.
       if (!platform::Calendar::Parse(v)) return "YYYY-MM-DDTHH:MM:SS";
       o.date = v;
       return std::nullopt;
     }},
    {"--lang",
     [](const std::string& v, Options& o, Modes&) -> std::optional<std::string> {
       if (!platform::Language::Find(v)) {
         std::string codes;
         for (const auto& l : platform::Language::All()) codes += l.code + " ";
         return "one of " + codes + "or " + platform::Language::kPseudo;
       }
       o.language = v;
       return std::nullopt;
     }},
    {"--screen",
     [](const std::string& v, Options& o, Modes&) -> std::optional<std::string> {
       if (auto refused = Size(v, o.screenWidth, o.screenHeight)) return refused;
       o.screenGiven = true;
       return std::nullopt;
     }},
    {"--window",
     [](const std::string& v, Options& o, Modes&) -> std::optional<std::string> { return Size(v, o.windowWidth, o.windowHeight); }},
    {"--safe-area",
     [](const std::string& v, Options& o, Modes&) -> std::optional<std::string> {
       const auto parts = Split(v, ',');
       long long n[4] = {};
       bool ok = parts.size() == 4;
       // Testing ok first keeps parts from being indexed when there are not four of them, and
       // stops at the first bad number. Zero is allowed.
       for (std::size_t k = 0; ok && k < 4; ++k) ok = ParseInt(parts[k], n[k]) && n[k] >= 0;
       if (!ok) return "X,Y,W,H in pixels";
       o.safeArea = platform::Rect{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]), static_cast<float>(n[3])};
       return std::nullopt;
     }},
};

}  // namespace

std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error) {
  Options o;
  Modes m;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Generic, because the three tables have different row types that share only the flag member.
    const auto isFlag = [&a](const auto& entry) { return a == entry.flag; };
    if (const auto s = std::find_if(std::begin(kSwitches), std::end(kSwitches), isFlag); s != std::end(kSwitches)) {
      s->set(o, m);
      continue;
    }
    const auto named = std::find_if(std::begin(kNamed), std::end(kNamed), isFlag);
    const auto v = std::find_if(std::begin(kValued), std::end(kValued), isFlag);
    if (named == std::end(kNamed) && v == std::end(kValued)) {
      error = "unknown option " + platform::Echo::Quoted(a, '\'');
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like, so "--data --headless" names
    // a folder "--headless". When a flag is repeated, the last value stays.
    const std::string value = argv[++i];
    if (named != std::end(kNamed)) {
      o.*(named->field) = value;
    } else if (const auto expects = v->read(value, o, m)) {
      error = a + " expects " + *expects + ", got " + platform::Echo::Quoted(value, '\'');
      return std::nullopt;
    }
  }
  const bool headless = m.headless, check = m.check, shot = m.shot, help = m.help;
  // Help and version are not counted, so "--headless --help" shows the help, while two real modes
  // together are refused even with --help.
  const int modes = (headless ? 1 : 0) + (check ? 1 : 0) + (shot ? 1 : 0);
  if (modes > 1) {
    error = "choose one of --headless, --check-content and --screenshot";
    return std::nullopt;
  }
  if (help) o.mode = Options::Mode::Help;
  else if (m.version) o.mode = Options::Mode::Version;
  else if (headless) o.mode = Options::Mode::Headless;
  else if (check) o.mode = Options::Mode::CheckContent;
  else if (shot) o.mode = Options::Mode::Screenshot;
  // Tests the flag and not the chosen mode, so "--help --script f" is refused too, but "--help
  // --headless --script f" passes.
  if (!headless && (!o.script.empty() || !o.dumpFile.empty())) {
    error = "--script and --dump go with --headless";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
