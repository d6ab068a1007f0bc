/*
 * Keeps the app's identity, network flag, opened addresses and quit state in one static State.
 * OpenURL checks an address with IsWebAddress, records it and passes it to the installed opener; a
 * refusal or a failed opener is logged through Printable. Quit only raises a flag, and the
 * handlers wait until RunQuitHandlers is called.
 */
#include "platform/device/Application.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/ProcessState.h"

#ifndef DRESSUP_VERSION
#define DRESSUP_VERSION "0.0.0"
#endif

namespace platform {
namespace {

struct State {
  std::string identifier = Application::kDefaultIdentifier;
  RuntimePlatform platform = RuntimePlatform::Desktop;
  bool internetReachable = true;
  std::vector<std::string> opened;
  std::function<bool(const std::string&)> urlOpener;
  bool quitRequested = false;
  std::vector<std::function<void()>> quitHandlers;
};
State& S() {
  static State s;
  return s;
}
// This also drops the URL opener and the quit handlers, so they have to be installed again after a
// reset.
const bool kRegistered = ProcessState::Register("Application", [] { S() = State{}; });

constexpr std::size_t kMaxLoggedUrl = 200;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // The cast matters because std::tolower is undefined for negative values other than EOF, and a
    // plain char can be negative.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The address as it may appear in a log line: one line, bounded.
std::string Printable(std::string_view url) {
  std::string out;
  for (char c : url.substr(0, kMaxLoggedUrl)) {
    auto byte = static_cast<unsigned char>(c);
    // Line breaks and other control bytes become '?', so an address cannot begin a second log
    // line. Bytes from 0x80 up pass unchanged.
    out += byte < 0x20 || byte == 0x7f ? '?' : c;
  }
  if (url.size() > kMaxLoggedUrl) out += "...";
  return out;
}

}  // namespace

const std::string& Application::Identifier() { return S().identifier; }
void Application::SetIdentifier(const std::string& identifier) { S().identifier = identifier; }
std::string Application::Version() { return DRESSUP_VERSION; }

RuntimePlatform Application::Platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform platform) { S().platform = platform; }

bool Application::InternetReachable() { return S().internetReachable; }
void Application::SetInternetReachable(bool reachable) { S().internetReachable = reachable; }

// Only web pages leave the game: no file://, intent:, javascript: or app schemes, and nothing that a
// system opener could read as more than one argument.
bool Application::IsWebAddress(std::string_view url) {
  if (url.size() > kMaxUrlLength) return false;
  std::size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (url.size() == rest || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
  for (char c : url) {
    // Unsigned, so that bytes from 0x80 up do not compare as negative and get refused as control
    // characters.
    auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Debug::Log("Application: refused to open \"" + Printable(url) + "\" (only http:// and https:// addresses of at most " +
               std::to_string(kMaxUrlLength) + " characters are opened)");
    return false;
  }
  // Recorded before the opener runs, so the address stays in Opened() even if the opener fails.
  S().opened.push_back(url);
  if (!S().urlOpener) return true;
  if (S().urlOpener(url)) return true;
  Debug::Log("Application: the system could not open \"" + Printable(url) + "\"");
  return false;
}

const std::vector<std::string>& Application::Opened() { return S().opened; }
void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { S().urlOpener = std::move(opener); }

void Application::Quit() { S().quitRequested = true; }
bool Application::QuitRequested() { return S().quitRequested; }

void Application::AddQuitHandler(std::function<void()> handler) {
  // An empty function is dropped here, as RunQuitHandlers would throw on calling it.
  if (handler) S().quitHandlers.push_back(std::move(handler));
}

void Application::RunQuitHandlers() {
  // A copy, so a handler that adds another cannot invalidate the walk.
  const auto handlers = S().quitHandlers;
  // A handler added during this walk is not in the copy and does not run in this call.
  for (const auto& handler : handlers) handler();
}

}  // namespace platform
