// Writes a sound as Ogg Vorbis (libvorbisenc): the songs, which would be several megabytes as PCM.
#pragma once

#include <filesystem>
#include <string>

#include "Sound.h"

namespace artgen {

class OggFile {
 public:
  // Variable bit rate at this quality (-0.1 to 1.0); 0.3 is about 112 kbit/s at 44.1 kHz stereo.
  static constexpr float kQuality = 0.3f;

  // Returns an empty string on success and a readable reason otherwise.
  static std::string Write(const std::filesystem::path& file, const Sound& sound);
};

}  // namespace artgen
