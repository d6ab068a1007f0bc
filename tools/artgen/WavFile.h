// Writes a sound as a RIFF/WAVE file of 16-bit little-endian PCM.
#pragma once

#include <filesystem>
#include <string>

#include "Sound.h"

namespace artgen {

class WavFile {
 public:
  // Returns an empty string on success and a readable reason otherwise.
  static std::string Write(const std::filesystem::path& file, const Sound& sound);
};

}  // namespace artgen
