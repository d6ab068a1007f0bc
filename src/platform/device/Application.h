// The app as the device sees it: its package identifier and version, the platform it runs on, whether
// the network is reachable, opening web addresses in the default browser or store app, and quitting.
// The backends fill in the parts only they can do (the desktop backend installs the URL opener); tests
// and the driver set the rest. Main thread only.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/RuntimePlatform.h"

namespace platform {

class Application {
 public:
  static constexpr const char* kDefaultIdentifier = "com.tarnwellstudio.dressup";

  Application() = delete;

  // The package identifier (store listings are keyed by it).
  static const std::string& Identifier();
  static void SetIdentifier(const std::string& identifier);
  // The version string of this build.
  static std::string Version();

  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);

  static bool InternetReachable();
  static void SetInternetReachable(bool reachable);

  // Longer addresses are refused: no real page needs one, and a system opener may choke on it.
  static constexpr std::size_t kMaxUrlLength = 2048;
  // A web address: http:// or https:// (in any case), a host, no spaces or control characters, at most
  // kMaxUrlLength characters. Only such addresses leave the game, whoever opens them.
  static bool IsWebAddress(std::string_view url);
  // Hands a web address (see IsWebAddress) to the opener. Anything else is refused with one log line and false. An accepted address is
  // recorded in Opened(); the result is the opener's (true when none is installed, as in headless runs).
  static bool OpenURL(const std::string& url);
  // The accepted addresses, in order.
  static const std::vector<std::string>& Opened();
  // The backend's way of opening an address; returns false when the system could not.
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);

  // The game asks to end. The main loop sees QuitRequested(), stops, and runs the quit handlers.
  static void Quit();
  static bool QuitRequested();
  // Work for the moment the app quits (flushing the preference store), run in the order added.
  static void AddQuitHandler(std::function<void()> handler);
  // Called by the engine once the app is quitting, whatever the reason (Quit, the window closed, the
  // driver's quit).
  static void RunQuitHandlers();
};

}  // namespace platform
