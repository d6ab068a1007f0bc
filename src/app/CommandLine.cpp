#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/calendar/Calendar.h"
#include "platform/core/Echo.h"
#include "platform/i18n/Language.h"

namespace app {
namespace {

bool ParseInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == sep) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

}  // namespace

std::optional<double> ParseFiniteNumber(const std::string& s) {
  try {
    std::size_t used = 0;
    const double v = std::stod(s, &used);
    if (used == s.size() && std::isfinite(v)) return v;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::string Usage() {
  return "usage:\n"
         "  dressup [--fullscreen] [--window WxH] [--data DIR] [--assets DIR]   play on the desktop\n"
         "  dressup --headless [--script FILE|-] [--data DIR] [--seed N] [--date YYYY-MM-DDTHH:MM:SS]\n"
         "                     [--screen WxH] [--safe-area X,Y,W,H] [--dump FILE] [--assets DIR]\n"
         "                     [--pictures DIR]   (kept cover pictures; default DATA/Pictures when headless)\n"
         "                     (--seed N fixes the random numbers; without it each run draws a fresh seed)\n"
         "  dressup --screenshot FILE [--after SECONDS] [--data DIR] [--screen WxH]\n"
         "  dressup --check-content [--assets DIR]                       validate every scene\n"
         "  every mode but --check-content also takes --lang CODE: the language for the run\n"
         "                     (en es pt fr de it ro ru tr ar hi ja, or qps for a pseudo-language)\n"
         "  dressup --help\n";
}

std::optional<Options> ParseCommandLine(int argc, char** argv, std::string& error) {
  Options o;
  bool headless = false, check = false, shot = false, help = false;
  auto need = [&](int& i, const char* flag) -> std::optional<std::string> {
    if (i + 1 >= argc) {
      error = std::string(flag) + " needs a value";
      return std::nullopt;
    }
    return std::string(argv[++i]);
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    std::optional<std::string> v;
    if (a == "--headless") headless = true;
    else if (a == "--check-content") check = true;
    else if (a == "--help" || a == "-h") help = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--script") {
      if (!(v = need(i, "--script"))) return std::nullopt;
      o.script = *v;
    } else if (a == "--data") {
      if (!(v = need(i, "--data"))) return std::nullopt;
      o.dataDir = *v;
    } else if (a == "--assets") {
      if (!(v = need(i, "--assets"))) return std::nullopt;
      o.assetsDir = *v;
    } else if (a == "--pictures") {
      if (!(v = need(i, "--pictures"))) return std::nullopt;
      o.picturesDir = *v;
    } else if (a == "--dump") {
      if (!(v = need(i, "--dump"))) return std::nullopt;
      o.dumpFile = *v;
    } else if (a == "--screenshot") {
      if (!(v = need(i, "--screenshot"))) return std::nullopt;
      shot = true;
      o.screenshotFile = *v;
    } else if (a == "--after") {
      if (!(v = need(i, "--after"))) return std::nullopt;
      const auto after = ParseFiniteNumber(*v);
      if (!after || *after < 0 || *after > kMaxRunSeconds) {
        error = "--after expects seconds from 0 to " + std::to_string(static_cast<int>(kMaxRunSeconds)) + ", got " + platform::Echo::Quoted(*v, '\'');
        return std::nullopt;
      }
      o.screenshotAfter = *after;
    } else if (a == "--seed") {
      if (!(v = need(i, "--seed"))) return std::nullopt;
      long long n = 0;
      if (!ParseInt(*v, n) || n < 0 || n > 0xffffffffLL) {
        error = "--seed expects a whole number from 0 to 4294967295, got " + platform::Echo::Quoted(*v, '\'');
        return std::nullopt;
      }
      o.seed = static_cast<std::uint32_t>(n);
    } else if (a == "--date") {
      if (!(v = need(i, "--date"))) return std::nullopt;
      if (!platform::Calendar::Parse(*v)) {
        error = "--date expects YYYY-MM-DDTHH:MM:SS, got " + platform::Echo::Quoted(*v, '\'');
        return std::nullopt;
      }
      o.date = *v;
    } else if (a == "--lang") {
      if (!(v = need(i, "--lang"))) return std::nullopt;
      if (!platform::Language::Find(*v)) {
        std::string codes;
        for (const auto& l : platform::Language::All()) codes += l.code + " ";
        error = "--lang expects one of " + codes + "or " + platform::Language::kPseudo + ", got '" + *v + "'";
        return std::nullopt;
      }
      o.language = *v;
    } else if (a == "--screen" || a == "--window") {
      if (!(v = need(i, a.c_str()))) return std::nullopt;
      const auto parts = Split(*v, 'x');
      long long w = 0, h = 0;
      if (parts.size() != 2 || !ParseInt(parts[0], w) || !ParseInt(parts[1], h) || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        error = a + " expects WxH in pixels, got " + platform::Echo::Quoted(*v, '\'');
        return std::nullopt;
      }
      (a == "--screen" ? o.screenWidth : o.windowWidth) = static_cast<int>(w);
      (a == "--screen" ? o.screenHeight : o.windowHeight) = static_cast<int>(h);
      if (a == "--screen") o.screenGiven = true;
    } else if (a == "--safe-area") {
      if (!(v = need(i, "--safe-area"))) return std::nullopt;
      const auto parts = Split(*v, ',');
      long long n[4] = {};
      bool ok = parts.size() == 4;
      for (std::size_t k = 0; ok && k < 4; ++k) ok = ParseInt(parts[k], n[k]) && n[k] >= 0;
      if (!ok) {
        error = "--safe-area expects X,Y,W,H in pixels, got " + platform::Echo::Quoted(*v, '\'');
        return std::nullopt;
      }
      o.safeArea = platform::Rect{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]), static_cast<float>(n[3])};
    } else {
      error = "unknown option " + platform::Echo::Quoted(a, '\'');
      return std::nullopt;
    }
  }
  const int modes = (headless ? 1 : 0) + (check ? 1 : 0) + (shot ? 1 : 0);
  if (modes > 1) {
    error = "choose one of --headless, --check-content and --screenshot";
    return std::nullopt;
  }
  if (help) o.mode = Options::Mode::Help;
  else if (headless) o.mode = Options::Mode::Headless;
  else if (check) o.mode = Options::Mode::CheckContent;
  else if (shot) o.mode = Options::Mode::Screenshot;
  if (!headless && (!o.script.empty() || !o.dumpFile.empty())) {
    error = "--script and --dump go with --headless";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
