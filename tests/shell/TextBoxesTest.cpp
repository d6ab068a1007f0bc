#include <gtest/gtest.h>

#include "platform/engine/Screen.h"
#include "platform/ui/Animator.h"
#include "shell/ShellFixture.h"
#include "shell/TextBoxes.h"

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

// The dress-up screen's way: each hint waits for what it shows, and the hand taps on its target.
class WaitingHintsTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    platform::GameObject* screen = Ui("Screen", nullptr, 1000);
    screen->Rect()->sizeDelta = {1000, 1000};
    boxes = Root("Hints")->AddComponent<TextBoxes>();
    for (int i = 0; i < 3; ++i) {
      panels[i] = Ui("Hint" + std::to_string(i + 1));
      panels[i]->SetActive(i == 0);
    }
    category = MakeButton("Category", screen);
    category->Object()->SetLocalPosition({-300, 400, 0});
    item = MakeButton("Item", screen);
    item->Object()->SetLocalPosition({400, 0, 0});
    next = MakeButton("Next", screen);
    next->Object()->SetLocalPosition({400, -400, 0});
    next->Object()->SetActive(false);
    hand = Ui("Hand", screen, 200);
    hand->Rect()->sizeDelta = {200, 200};
    boxes->Text1 = panels[0];
    boxes->Text2 = panels[1];
    boxes->Text3 = panels[2];
    boxes->Text3After = next->Object();
    boxes->Until1 = {category->Object()};
    boxes->Until2 = {item->Object()};
    boxes->Hand = hand;
    boxes->Points = {category->Object(), item->Object(), next->Object()};
    Go();
    Frame();
  }
  // Where the fingertip is when the hand is down on its target.
  platform::Vector2 Fingertip() const {
    bool mirrored = false;
    const platform::Rect r = hand->Rect()->WorldRect(&mirrored);
    const float fx = mirrored ? 1 - TextBoxes::kFingerX : TextBoxes::kFingerX;
    return {r.x + r.w * fx, r.y + r.h * (1 - TextBoxes::kFingerY)};
  }
  platform::Vector2 Centre(platform::Button* b) const {
    const platform::Rect r = b->Object()->Rect()->WorldRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // Runs to the moment of a beat where the hand presses down.
  void ToPress() {
    for (int k = 0; k < 40 && hand->LocalScale().x > 0.9001f; ++k) Frame();
  }
  void ExpectHandOn(platform::Button* b, const char* what) {
    ToPress();
    ASSERT_TRUE(hand->ActiveSelf()) << what;
    EXPECT_NEAR(Fingertip().x, Centre(b).x, 3) << what;
    EXPECT_NEAR(Fingertip().y, Centre(b).y, 3) << what;
  }

  TextBoxes* boxes = nullptr;
  platform::GameObject* panels[3] = {};
  platform::Button *category = nullptr, *item = nullptr, *next = nullptr;
  platform::GameObject* hand = nullptr;
};

TEST_F(WaitingHintsTest, EachHintWaitsForWhatItShowsWithTheHandTappingOnIt) {
  RunSeconds(30);  // no timer moves a hint on: she has not tapped yet
  EXPECT_EQ(boxes->Current(), 1);
  EXPECT_TRUE(panels[0]->ActiveSelf());
  ExpectHandOn(category, "the category bar");

  Tap(item->Object());  // an item press is not what the first hint asks for... but it is more
  RunSeconds(1);
  EXPECT_FALSE(panels[0]->ActiveSelf());
  EXPECT_FALSE(panels[1]->ActiveSelf()) << "she already tried an item on: the second hint is past";
  EXPECT_EQ(boxes->Current(), 0);
  EXPECT_FALSE(hand->ActiveSelf()) << "nothing to point at while the next button is not up";

  next->Object()->SetActive(true);
  Frame();
  EXPECT_TRUE(panels[2]->ActiveSelf());
  ExpectHandOn(next, "the next button");
}

TEST_F(WaitingHintsTest, TheSecondHintComesAfterTheCategoryAndWaitsForAnItem) {
  Tap(category->Object());
  RunSeconds(1);
  EXPECT_TRUE(panels[1]->ActiveSelf());
  EXPECT_EQ(boxes->Current(), 2);
  RunSeconds(30);
  EXPECT_TRUE(panels[1]->ActiveSelf());
  ExpectHandOn(item, "an item");
  Tap(item->Object());
  RunSeconds(1);
  EXPECT_FALSE(panels[1]->ActiveSelf());
}

// In a right-to-left layout the targets stand mirrored and the hand is drawn mirrored: its fingertip,
// now on the picture's other side, still comes down on each of them.
TEST_F(WaitingHintsTest, InAMirroredLayoutTheMirroredHandTapsOnTheMirroredTargets) {
  platform::Screen::SetRightToLeftSource([] { return true; });
  for (platform::Button* b : {category, item, next}) b->Object()->Rect()->mirror = platform::Mirror::Place;
  hand->Rect()->mirror = platform::Mirror::Flip;
  ASSERT_GT(Centre(category).x, 0) << "the category stands on the right half now";
  ExpectHandOn(category, "the category bar");
  Tap(category->Object());
  RunSeconds(1);
  ExpectHandOn(item, "an item");
  next->Object()->SetActive(true);
  Frame();
  ExpectHandOn(next, "the next button");
  EXPECT_TRUE(hand->Rect()->Flipped());
}

TEST_F(WaitingHintsTest, TheNextButtonComingUpBringsTheLastHintAtOnce) {
  next->Object()->SetActive(true);  // dressed before: the button is up on arrival
  Frame();
  EXPECT_FALSE(panels[0]->ActiveSelf());
  EXPECT_TRUE(panels[2]->ActiveSelf());
  EXPECT_EQ(boxes->Current(), 3);
}

}  // namespace
}  // namespace shell
