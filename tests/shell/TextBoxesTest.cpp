/*
 * Checks a sequence of three text panels in which one is shown at a time. SetUp shows only the
 * first and runs the frame that starts the sequence, so the tests count frames from there.
 */
#include "shell/TextBoxes.h"

#include <gtest/gtest.h>

#include "platform/ui/Animator.h"
#include "shell/ShellFixture.h"

namespace shell {
namespace {

// At 24 fps, 3 s are 72 frames and 0.8 s end on the 20th frame.
class TextBoxesTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    auto* boxes = Root("Texts")->AddComponent<TextBoxes>();
    for (int i = 0; i < 3; ++i) {
      panels[i] = Ui("Text" + std::to_string(i + 1));
      panels[i]->AddComponent<platform::Animator>();
      panels[i]->SetActive(i == 0);
    }
    boxes->Text1 = panels[0];
    boxes->Text2 = panels[1];
    boxes->Text3 = panels[2];
    Go();
    Frame();  // the sequence starts
  }
  std::string State(int i) const { return panels[i]->GetComponent<platform::Animator>()->CurrentState(); }
  bool Shown(int i) const { return panels[i]->ActiveSelf(); }

  platform::GameObject* panels[3] = {};
};

TEST_F(TextBoxesTest, EachPanelStaysItsTimeClosesAndGivesWayAndTheLastStays) {
  Frames(71);
  // An empty state means that no animation has been played yet; the 72nd frame starts the closing
  // one.
  EXPECT_EQ(State(0), "");
  Frame();
  EXPECT_EQ(State(0), "TextClose");
  EXPECT_TRUE(Shown(0));

  // The panel stays visible while it closes. The swap comes on the 20th frame and hides one panel
  // and shows the next in that same frame.
  Frames(19);
  EXPECT_TRUE(Shown(0));
  EXPECT_FALSE(Shown(1));
  Frame();
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));

  Frames(71);
  EXPECT_EQ(State(1), "");
  Frame();
  EXPECT_EQ(State(1), "TextClose");
  Frames(20);
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Shown(2));

  // Far longer than a panel's 3 s, so a last panel that closed as well would be caught.
  RunSeconds(10);
  EXPECT_TRUE(Shown(2));
  EXPECT_EQ(State(2), "");
}

}  // namespace
}  // namespace shell
