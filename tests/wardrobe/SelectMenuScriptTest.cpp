/*
 * Checks how a category bar reacts to taps through a small scene built in code, with no saved
 * scene behind most tests. A test builds the bar, starts the engine with Go, runs one Frame so the
 * menu's arrival logic has happened, then calls ChangeSelected and reads back sprites, frames and
 * positions. The selected category and the tap count are static members of SelectMenuScript, so
 * they outlive a single menu. The worn items come from row 0 of the look grid, which has to be
 * filled before that first Frame if the arrival logic is to see it.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneLoader.h"
#include "wardrobe/ElementeMenu.h"
#include "wardrobe/SelectMenuScript.h"
#include "wardrobe/WardrobeFixture.h"

namespace wardrobe {
namespace {

using namespace test_support;

// A category bar of eleven buttons, an item strip inside a scrolling row, and a hidden next button.
class SelectMenuScriptTest : public WardrobeFixture {
 protected:
  // Row and strip get different non-zero x and y values on purpose: a later reset of y to 0 then
  // shows on both, and an x that was wrongly reset would show too. With withStrip false the strip
  // still exists, only the menu's reference to it is null.
  SelectMenuScript* Build(bool withStrip = true, int items = 6) {
    bar = Root("Categories");
    for (int k = 1; k <= 11; ++k) bar->CreateChild("category" + std::to_string(k))->AddComponent<platform::Image>();
    row = Root("Row");
    row->SetLocalPosition({40, -300, 0});
    strip = row->CreateChild("Strip");
    strip->SetLocalPosition({-25, 120, 0});
    for (int k = 1; k <= items; ++k) {
      platform::GameObject* button = strip->CreateChild("item" + std::to_string(k));
      button->AddComponent<platform::Image>()->SetEnabled(false);
      button->CreateChild("picture")->AddComponent<platform::Image>();
    }
    next = Root("Next", false);
    auto* menu = bar->AddComponent<SelectMenuScript>();
    for (int k = 1; k <= 11; ++k) menu->NumeButoane.push_back("Buttons/category" + std::to_string(k));
    menu->TerminatieOn = "-on";
    menu->TerminatieOff = "-off";
    menu->Chenar = withStrip ? strip : nullptr;
    menu->ButtonNext = next;
    return menu;
  }

  std::string ButtonPicture(int category) const {
    return SpriteOf(bar->Child(static_cast<std::size_t>(category - 1))->GetComponent<platform::Image>());
  }
  // The frame is the Image on the item button itself, while the item's picture is the Image on its
  // first child. Item numbers start at 1, child indices at 0.
  bool FrameOn(int item) const { return strip->Child(static_cast<std::size_t>(item - 1))->GetComponent<platform::Image>()->Enabled(); }
  std::string ItemPicture(int item) const {
    return SpriteOf(strip->Child(static_cast<std::size_t>(item - 1))->Child(0)->GetComponent<platform::Image>());
  }
  // Counting all the frames, not just testing the expected one, catches an old highlight that was
  // left on.
  int FramesOn() const {
    int on = 0;
    for (std::size_t k = 1; k <= strip->ChildCount(); ++k) on += FrameOn(static_cast<int>(k)) ? 1 : 0;
    return on;
  }

  // All four stay null until Build runs, so the reading helpers above need Build first.
  platform::GameObject* bar = nullptr;
  platform::GameObject* row = nullptr;
  platform::GameObject* strip = nullptr;
  platform::GameObject* next = nullptr;
};

TEST_F(SelectMenuScriptTest, FreshGirlGetsTheNextButtonAtTheThirdCategoryTap) {
  // Leftovers of an earlier menu: the first Frame must replace 7 and 9 with category 1 and a count
  // of 0.
  SelectMenuScript::CurrentMenu = 7;
  SelectMenuScript::Nr = 9;
  SelectMenuScript* menu = Build();
  Go();
  Frame();
  EXPECT_EQ(SelectMenuScript::CurrentMenu, 1);
  EXPECT_EQ(SelectMenuScript::Nr, 0);
  EXPECT_FALSE(next->ActiveSelf());

  menu->ChangeSelected(2);
  menu->ReloadHeighlights();  // item taps do not count
  menu->ChangeSelected(5);
  EXPECT_FALSE(next->ActiveSelf());
  menu->ChangeSelected(1);
  // Taps on 2, 5 and 1 make three. Going back to category 1 counts like any other tap.
  EXPECT_TRUE(next->ActiveSelf());
  EXPECT_EQ(SelectMenuScript::Nr, 3);
}

TEST_F(SelectMenuScriptTest, ArrivingWithAnythingChosenShowsTheNextButtonAtOnce) {
  // A garment, a hairstyle, the crown and podium decor all count.
  Go();
  for (int column : {1, 3, 11, 12, 15}) {
    SCOPED_TRACE(column);
    // Clearing the row each round leaves a single column set, so that column alone must bring the
    // count to 4.
    Look() = {};
    Look()[static_cast<std::size_t>(column)] = 1;
    SelectMenuScript::Nr = 0;
    platform::GameObject* button = Root("Next" + std::to_string(column), false);
    auto* menu = Root("Bar" + std::to_string(column))->AddComponent<SelectMenuScript>();
    menu->ButtonNext = button;
    Frame();
    EXPECT_EQ(SelectMenuScript::Nr, 4);
    EXPECT_TRUE(button->ActiveSelf());
  }
}

TEST_F(SelectMenuScriptTest, AnEmptyLookWithAPhotoTakenStillHidesTheNextButton) {
  Look(0, 1) = {1, 2, 3};  // a photo row, not the live look
  Build();
  Go();
  Frame();
  EXPECT_FALSE(next->ActiveSelf());
}

TEST_F(SelectMenuScriptTest, CategoryChangeSwapsButtonPicturesAndRefillsTheStripFromItsStart) {
  // Set before the first Frame, so this girl arrives with something chosen and her count starts at
  // 4 instead of 0.
  Look()[8] = 4;
  SelectMenuScript* menu = Build();
  Go();
  Frame();
  menu->ChangeSelected(8);
  EXPECT_EQ(ButtonPicture(1), "Buttons/category1-off");
  EXPECT_EQ(ButtonPicture(8), "Buttons/category8-on");
  EXPECT_EQ(SelectMenuScript::CurrentMenu, 8);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(ItemPicture(k), kItems + "B-pantofi" + std::to_string(k));
  EXPECT_TRUE(FrameOn(4));
  EXPECT_EQ(FramesOn(), 1);
  // Only y goes back to 0, on the row and on the strip; 40 and -25 are the x values Build gave
  // them.
  EXPECT_EQ(row->LocalPosition(), (platform::Vector3{40, 0, 0}));
  EXPECT_EQ(strip->LocalPosition(), (platform::Vector3{-25, 0, 0}));

  // The selected category again: it stays on, counts, and refills.
  for (int k = 1; k <= 6; ++k) strip->Child(static_cast<std::size_t>(k - 1))->Child(0)->GetComponent<platform::Image>()->sprite = nullptr;
  // The pictures were just emptied by hand, so finding item 6 filled again proves a real refill
  // and not a leftover from the first tap.
  menu->ChangeSelected(8);
  EXPECT_EQ(ButtonPicture(8), "Buttons/category8-on");
  EXPECT_EQ(SelectMenuScript::Nr, 6);  // 4 on arrival, plus two taps
  EXPECT_EQ(ItemPicture(6), kItems + "B-pantofi6");

  // Nothing worn in the new category: no frame at all.
  menu->ChangeSelected(10);
  EXPECT_EQ(ButtonPicture(8), "Buttons/category8-off");
  EXPECT_EQ(ItemPicture(2), kItems + "B-colier2");
  EXPECT_EQ(FramesOn(), 0);
}

TEST_F(SelectMenuScriptTest, OtherFunctionsLeaveTheStripAsItWas) {
  SelectMenuScript* menu = Build();
  // The other tests leave IdFunction at its default, with which a tap refills the strip. With 2
  // the buttons still swap, but the item pictures stay empty and the strip keeps its y of 120.
  menu->IdFunction = 2;
  Go();
  Frame();
  menu->ChangeSelected(3);
  EXPECT_EQ(SelectMenuScript::CurrentMenu, 3);
  EXPECT_EQ(ButtonPicture(3), "Buttons/category3-on");
  EXPECT_EQ(ItemPicture(1), "");
  EXPECT_EQ(strip->LocalPosition().y, 120);
}

TEST_F(SelectMenuScriptTest, ABarWithoutStripIsReportedAndDoesNotCrash) {
  SelectMenuScript* menu = Build(false);
  EXPECT_NE(menu->ContentProblem().find("Chenar"), std::string::npos);
  Go();
  Frame();
  // Neither a tap nor a highlight reload may depend on the strip: the category and the button
  // pictures must still change.
  menu->ChangeSelected(4);
  menu->ReloadHeighlights();
  EXPECT_EQ(SelectMenuScript::CurrentMenu, 4);
  EXPECT_EQ(ButtonPicture(4), "Buttons/category4-on");

  menu->Chenar = strip;
  EXPECT_EQ(menu->ContentProblem(), "");
}

TEST_F(SelectMenuScriptTest, TheContentCheckRejectsASceneWhoseBarHasNoStrip) {
  const auto scene = [](bool withStrip) {
    // The JSON library turns a brace list made only of pairs that start with a string into an
    // object, and other lists into arrays, so the nesting of the braces decides what the loader
    // gets.
    nlohmann::json menu = {{"type", "SelectMenuScript"}, {"NumeButoane", {"Buttons/category1"}}};
    if (withStrip) menu["Chenar"] = "Strip";
    return nlohmann::json{{"name", "DressUp"}, {"objects", {{{"name", "Strip"}}, {{"name", "Bar"}, {"components", {menu}}}}}};
  };
  try {
    platform::SceneLoader::LoadJson(scene(false), "DressUp.json", 0, {});
    ADD_FAILURE() << "a bar without its strip was accepted";
  } catch (const platform::SceneError& e) {
    // The message has to name both the object and the field, so that whoever edits the scene can
    // find the spot.
    EXPECT_NE(std::string(e.what()).find("Bar"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Chenar"), std::string::npos) << e.what();
  }
  EXPECT_NE(platform::SceneLoader::LoadJson(scene(true), "DressUp.json", 0, {}), nullptr);
}

TEST_F(SelectMenuScriptTest, AnUnknownCategoryChangesNothing) {
  SelectMenuScript* menu = Build();
  Go();
  Frame();
  // Valid categories run from 1 to 11. These lie just below, just above and well below that range,
  // and none may count as a tap.
  for (int id : {0, 12, -3}) menu->ChangeSelected(id);
  EXPECT_EQ(SelectMenuScript::CurrentMenu, 1);
  EXPECT_EQ(SelectMenuScript::Nr, 0);
  EXPECT_EQ(ButtonPicture(1), "");
}

TEST_F(SelectMenuScriptTest, HighlightFollowsTheWornItemOfTheSelectedCategory) {
  Build();
  Go();
  Frame();
  // The order matters: going from 2 to 6 must switch frame 2 off, 7 must clear frame 6 without
  // lighting another, and 1 must work again afterwards.
  const std::vector<std::pair<int, int>> worn = {{0, 0}, {2, 2}, {6, 6}, {7, 0}, {1, 1}};  // value, frame on
  for (auto [value, frame] : worn) {
    Look()[1] = value;
    ElementeMenu::ReloadHeighLights(strip);
    EXPECT_EQ(FramesOn(), frame ? 1 : 0) << value;  // 7 is beyond this strip's six buttons
    if (frame) {
      EXPECT_TRUE(FrameOn(frame)) << value;
    }
  }
  // Both static helpers must accept a null strip and simply return.
  ElementeMenu::UpdateButtons(nullptr);
  ElementeMenu::ReloadHeighLights(nullptr);
}

}  // namespace
}  // namespace wardrobe
