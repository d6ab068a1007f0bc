// The scripted driver's picture of one part of the scene: the object and what lies under it, drawn
// alone through the platform's subtree renderer (as "keep as picture" draws a cover), at its own size
// or a given width, written to a PNG file. Needs a build with a renderer (the SDL backend).
#pragma once
#include <string>

namespace platform {
class GameObject;
}

namespace app {

class SubtreeShot {
 public:
  SubtreeShot() = delete;

  // Renders `object` (`width` pixels wide, 0: its own size) into `file`. False with `error` set when
  // it cannot be drawn or written.
  static bool Write(platform::GameObject& object, const std::string& file, int width, std::string& error);
};

}  // namespace app
