// What the program tells a backend about the window it opens: its title, size in pixels, full screen
// and icon, and whether text is laid out by the backend's fonts.
#pragma once
#include <string>

namespace platform {

struct WindowConfig {
  std::string title = "Dress Up Stars";
  int width = 540;
  int height = 960;
  // Words are laid out by the fonts' real widths (the window, the one-picture run). Off keeps the
  // engine's own measuring rule, so a script behaves the same whether or not it takes pictures.
  bool measureText = true;
  // The window covers the screen at the desktop's resolution (the desktop window only).
  bool fullscreen = false;
  // A PNG the window shows as its icon (title bar, task switcher); empty or unreadable: the system's.
  std::string iconFile;
};

}  // namespace platform
