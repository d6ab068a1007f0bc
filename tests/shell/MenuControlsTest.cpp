/*
 * Drives MenuControls, which pages a strip with two arrow buttons, through simulated clicks and
 * checks page number, strip position and arrow state. Build() sets the screen, wires the menu,
 * starts the engine and records where the strip stands; after that the tests tap and read At(),
 * the distance moved since. The parameterized suite reuses the same Build() to compare page size
 * across screens. The last test builds its own scene and checks the music instead of the paging.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Screen.h"
#include "shell/MenuControls.h"
#include "shell/ShellFixture.h"
#include "shell/SoundManager.h"

namespace shell {
namespace {

class MenuControlsTest : public test::ShellFixture {
 protected:
  // All the fields are filled in before Go(), so the menu has its strip and arrows when it starts.
  // The start position is taken one frame later, so that a shift during start-up does not count as
  // paging.
  void Build(bool vertical, int screenWidth = 1080, int screenHeight = 1920) {
    platform::Screen::Set(screenWidth, screenHeight);
    strip = Ui("Strip");
    strip->SetLocalPosition({40, 70, 5});
    next = MakeButton("Next");
    prev = MakeButton("Prev");
    menu = Root("Menu")->AddComponent<MenuControls>();
    menu->MaxPosition = 3;
    menu->NextBut = next;
    menu->PrevBut = prev;
    menu->Rect = strip;
    menu->procRect = 10000;
    menu->Vertical = vertical;
    Go();
    Frame();
    start = strip->WorldPosition();
  }
  // Where the strip is, from where it started.
  platform::Vector3 At() const {
    // x and y are relative to the start but z is absolute: the strip is placed at z 5, and the
    // horizontal test expects 0 after a page turn, so a move also flattens the depth.
    const platform::Vector3 p = strip->WorldPosition();
    return {p.x - start.x, p.y - start.y, p.z};
  }

  platform::GameObject* strip = nullptr;
  platform::Button* next = nullptr;
  platform::Button* prev = nullptr;
  MenuControls* menu = nullptr;
  platform::Vector3 start;
};

TEST_F(MenuControlsTest, PagesAreBoundedByTheArrowsAndResetReturnsToTheFirst) {
  Build(false);
  EXPECT_FALSE(prev->interactable);
  EXPECT_EQ(menu->CurrentPozition, 1);

  Tap(next->Object());
  EXPECT_TRUE(prev->interactable);
  EXPECT_TRUE(next->interactable);
  // With MaxPosition 3 the second tap goes from page 2 to page 3, the last, which is why Next
  // switches off here.
  Tap(next->Object());
  EXPECT_EQ(menu->CurrentPozition, 3);
  EXPECT_FALSE(next->interactable);

  Tap(prev->Object());
  EXPECT_EQ(menu->CurrentPozition, 2);
  EXPECT_TRUE(next->interactable);
  EXPECT_TRUE(prev->interactable);

  menu->ResetPosition();
  EXPECT_EQ(menu->CurrentPozition, 1);
  EXPECT_FLOAT_EQ(At().x, 0);
  EXPECT_FLOAT_EQ(At().y, 0);
  EXPECT_FALSE(prev->interactable);
  EXPECT_TRUE(next->interactable);
}

TEST_F(MenuControlsTest, AHorizontalPageIsTheWidthOfAnEighteenByThirtySevenScreen) {
  Build(false);
  Tap(next->Object());
  // procRect 10000 makes one page 1920 x 18 / 37 wide.
  EXPECT_NEAR(At().x, -1920.0 * 18 / 37, 1e-3);
  EXPECT_FLOAT_EQ(At().y, 0);
  EXPECT_FLOAT_EQ(At().z, 0);

  Tap(prev->Object());
  EXPECT_NEAR(At().x, 0, 1e-3);
}

TEST_F(MenuControlsTest, AVerticalPageMovesUpAndBackByTheSameAmount) {
  Build(true);
  Tap(next->Object());
  EXPECT_FLOAT_EQ(At().y, 1920);
  Tap(next->Object());
  EXPECT_FLOAT_EQ(At().y, 2 * 1920);
  EXPECT_FLOAT_EQ(At().x, 0);

  Tap(prev->Object());
  Tap(prev->Object());
  EXPECT_FLOAT_EQ(At().y, 0);
  EXPECT_FALSE(prev->interactable);

  Tap(next->Object());
  menu->ResetPosition();
  EXPECT_FLOAT_EQ(At().y, 0);
  EXPECT_FLOAT_EQ(At().x, 0);
}

// The layout is the same on every screen, so a page must be too: on a phone of another size the last
// page still shows the end of the strip, not a part short of it or past it.
struct PageCase {
  int width, height;
  bool vertical;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in PageCase's namespace;
// without it a failing case is printed as raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.width << "x" << c.height << (c.vertical ? " vertical" : " horizontal"); }

class MenuControlsPageTest : public MenuControlsTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(MenuControlsPageTest, APageIsTheSameStretchOfTheLayoutOnEveryScreen) {
  const PageCase c = GetParam();
  Build(c.vertical, c.width, c.height);
  Tap(next->Object());
  if (c.vertical) {
    EXPECT_NEAR(At().y, 1920, 1e-2);
    EXPECT_NEAR(At().x, 0, 1e-2);
  } else {
    // The expected page is about 934.05 units to the left, whatever the pixel size passed to
    // Build().
    EXPECT_NEAR(At().x, -1920.0 * 18 / 37, 1e-2);
    EXPECT_NEAR(At().y, 0, 1e-2);
  }
  Tap(prev->Object());
  EXPECT_NEAR(At().x, 0, 1e-2);
  EXPECT_NEAR(At().y, 0, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuControlsPageTest,
                         ::testing::Values(PageCase{720, 1280, false}, PageCase{1080, 2340, false}, PageCase{1536, 2048, false},
                                           PageCase{480, 800, false}, PageCase{720, 1280, true}, PageCase{1080, 2340, true}));

TEST_F(MenuControlsTest, AScreenWithTheMenuBringsBackTheMainSong) {
  platform::GameObject* manager = Root("SoundManager");
  manager->AddComponent<platform::AudioSource>()->loop = true;
  manager->AddComponent<SoundManager>();
  Go();
  Frame();
  // Puts another clip on the player first; otherwise the final check could pass without the menu
  // doing anything.
  SoundManager::PlayPodiumSong();

  Root("Menu")->AddComponent<MenuControls>();  // created in the running scene
  // No frame runs after AddComponent, so the song has to be switched while the component is being
  // added.
  ASSERT_NE(SoundManager::musicSource->clip, nullptr);
  EXPECT_EQ(SoundManager::musicSource->clip->path, "Sounds/melodie-principala");
}

}  // namespace
}  // namespace shell
