// A sound clip as the resources hand it out: where it was loaded from and how long it lasts. The
// backend decodes it on first play; AudioSource (platform/audio) plays it.
#pragma once
#include <memory>
#include <string>

namespace platform {

struct AudioClip {
  std::string path;            // resource path, without extension
  std::string file;            // file on disk
  float length = 0;            // seconds
  std::shared_ptr<void> data;  // backend's decoded sound
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace platform
