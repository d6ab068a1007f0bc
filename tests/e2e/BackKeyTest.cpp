// The device's back key (and Home and Menu) on every kind of screen: the exit dialog over the
// banner on a plain screen, and one overlay closed per press where one is up. The age gate, which
// ignores the key, is covered with the first start.
#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;

// One row per screen under test. The name serves three times: it labels the game's data, must
// equal the scene the first dump reports, and ends the test's name.
struct Screen {
  const char* name;  // the scene
  // Script text run straight after the age gate is answered; empty for the menu, where the player
  // already stands.
  std::string road;  // from the menu
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Screen.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Screen& row, std::ostream* os) { *os << row.name; }

class BackKeyTest : public testing::TestWithParam<Screen> {};

TEST_P(BackKeyTest, OpensTheExitDialogOverTheBannerAndNoClosesIt) {
  const Screen& screen = GetParam();
  Game game(std::string("back-key-") + screen.name);
  // Four dumps: the screen as reached, after one Escape, after a second Escape, and after the
  // no-button.
  const Session s =
      game.Play(AnswerAgeGate() + screen.road + AdsReady() + "DUMP\nkey Escape\nDUMP\nkey Escape\nDUMP\n" + Tap(paths::kExitNo) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 4u);

  const Dump& before = s.dumps[0];
  // Stops here if the road ended on another screen, since the checks below would then pass or fail
  // for the wrong scene.
  ASSERT_EQ(before.Scene(), screen.name);
  EXPECT_FALSE(before.Active(paths::kExitDialog));
  EXPECT_TRUE(before.BannerVisible());
  for (const Dump* open : {&s.dumps[1], &s.dumps[2]}) {  // a second press keeps it open
    EXPECT_TRUE(open->Active(paths::kExitDialog));
    EXPECT_FALSE(open->BannerVisible());
  }
  EXPECT_FALSE(s.dumps[3].Active(paths::kExitDialog));
  EXPECT_TRUE(s.dumps[3].BannerVisible()) << "the no-button lets the banner come back";
  // Neither the two presses nor the no-button may end the game.
  EXPECT_FALSE(s.last.Json()["quit"].get<bool>());
}

// The last argument turns each row's name into the test's suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest,
                         testing::Values(Screen{"Menu", ""}, Screen{"CharacterSelect", Go(paths::kPlay)},
                                         Screen{"DressUp", MenuToDressUp()},
                                         Screen{"PhotoShoot", MenuToDressUp() + ShowDressUpNext() + GoPastAd(paths::kNext)},
                                         Screen{"Magazine", MenuToMagazine()}),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

TEST(BackKeyOverlaysTest, HomeAndMenuActAsTheBackKey) {
  Game game("back-key-keys");
  // The no-button between the two keys matters: it closes the dialog Home opened, so the third
  // dump can only show one that Menu opened.
  const Session s = game.Play(AnswerAgeGate() + "key Home\n" + Moment() + "DUMP\n" + Tap(paths::kExitNo) + "DUMP\nkey Menu\nDUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  EXPECT_TRUE(s.dumps[0].Active(paths::kExitDialog));
  EXPECT_FALSE(s.dumps[1].Active(paths::kExitDialog));
  EXPECT_TRUE(s.dumps[2].Active(paths::kExitDialog));
}

TEST(BackKeyOverlaysTest, EachPressClosesOneOverlayBeforeTheExitDialogOpens) {
  Game game("back-key-overlays");
  // Six dumps for four Escapes: the second press, which closes the reopened settings, has none of
  // its own. The rate prompt then starts from a menu with no overlay.
  const Session s = game.Play(AnswerAgeGate() +
                              // Settings, on its privacy-policy page.
                              Tap(paths::kSettingsButton) + Tap(paths::kPolicyButton) + "DUMP\nkey Escape\nDUMP\n" + Cooldown() +
                              Tap(paths::kSettingsButton) + "DUMP\nkey Escape\n" + Cooldown() +
                              // The rate prompt.
                              Tap(paths::kRateButton) + "DUMP\nkey Escape\nDUMP\nkey Escape\nDUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 6u);

  const Dump& settings = s.dumps[0];
  EXPECT_TRUE(settings.Active(paths::kSettingsPolicy));
  EXPECT_EQ(settings.Static("SettingsMenu.IsOpen"), true);
  EXPECT_FALSE(settings.BannerVisible());
  // One press from the policy page closes the settings altogether instead of stepping back to
  // their main page.
  const Dump& closed = s.dumps[1];
  EXPECT_FALSE(closed.Active(paths::kSettings));
  EXPECT_EQ(closed.Static("SettingsMenu.IsOpen"), false);
  EXPECT_FALSE(closed.Active(paths::kExitDialog)) << "the press only closed the settings";
  EXPECT_TRUE(closed.BannerVisible());
  const Dump& reopened = s.dumps[2];
  EXPECT_TRUE(reopened.Active(paths::kSettingsMain)) << "the settings reopen on their main page";
  EXPECT_FALSE(reopened.Active(paths::kSettingsPolicy));

  EXPECT_TRUE(s.dumps[3].Active(paths::kRate));
  EXPECT_FALSE(s.dumps[4].Active(paths::kRate));
  EXPECT_FALSE(s.dumps[4].Active(paths::kExitDialog)) << "the press only hid the rate prompt";
  // With the prompt gone, the next press finds no overlay left and reaches the exit dialog.
  EXPECT_TRUE(s.dumps[5].Active(paths::kExitDialog));
  EXPECT_FALSE(s.dumps[5].BannerVisible());
}

TEST(BackKeyOverlaysTest, TheExitDialogsYesEndsTheGame) {
  Game game("back-key-yes");
  // The script asks for no dump, so the quit flag is read from the session's last state, after
  // five more frames.
  const Session s = game.Play(AnswerAgeGate() + "key Escape\n" + Moment() + Tap(paths::kExitYes) + "frames 5\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  EXPECT_TRUE(s.last.Json()["quit"].get<bool>());
}

}  // namespace
}  // namespace e2e
