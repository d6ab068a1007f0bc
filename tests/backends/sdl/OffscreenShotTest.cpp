// Pictures from the real dressup binary without a display: the headless driver's `shot FILE` and
// `dressup --screenshot FILE --after S`, on a small game content folder of the test's own.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/GameFonts.h"
#include "support/ScratchFolder.h"

namespace sdltest {
namespace {
namespace fs = std::filesystem;

// A one-scene game: a pink background, a blue sprite in the rect x 200..500, y 1200..1600 (canvas,
// origin bottom-left) and a title.
class OffscreenShotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a video driver already set in the environment. The program started
    // by Run inherits the setting.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const fs::path sprites = scratch.Folder("assets/Resources/Sprites");
    scratch.Folder("data");
    testing_support::CopyGameFonts(dir / "assets" / "Resources");
    scratch.Write("assets/scenes/scenes.json", R"({"scenes": ["Picture"]})");
    // Probe's anchors and pivot are all at the bottom-left corner, so its pos is that corner of
    // the rect: 200 + 300 gives the right edge 500, and 1200 + 400 gives the top edge 1600.
    scratch.Write("assets/scenes/Picture.json", R"({
  "name": "Picture",
  "objects": [
    {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "children": [
       {"name": "Background", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "components": [{"type": "Image", "color": [1, 0.8, 0.9, 1]}]},
       {"name": "Probe", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "pos": [200, 1200], "size": [300, 400]},
        "components": [{"type": "Image", "sprite": "Sprites/probe"}]},
       {"name": "Title", "rect": {"pos": [0, -400], "size": [900, 200]},
        "components": [{"type": "Text", "text": "Picture test", "fontSize": 96}]}
     ]}
  ]
})");
    // The sprite has the 3:4 shape of its rect and one flat colour, so stretching it tenfold
    // leaves the same colour at each point inside.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 20, 40, 220, 255));
    ASSERT_EQ(IMG_SavePNG(s, (sprites / "probe.png").c_str()), 0);
    SDL_FreeSurface(s);
  }

  // Runs the binary through the shell with the script on its standard input, and returns its exit
  // status, or -1 when it did not exit normally. The error output replaces what err held from an
  // earlier run, so a test has to look at err before it runs again.
  int Run(const std::string& args, const std::string& script = "") {
    scratch.Write("script.txt", script);
    const std::string cmd = std::string(DRESSUP_BINARY) + " --assets " + (dir / "assets").string() + " " + args + " < " +
                            (dir / "script.txt").string() + " > " + (dir / "out.txt").string() + " 2> " + (dir / "err.txt").string();
    const int raw = std::system(cmd.c_str());
    std::stringstream e;
    e << std::ifstream(dir / "err.txt").rdbuf();
    err = e.str();
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  // The picture has the screen's size, is not blank, and shows the probe sprite where its rect says:
  // anchored to the bottom-left corner, so at the same distance from the real corner on every shape.
  void CheckPicture(const fs::path& file, int width = 540, int height = 960) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // In this format a pixel is one 32-bit number with red, green and blue in its low 24 bits, so
    // the reads below work whatever format the PNG was loaded in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(s->w, width);
    ASSERT_EQ(s->h, height);
    // The smaller ratio is the one that fits the canvas: 540x960 gives 0.5, and 720x1600 gives
    // 0.667 from its width, not 0.833 from its height.
    const float scale = std::min(width / 1080.0f, height / 1920.0f);
    // Surface rows run from the top down, so the height is turned round. At 540x960 the point
    // (350, 1400) is pixel x 175, y 960 - 1 - 700 = 259. The pitch is in bytes, hence the division
    // by 4.
    auto at = [&](int fromLeft, int fromBottom) {  // canvas units from the screen's bottom-left corner
      const int x = static_cast<int>(static_cast<float>(fromLeft) * scale);
      const int y = height - 1 - static_cast<int>(static_cast<float>(fromBottom) * scale);
      return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
    };
    // A sample of every seventh pixel both ways is enough: background and probe give two colours,
    // and the title's letters have to bring at least one more.
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 7)
      for (int x = 0; x < s->w; x += 7) colours.insert(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF);
    EXPECT_GT(colours.size(), 2u) << "a blank picture";
    // 0x1428DC is the probe's 20, 40, 220. The next two points lie 10 units inside opposite
    // corners, which fixes the sprite's size as well as its place.
    EXPECT_EQ(at(350, 1400), 0x1428DCu) << std::hex << at(350, 1400);
    EXPECT_EQ(at(210, 1210), 0x1428DCu);
    EXPECT_EQ(at(490, 1590), 0x1428DCu);
    // These points lie 10 units outside the left, right, bottom and top edges. The background's 1,
    // 0.8, 0.9 becomes 255, 204, 230, which is 0xFFCCE6.
    for (auto [x, y] : {std::pair{190, 1400}, std::pair{510, 1400}, std::pair{350, 1190}, std::pair{350, 1610}})
      EXPECT_EQ(at(x, y), 0xFFCCE6u) << "background at " << x << "," << y << ": " << std::hex << at(x, y);
    SDL_FreeSurface(s);
  }

  // The scratch folder has to be declared before dir, since members are initialised in the order
  // of declaration and dir takes its path.
  testing_support::ScratchFolder scratch{"shot"};
  const fs::path dir = scratch.Path();
  std::string err;
};

TEST_F(OffscreenShotTest, DriverShotRendersTheCurrentFrameAtTheScreenSize) {
  const fs::path a = dir / "a.png", b = dir / "b.png";
  // The script "-" is the standard input that Run fills. The second shot comes one frame after the
  // first in the same run, so taking a picture must not stop the game or spoil the next one.
  ASSERT_EQ(Run("--headless --screen 540x960 --script -", "frames 2\nshot " + a.string() + "\nframes 1\nshot " + b.string() + "\n"), 0)
      << err;
  CheckPicture(a);
  CheckPicture(b);
  const fs::path tall = dir / "tall.png";
  // This screen is taller than the canvas's 9:16, so the same points are checked where the canvas
  // does not fill the height by itself.
  ASSERT_EQ(Run("--headless --screen 720x1600 --script -", "frames 2\nshot " + tall.string() + "\n"), 0) << err;
  CheckPicture(tall, 720, 1600);
}

TEST_F(OffscreenShotTest, ScreenshotRunsTheGameAndExits) {
  const fs::path file = dir / "screen.png";
  ASSERT_EQ(Run("--screenshot " + file.string() + " --after 0.5 --data " + (dir / "data").string()), 0) << err;
  CheckPicture(file);
}

TEST_F(OffscreenShotTest, UnwritablePictureIsAScriptErrorThatNamesTheLine) {
  // The folder "missing" is never made, so the file cannot be created. The shot is the script's
  // second line, which the message has to name, and the exit status is 2.
  EXPECT_EQ(Run("--headless --script -", "frames 1\nshot " + (dir / "missing" / "x.png").string() + "\n"), 2);
  EXPECT_NE(err.find("script:2: shot failed"), std::string::npos) << err;
  // The same path given to --screenshot has to fail as well; here any status but 0 will do, and
  // err now holds this second run's output.
  EXPECT_NE(Run("--screenshot " + (dir / "missing" / "x.png").string() + " --data " + (dir / "data").string()), 0);
  EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
}

}  // namespace
}  // namespace sdltest
