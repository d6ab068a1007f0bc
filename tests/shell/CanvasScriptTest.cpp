/*
 * Starts a scene at a chosen screen size and checks the class that CanvasScript leaves in its
 * static AspectRatio. The size must be set before Go(), because the classification is made as the
 * scene starts.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "shell/CanvasScript.h"
#include "shell/ShellFixture.h"

namespace shell {
namespace {

using AspectRatios = CanvasScript::AspectRatios;

struct ScreenCase {
  int width, height;
  AspectRatios expected;
};

using CanvasScriptTest = test::ShellFixture;
class CanvasScriptScreenTest : public CanvasScriptTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CanvasScriptScreenTest, ClassifiesTheScreenWhenTheSceneStarts) {
  platform::Screen::Set(GetParam().width, GetParam().height);
  Root("Main Camera")->AddComponent<platform::Camera>();
  Root("Canvas")->AddComponent<CanvasScript>();
  Go();
  EXPECT_EQ(CanvasScript::AspectRatio, GetParam().expected);
}

// Height over width decides the expected class: 1920/1080 and 1280/720 are both 1.78, 2340/1080 is
// 2.17 and 2048/1536 is 1.33.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScriptScreenTest,
                         ::testing::Values(ScreenCase{1080, 1920, AspectRatios::Normal}, ScreenCase{1080, 2340, AspectRatios::High},
                                           ScreenCase{1536, 2048, AspectRatios::Wide}, ScreenCase{720, 1280, AspectRatios::Normal}));

TEST_F(CanvasScriptTest, WithoutAMainCameraTheClassStaysAsItWas) {
  // Seeded with Wide because 1080 by 2340 would classify as High, so a write would show.
  CanvasScript::AspectRatio = AspectRatios::Wide;
  platform::Screen::Set(1080, 2340);
  Root("Camera")->AddComponent<platform::Camera>();
  Root("Canvas")->AddComponent<CanvasScript>();
  Go();
  EXPECT_EQ(CanvasScript::AspectRatio, AspectRatios::Wide);
}

}  // namespace
}  // namespace shell
