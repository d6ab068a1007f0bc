// The real dressup binary when SDL's picture or sound library cannot be loaded (the program opens them
// at run time): a broken copy of the library is put first on the loader's search path. The game keeps
// running and says why, once; a picture that cannot be written is a clear error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScratchFolder.h"

namespace sdltest {
namespace {
namespace fs = std::filesystem;

struct Broken {
  const char* name;
  const char* library;   // the shared object replaced by a file that is no library
  const char* args;      // how the game is run
  int status;            // its exit status
  const char* expected;  // a line of its log
};

class AddOnLibrariesTest : public ::testing::TestWithParam<Broken> {
 protected:
  void SetUp() override {
    scratch.Folder("data");
    scratch.Write(fs::path("lib") / GetParam().library, "not a library");
  }
  testing_support::ScratchFolder scratch{"addons"};
};

TEST_P(AddOnLibrariesTest, TheGameGoesOnAndSaysWhy) {
  const Broken& b = GetParam();
  // The window tries SDL's GL renderer first, whose system libraries SDL unloads again at the end; in
  // a sanitizer build the leak checker then reports their allocations as leaks of unknown modules.
  // Leaks are not what this test looks at.
  const std::string cmd =
      "env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DRESSUP_EXIT_AFTER_FRAMES=30 LD_LIBRARY_PATH=" +
      (scratch / "lib").string() + " " + DRESSUP_BINARY + " --assets " + DRESSUP_TEST_ASSETS + " --data " + (scratch / "data").string() +
      " " + b.args + " > " + (scratch / "out.txt").string() + " 2> " + (scratch / "err.txt").string();
  const int raw = std::system(cmd.c_str());
  std::stringstream err;
  err << std::ifstream(scratch / "err.txt").rdbuf();
  ASSERT_TRUE(WIFEXITED(raw)) << err.str();
  EXPECT_EQ(WEXITSTATUS(raw), b.status) << err.str();
  const std::string log = err.str();
  const auto at = log.find(b.expected);
  EXPECT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find(b.expected, at + 1), std::string::npos) << "said more than once:\n" << log;
  EXPECT_EQ(log.find("could not be decoded"), std::string::npos) << "said again for each file:\n" << log;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddOnLibrariesTest,
    ::testing::Values(
        Broken{"NoSound", "libSDL2_mixer-2.0.so.0", "", 0,
               "Sound is off: the sound library is missing or broken (Failed loading libSDL2_mixer-2.0.so.0"},
        // The screens' pictures are decoded with libpng all the same; only the window's icon is missing.
        Broken{"NoPictures", "libSDL2_image-2.0.so.0", "", 0,
               "The window keeps the system's icon: the picture library is missing or broken (Failed loading libSDL2_image-2.0.so.0"},
        Broken{"NoPictureToWrite", "libSDL2_image-2.0.so.0", "--screenshot shot.png --after 0.1", 1,
               "cannot write 'shot.png': the picture library is missing or broken (Failed loading libSDL2_image-2.0.so.0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sdltest
