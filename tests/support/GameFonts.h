// The game's fonts for a test's own resource folder: the build's cut fonts (Resources/Fonts),
// copied in, so that text is measured and drawn as the game does it.
#pragma once
#include <filesystem>

namespace testing_support {

inline void CopyGameFonts(const std::filesystem::path& resources) {
  const std::filesystem::path from = std::filesystem::path(DRESSUP_TEST_ASSETS) / "Resources" / "Fonts";
  std::filesystem::create_directories(resources / "Fonts");
  std::filesystem::copy(from, resources / "Fonts",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace testing_support
