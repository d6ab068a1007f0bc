/*
 * Checks the podium's four decor layers (walls, floor, lights, confetti) and the buttons that step
 * them. The live decor sits in row 0 of the current character's IDP grid, at columns 12 to 15, and
 * the tests compare it with the sprite and the enabled flag of each layer. Values that creation
 * should show are written before Go(), which brings the podium to life. Photo rows come in
 * afterwards through LoadPodiumS, which redraws the same layers from another row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AlbumFixture.h"
#include "album/LoadPodium.h"
#include "wardrobe/CharacterInit.h"

namespace album {
namespace {

using wardrobe::CharacterInit;

class LoadPodiumTest : public testing::AlbumFixture {
 protected:
  // A stage podium with all four buttons.
  void BuildStage() {
    podium = Podium(nullptr, "Podium", false);
    // The buttons are attached before Go() is called, because the podium sets their on or off
    // sprites as soon as it is created.
    podium->BPereti = ButtonObject(nullptr, "Walls");
    podium->BPodea = ButtonObject(nullptr, "Floor");
    podium->BLumini = ButtonObject(nullptr, "Lights");
    podium->BConfetti = ButtonObject(nullptr, "Confetti");
  }
  platform::Image* DecorLayer(int decor) const { return ChildImage(podium->Object(), static_cast<std::size_t>(decor)); }
  // Returns a reference, so tests both set the starting decor and read the result through it.
  // Decor 3, the confetti, is column 12 + 3 = 15. The row belongs to the character that CC selects
  // at the moment of the call.
  std::int32_t& Live(int decor) { return CharacterInit::Current().IDP[0][static_cast<std::size_t>(12 + decor)]; }

  LoadPodium* podium = nullptr;
};

// The step is a pointer to a member function and the button a pointer to a data member, so one
// loop can drive all four decors. The decor number serves as both the child image index and the
// offset from column 12.
struct DecorCase {
  const char* name;
  void (LoadPodium::*step)();
  int decor;
  platform::Button* LoadPodium::*button;
  const char* prefix;
  const char* onSprite;
  const char* offSprite;
};
const DecorCase kDecorCases[] = {
    {"walls", &LoadPodium::ChangePereti, 0, &LoadPodium::BPereti, "Sprites/decorat/pereti/pereti", "Sprites/butoane&co/btnPeretiOn",
     "Sprites/butoane&co/btnPeretiOff"},
    {"floor", &LoadPodium::ChangePodea, 1, &LoadPodium::BPodea, "Sprites/decorat/podele/podea", "Sprites/butoane&co/btnPodeleOn",
     "Sprites/butoane&co/btnPodeleOff"},
    {"lights", &LoadPodium::ChangeLumini, 2, &LoadPodium::BLumini, "Sprites/decorat/lumini/lumini", "Sprites/butoane&co/btnLuminiOn",
     "Sprites/butoane&co/btnLuminiOff"},
    {"confetti", &LoadPodium::ChangeConfetti, 3, &LoadPodium::BConfetti, "Sprites/decorat/confetti/confetti",
     "Sprites/butoane&co/btnConfettiOn", "Sprites/butoane&co/btnConfettiOff"},
};

TEST_F(LoadPodiumTest, EachDecorStepsThroughSixValuesAndWraps) {
  CharacterInit::CC = 2;
  BuildStage();
  Go();
  for (const DecorCase& c : kDecorCases) {
    SCOPED_TRACE(c.name);
    const bool confetti = c.decor == LoadPodium::kConfetti;
    // The decor starts at 0, so presses 1 to 5 give 1 to 5 and press 6 gives 6 % 6 = 0, back at
    // the start.
    for (int press = 1; press <= 6; ++press) {
      std::invoke(c.step, podium);
      const int value = press % 6;
      ASSERT_EQ(Live(c.decor), value);
      platform::Image* layer = DecorLayer(c.decor);
      // Value 0 has a picture of its own for walls, floor and lights, but for confetti it means
      // that nothing is drawn, so that layer goes off.
      if (confetti && value == 0) {
        EXPECT_FALSE(layer->Enabled());
      } else {
        EXPECT_TRUE(layer->Enabled());
        EXPECT_EQ(SpriteOf(layer), c.prefix + std::to_string(value));
      }
      EXPECT_EQ(SpriteOf(podium->*c.button), value != 0 ? c.onSprite : c.offSprite);
    }
  }
  // Only the live look of the current girl moved.
  EXPECT_EQ(CharacterInit::Personaje.Caracter[0].IDP[0][12], 0);
  // Row 1 of the girl being edited must stay at 0 too: stepping writes the live row, not a photo
  // row.
  EXPECT_EQ(CharacterInit::Personaje.Caracter[2].IDP[1][12], 0);
}

TEST_F(LoadPodiumTest, CreationShowsTheLiveDecorAndTheButtonStates) {
  Live(LoadPodium::kWalls) = 3;
  Live(LoadPodium::kLights) = 5;
  BuildStage();
  Go();

  EXPECT_EQ(SpriteOf(DecorLayer(0)), "Sprites/decorat/pereti/pereti3");
  EXPECT_EQ(SpriteOf(DecorLayer(1)), "Sprites/decorat/podele/podea0");
  EXPECT_EQ(SpriteOf(DecorLayer(2)), "Sprites/decorat/lumini/lumini5");
  EXPECT_FALSE(DecorLayer(3)->Enabled());
  EXPECT_EQ(SpriteOf(podium->BPereti), "Sprites/butoane&co/btnPeretiOn");
  EXPECT_EQ(SpriteOf(podium->BPodea), "Sprites/butoane&co/btnPodeleOff");
  EXPECT_EQ(SpriteOf(podium->BLumini), "Sprites/butoane&co/btnLuminiOn");
  EXPECT_EQ(SpriteOf(podium->BConfetti), "Sprites/butoane&co/btnConfettiOff");

  // Confetti was 0 with its layer off, so one press has to raise the value and switch the layer
  // back on.
  podium->ChangeConfetti();
  EXPECT_TRUE(DecorLayer(3)->Enabled());
  EXPECT_EQ(SpriteOf(DecorLayer(3)), "Sprites/decorat/confetti/confetti1");
  EXPECT_EQ(SpriteOf(podium->BConfetti), "Sprites/butoane&co/btnConfettiOn");
}

TEST_F(LoadPodiumTest, PhotoRowReplacesTheLiveDecorOnAFrameWithoutButtons) {
  auto& grid = CharacterInit::Personaje.Caracter[1].IDP;
  grid[0] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 4};
  // Each decor value differs from the live row (1, 1, 1, 4 against 2, 3, 4, 0), so a layer that
  // was not redrawn would show up.
  grid[2] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 4, 0};
  CharacterInit::CC = 1;
  podium = Podium(nullptr, "Frame", true);
  Go();
  EXPECT_EQ(SpriteOf(DecorLayer(3)), "Sprites/decorat/confetti/confetti4");

  // The row comes first and the girl second: this is row 2 of Caracter[1]. Its confetti value is
  // 0, so the layer that showed confetti4 has to go off.
  podium->LoadPodiumS(2, 1);

  EXPECT_EQ(SpriteOf(DecorLayer(0)), "Sprites/decorat/pereti/pereti2");
  EXPECT_EQ(SpriteOf(DecorLayer(1)), "Sprites/decorat/podele/podea3");
  EXPECT_EQ(SpriteOf(DecorLayer(2)), "Sprites/decorat/lumini/lumini4");
  EXPECT_FALSE(DecorLayer(3)->Enabled());

  // A row or girl outside the grid changes nothing.
  podium->LoadPodiumS(4, 1);
  podium->LoadPodiumS(1, 5);
  EXPECT_EQ(SpriteOf(DecorLayer(0)), "Sprites/decorat/pereti/pereti2");
}

}  // namespace
}  // namespace album
