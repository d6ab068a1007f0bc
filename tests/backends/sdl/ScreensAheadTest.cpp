// The real game drawn offscreen: the next screen's pictures, named by its scene file or chosen by
// its behaviours (the girl), are decoded while the transition to it plays, so the frames that enter
// it decode nothing themselves; and a transition begun and overtaken by another (a quick
// back-and-forth of taps) still lands on a screen with all its pictures, nothing decoded twice.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/OffscreenShot.h"
#include "platform/core/ProcessState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "shell/Tranzition.h"
#include "support/ScratchFolder.h"

namespace {

class ScreensAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::ProcessState::ResetAll();
    app::Options options;
    options.mode = app::Options::Mode::Headless;
    options.seed = 1;
    options.assetsDir = DRESSUP_TEST_ASSETS;
    options.dataDir = data.Path().string();
    std::string error;
    ASSERT_TRUE(app::GameRuntime::Setup(options, error) && app::GameRuntime::Boot(error)) << error;
    shot = sdlbackend::OffscreenShot::Create(270, 480, error);
    ASSERT_TRUE(shot) << error;
  }
  void TearDown() override {
    shot.reset();
    app::GameRuntime::Shutdown();
    platform::ProcessState::ResetAll();
  }

  void Frame() {
    host.Step();
    shot->Draw();
  }
  // Frames until `scene` is on show, then two more; false after ten seconds of game time.
  bool FramesUntil(const std::string& scene) {
    for (int i = 0; i < 600; ++i) {
      Frame();
      if (platform::Engine::ActiveScene()->Name() == scene) {
        Frame();
        Frame();
        return true;
      }
    }
    return false;
  }
  // What a navigation button does: the transition of the screen on show, to `scene`.
  static void GoTo(const std::string& scene) {
    const auto& names = platform::Engine::SceneList();
    auto* transition = platform::SceneManager::FindObjectOfType<shell::Tranzition>(true);
    ASSERT_TRUE(transition);
    transition->LoadNextScene(static_cast<int>(std::find(names.begin(), names.end(), scene) - names.begin()));
  }
  int DecodedForFrames() const { return shot->Drawer().Textures().Decodes() - shot->Drawer().Textures().DecodesAhead(); }

  headlessbackend::HeadlessBackend host;
  std::unique_ptr<sdlbackend::OffscreenShot> shot;
  testing_support::ScratchFolder data{"screens-ahead"};
};

TEST_F(ScreensAheadTest, TheNextScreensPicturesAreReadyWhenItIsEntered) {
  auto& textures = shot->Drawer().Textures();
  Frame();  // the splash, which asks for the menu's pictures
  textures.FinishAhead();
  ASSERT_TRUE(FramesUntil("Menu"));
  // The dress-up screen's hint shows a hand a moment after the screen is entered, from an object
  // the scene file keeps inactive: the one picture decoded when it is first drawn.
  const struct {
    const char* scene;
    int decodedWhenShown;
  } screens[] = {{"CharacterSelect", 0}, {"DressUp", 1}, {"PhotoShoot", 0}, {"Magazine", 0}};
  for (const auto& [scene, decodedWhenShown] : screens) {
    SCOPED_TRACE(scene);
    const int ahead = textures.DecodesAhead();
    GoTo(scene);
    Frame();
    textures.FinishAhead();
    const int before = DecodedForFrames();
    ASSERT_TRUE(FramesUntil(scene));
    EXPECT_EQ(DecodedForFrames(), before + decodedWhenShown) << "the frames entering the screen decoded pictures themselves";
    EXPECT_GT(textures.DecodesAhead(), ahead);
    EXPECT_EQ(textures.AheadPending(), 0);
  }
}

TEST_F(ScreensAheadTest, ATransitionOvertakenByAnotherLandsWithNothingDecodedTwice) {
  auto& textures = shot->Drawer().Textures();
  textures.SetBudget(1LL << 40);  // nothing dropped, so a second decode of a file would show
  ASSERT_TRUE(FramesUntil("Menu"));
  // Play, and before the transition is over the girls' screen is changed for the dress-up screen,
  // then back: the last word wins, and the files of the screens in between are not decoded twice.
  for (const char* scene : {"CharacterSelect", "DressUp", "CharacterSelect", "DressUp"}) {
    GoTo(scene);
    Frame();
    Frame();
  }
  ASSERT_TRUE(FramesUntil("DressUp"));
  textures.FinishAhead();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(textures.Decodes(), textures.HeldFiles()) << "every file decoded once and still held";
}

}  // namespace
