// The application icon: drawn by the art tool at every size the desktop's icon theme uses, and shown
// by the window.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backends/sdl/SdlWindow.h"

namespace sdltest {
namespace {

std::string IconFile(int size) {
  return std::string(DRESSUP_TEST_ASSETS) + "/Resources/Icons/dressup-stars-" + std::to_string(size) + ".png";
}

TEST(AppIconTest, EveryThemeSizeIsASquareOfThatSize) {
  for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    SDL_Surface* icon = IMG_Load(IconFile(size).c_str());
    ASSERT_NE(icon, nullptr) << IconFile(size) << ": " << IMG_GetError();
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    SDL_FreeSurface(icon);
  }
}

TEST(AppIconTest, TheWindowTakesTheIconAndKeepsItsOwnWhenTheFileIsMissing) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto window = sdlbackend::SdlWindow::Open(sdlbackend::SdlWindow::Kind::Offscreen, "icon", 64, 64, error);
  ASSERT_TRUE(window) << error;
  EXPECT_TRUE(window->SetIcon(IconFile(64)));
  EXPECT_FALSE(window->SetIcon(IconFile(64) + ".missing"));
  EXPECT_FALSE(window->SetIcon(""));
}

}  // namespace
}  // namespace sdltest
