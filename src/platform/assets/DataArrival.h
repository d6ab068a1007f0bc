// The game's data arriving in parts while it runs. The browser fetches the splash screen's data with
// the program and every later screen's part while the earlier screens play (docs/web.md); a screen
// is entered only once the parts it draws from are in, so nothing is ever shown with its pictures
// missing. With nothing expected (the desktop, Android, the tests) everything is there from the start.
#pragma once
#include <string>
#include <vector>

namespace platform {

class DataArrival {
 public:
  // One part of the data and the users (scene names, "Album" for the saved covers, "Sound" for the
  // browser's sound) that need it first. A user also needs every part that comes before its own.
  struct Part {
    std::string name;
    std::vector<std::string> neededBy;
    bool arrived = false;
  };

  // The parts in the order they arrive; replaces what was expected before.
  static void Expect(std::vector<Part> parts);
  // Marks a part as in; an unknown name changes nothing.
  static void Arrived(const std::string& part);
  // Whether every part `user` needs is in (true for a user that no part names: its data came first).
  static bool ReadyFor(const std::string& user);
  // The first part still missing that `user` needs; empty when it is ready.
  static std::string MissingFor(const std::string& user);
  static bool AllArrived();
};

}  // namespace platform
