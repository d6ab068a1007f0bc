// Writes a list of assets into a resource folder: every sprite drawn and written as PNG (trimmed
// where asked), every sound rendered and written as WAV, spread over worker threads, and the
// sprite manifest "sprites.json" that records the full canvas and trim of each trimmed sprite.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "Asset.h"

namespace artgen {

class Generator {
 public:
  Generator(std::filesystem::path outDir, int jobs);
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;

  // Writes `assets`. When `partial` is set, the manifest keeps the entries of sprites that were
  // not written this time. Returns true when every file was written; failures go to `log`.
  bool Run(const std::vector<Asset>& assets, bool partial, std::ostream& log);

  static constexpr const char* kManifest = "sprites.json";

 private:
  std::filesystem::path outDir_;
  int jobs_;
};

}  // namespace artgen
