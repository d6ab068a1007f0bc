/*
 * Checks that Message picks the speech bubble of the current character, plays the "Text" animation
 * and shows the reset button according to the chosen look. The character index and the look are
 * shared state in CharacterInit: tests set CC before Build(), which starts the component, and then
 * edit the look through Look() and ask for a new check.
 */
#include <gtest/gtest.h>

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "shell/Message.h"
#include "shell/ShellFixture.h"
#include "wardrobe/CharacterInit.h"

namespace shell {
namespace {

class MessageTest : public test::ShellFixture {
 protected:
  void Build() {
    bubble = Ui("Bubble");
    image = bubble->AddComponent<platform::Image>();
    animator = bubble->AddComponent<platform::Animator>();
    message = bubble->AddComponent<Message>();
    reset = MakeButton("Reset")->Object();
    message->buttonReset = reset;
    Go();
    Frame();
  }
  // Returns a reference, so that writes in a test land in the very look CheckReset() reads.
  static auto& Look() { return wardrobe::CharacterInit::Current().IDP[0]; }
  std::string SpritePath() const { return image->sprite ? image->sprite->path : ""; }

  platform::GameObject* bubble = nullptr;
  platform::Image* image = nullptr;
  platform::Animator* animator = nullptr;
  Message* message = nullptr;
  platform::GameObject* reset = nullptr;
};

class MessageBubbleTest : public MessageTest, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(MessageBubbleTest, ShowsTheBubbleOfTheCurrentGirl) {
  wardrobe::CharacterInit::CC = GetParam().first;
  Build();
  EXPECT_EQ(SpritePath(), GetParam().second);
  EXPECT_EQ(animator->CurrentState(), "Text");
}

INSTANTIATE_TEST_SUITE_P(Girls, MessageBubbleTest,
                         ::testing::Values(std::pair{0, "Sprites/butoane&co/norisorAmelia"}, std::pair{1, "Sprites/butoane&co/norisorElle"},
                                           std::pair{2, "Sprites/butoane&co/norisorLydia"}, std::pair{3, "Sprites/butoane&co/norisorMia"},
                                           std::pair{4, "Sprites/butoane&co/norisorViolet"}));

// The bubbles cover indices 0 to 4; 7 is outside them, so no sprite is set, yet the animation
// still plays.
TEST_F(MessageTest, AnIndexThatIsNoGirlLeavesTheBubbleAsItWas) {
  wardrobe::CharacterInit::CC = 7;
  Build();
  EXPECT_EQ(image->sprite, nullptr);
  EXPECT_EQ(animator->CurrentState(), "Text");
}

TEST_F(MessageTest, TheResetButtonShowsExactlyWhileTheLookHasAChosenItem) {
  wardrobe::CharacterInit::CC = 3;
  Build();
  EXPECT_FALSE(reset->ActiveSelf());

  Look()[12] = 4;  // podium decor does not count
  Look()[15] = 2;
  message->CheckReset();
  EXPECT_FALSE(reset->ActiveSelf());

  Look()[7] = 5;
  message->CheckReset();
  EXPECT_TRUE(reset->ActiveSelf());

  // Slot 7 is emptied and slot 11 filled, so the button now stays up because of slot 11 alone.
  Look()[7] = 0;
  Look()[11] = 1;
  message->CheckReset();
  EXPECT_TRUE(reset->ActiveSelf());

  // Slots 12 and 15 still hold 4 and 2, but no counted slot is filled; ShowMessage() has to repeat
  // the check by itself to hide the button.
  Look()[11] = 0;
  message->ShowMessage();
  EXPECT_FALSE(reset->ActiveSelf());
}

}  // namespace
}  // namespace shell
