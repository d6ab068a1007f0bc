/*
 * Drives the opacity pulse of AnimationBlink one frame at a time on a lone image. The fixture
 * builds and starts the object; the tests then step frames and read the image's colour and the
 * behaviour's own phase and opacity.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "wardrobe/AnimationBlink.h"

namespace wardrobe {
namespace {

class AnimationBlinkTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    platform::GameObject* o = Root("Glow");
    image = o->AddComponent<platform::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    pulse = o->AddComponent<AnimationBlink>();
    Go();
  }

  platform::Image* image = nullptr;
  AnimationBlink* pulse = nullptr;
};

TEST_F(AnimationBlinkTest, OpacitySwingsTickByTickAndTheColourStays) {
  Frame();
  // Equals 0.5 + 0.5 * sin(0.1), one small step up from the middle.
  EXPECT_NEAR(image->color.a, 0.5499f, 1e-3);
  EXPECT_EQ(pulse->Gr, image->color.a);
  float low = 1, high = 0;
  // With the frame above this makes 64, enough for the pulse to reach both extremes.
  for (int i = 0; i < 63; ++i) {
    Frame();
    low = std::min(low, image->color.a);
    high = std::max(high, image->color.a);
  }
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
  EXPECT_EQ(image->color.r, 0.2f);
  EXPECT_EQ(image->color.g, 0.4f);
  EXPECT_EQ(image->color.b, 0.6f);
}

TEST_F(AnimationBlinkTest, AFloorKeepsThePulseAboveIt) {
  pulse->minOpacity = 0.6f;
  float low = 1, high = 0;
  for (int i = 0; i < 64; ++i) {
    Frame();
    low = std::min(low, image->color.a);
    high = std::max(high, image->color.a);
  }
  EXPECT_NEAR(low, 0.6f, 0.01f);
  EXPECT_GT(high, 0.99f);
}

TEST_F(AnimationBlinkTest, PhaseRestartsAtThreeHundredSixty) {
  // Set by hand so that a single frame shows the wrap.
  pulse->Ung = 360;
  Frame();
  EXPECT_EQ(pulse->Ung, 0);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

}  // namespace
}  // namespace wardrobe
