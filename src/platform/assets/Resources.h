// Resources by path: sprites, sound clips and text assets, from <root>/<path>.<ext>
// (.png; .wav or .ogg; .txt). A missing resource gives none, never a crash. The platform keeps what it
// loaded (a sprite is read once); behaviours load by path each time and never cache.
#pragma once
#include <optional>
#include <string>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"

namespace platform {

class Resources {
 public:
  static void SetRoot(const std::string& dir);
  static const std::string& Root();
  static SpriteRef LoadSprite(const std::string& path);
  static AudioClipRef LoadAudioClip(const std::string& path);
  static std::optional<std::string> LoadText(const std::string& path);
  static bool SpriteExists(const std::string& path);
  static bool AudioClipExists(const std::string& path);
  static bool TextExists(const std::string& path);
  static void ClearCache();
};

}  // namespace platform
