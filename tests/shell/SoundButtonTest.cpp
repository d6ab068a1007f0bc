/*
 * Checks that a click on a SoundButton raises the shared click counter and starts the button's own
 * AudioSource at the current SoundVolume.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "shell/ShellFixture.h"
#include "shell/SoundButton.h"
#include "shell/SoundManager.h"

namespace shell {
namespace {

class SoundButtonTest : public test::ShellFixture {
 protected:
  // Go() is left to the tests, so that they can set the static volume before the button starts.
  void SetUp() override {
    ShellFixture::SetUp();
    button = MakeButton("Play");
    click = button->Object()->AddComponent<platform::AudioSource>();
    button->Object()->AddComponent<SoundButton>();
  }
  platform::Button* button = nullptr;
  platform::AudioSource* click = nullptr;
};

TEST_F(SoundButtonTest, EachClickCountsFromFourAndPlaysAtTheVolumeOfThatMoment) {
  SoundManager::SoundVolume = 0.5f;
  Go();
  Frame();
  EXPECT_FLOAT_EQ(click->Volume(), 0.5f);
  EXPECT_EQ(SoundManager::NrClickuri, 4);

  Tap(button->Object());
  EXPECT_EQ(SoundManager::NrClickuri, 5);
  EXPECT_EQ(click->Starts(), 1);

  // The first tap played at 0.5; expecting 0.2 now shows that the volume is read again at the
  // press, not kept from the start.
  SoundManager::SoundVolume = 0.2f;  // moved on a settings slider meanwhile
  Tap(button->Object());
  EXPECT_EQ(SoundManager::NrClickuri, 6);
  EXPECT_EQ(click->Starts(), 2);
  EXPECT_FLOAT_EQ(click->Volume(), 0.2f);
}

TEST_F(SoundButtonTest, ARefusedPressIsNeitherHeardNorCounted) {
  Go();
  Frame();
  button->interactable = false;
  Tap(button->Object());
  EXPECT_EQ(SoundManager::NrClickuri, 4);
  EXPECT_EQ(click->Starts(), 0);
}

}  // namespace
}  // namespace shell
