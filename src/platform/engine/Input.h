// Device keys, as the game asks for them: did Home, Escape (the Android back key) or Menu go down
// during this frame.
#pragma once

namespace platform {

enum class KeyCode { Escape, Home, Menu };

class Input {
 public:
  static bool GetKeyDown(KeyCode key);

  // Engine side: keys queued by a backend become visible for exactly one frame.
  static void QueueKeyDown(KeyCode key);
  static void BeginFrame();
  static void Reset();
};

}  // namespace platform
