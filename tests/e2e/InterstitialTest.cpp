// Interstitials on the ad-marked scene changes: one plays once five button presses have been counted
// since the last, the next screen loads only when the player has closed it, and a change that finds
// no ad to play goes on without one.
#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;

const std::string kShowing = "Showing interstitial ad";

TEST(InterstitialTest, PlaysAfterFiveCountedPressesAndTheSceneLoadsOnlyOnceItCloses) {
  Game game("interstitial-cadence");
  // The first press (Play, with the count at five) leads into the game: that change carries no ad.
  const std::string intoTheGame = Go(paths::kPlay) + "DUMP\n" + Go(paths::kNext);
  const std::string dressed = Tap(paths::Category(2)) + Tap(paths::Item(3)) + Taps(paths::Category(1), 2);
  const Session s =
      game.Play(AnswerAgeGate() + intoTheGame + dressed + Tap(paths::kNext) + Wait(1.1) + "DUMP\n" + Wait(3) + "DUMP\nads close\n" +
                Wait(1) + "DUMP\n" +
                // Two counted presses only: the next ad-marked change goes on without an ad.
                Go(paths::kBack) + Tap(paths::kNext) + Wait(1.5) + "DUMP\n" +
                // Five again.
                Tap(paths::kDecor[0]) + ThreePhotos() + Tap(paths::kNext) + Wait(1.1) + "DUMP\nads close\n" + Wait(1) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 7u);

  const Dump& selecting = s.dumps[0];
  EXPECT_EQ(selecting.Scene(), "CharacterSelect");
  EXPECT_EQ(selecting.Clicks(), 5);
  EXPECT_EQ(selecting.LogCount(kShowing), 0) << "no interstitial on the way into the game";

  const Dump& showing = s.dumps[1];
  EXPECT_EQ(showing.Scene(), "DressUp");
  EXPECT_EQ(showing.AdShowing(), "interstitial");
  EXPECT_EQ(showing.Clicks(), 0) << "the count starts again with the ad";
  EXPECT_EQ(showing.Static("Tranzition.AdIsPlayng"), true);
  const Dump& stillShowing = s.dumps[2];
  EXPECT_EQ(stillShowing.Scene(), "DressUp") << "the next screen waits for the ad";
  EXPECT_EQ(stillShowing.AdShowing(), "interstitial");

  const Dump& closed = s.dumps[3];
  EXPECT_EQ(closed.Scene(), "PhotoShoot");
  EXPECT_EQ(closed.AdShowing(), "");
  EXPECT_EQ(closed.Static("Tranzition.AdIsPlayng"), false);
  EXPECT_EQ(closed.Requests("interstitial").size(), showing.Requests("interstitial").size() + 1) << "the next one is requested";

  const Dump& tooFew = s.dumps[4];
  EXPECT_EQ(tooFew.Scene(), "PhotoShoot");
  EXPECT_EQ(tooFew.LogCount(kShowing), 1);
  EXPECT_EQ(tooFew.Clicks(), 2);

  EXPECT_EQ(s.dumps[5].Scene(), "PhotoShoot");
  EXPECT_EQ(s.dumps[5].AdShowing(), "interstitial");
  EXPECT_EQ(s.dumps[6].Scene(), "Magazine");
}

// While the ad is up it takes the back key and every tap, as on a phone: the game under it sees
// none of them, a tap beside the close button leaves the ad up and one on it closes the ad.
TEST(InterstitialTest, TakesTheBackKeyAndTheTapsWhileItIsUp) {
  Game game("interstitial-input");
  // Where the test ad's card and its close button (top right) are drawn, in the driver's coordinates.
  constexpr const char* kOnTheCard = "tapat 540 1000\n";
  constexpr const char* kOnTheCloseButton = "tapat 890 520\n";
  const Session s = game.Play(AnswerAgeGate() + MenuToDressUp() + ShowDressUpNext() + Tap(paths::kNext) + Wait(1.1) + "DUMP\nkey Escape\n" +
                              Moment() + "DUMP\n" + kOnTheCard + "DUMP\n" + kOnTheCloseButton + Wait(1) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 4u);
  ASSERT_EQ(s.dumps[0].AdShowing(), "interstitial");
  EXPECT_TRUE(s.Printed("key ignored: Escape (covered by interstitial ad)")) << s.out;
  const int clicks = s.dumps[0].Clicks();
  for (const Dump* up : {&s.dumps[1], &s.dumps[2]}) {
    EXPECT_EQ(up->AdShowing(), "interstitial");
    EXPECT_EQ(up->Scene(), "DressUp");
    EXPECT_FALSE(up->Active(paths::kExitDialog)) << "the back key reached the game under the ad";
    EXPECT_EQ(up->Clicks(), clicks) << "a tap reached the game under the ad";
  }
  EXPECT_EQ(s.dumps[3].AdShowing(), "");
  EXPECT_EQ(s.dumps[3].Scene(), "PhotoShoot") << "the close button closes the ad";
}

// The close button is there from the ad's first frame: the first frame with the ad up is found, frame
// by frame, then the same session is played again with a tap on the close button right then.
TEST(InterstitialTest, ClosesWithItsCloseButtonInItsFirstFrame) {
  const std::string toTheAd = AnswerAgeGate() + MenuToDressUp() + ShowDressUpNext() + Tap(paths::kNext) + Wait(0.8);
  std::string frameByFrame;
  for (int frame = 0; frame < 90; ++frame) frameByFrame += Moment() + "DUMP\n";
  Game game("interstitial-first-frame");
  const Session look = game.Play(toTheAd + frameByFrame);
  ASSERT_EQ(look.status, 0) << look.Describe();
  std::size_t first = 0;
  while (first < look.dumps.size() && look.dumps[first].AdShowing().empty()) ++first;
  ASSERT_LT(first, look.dumps.size()) << "no interstitial came up";
  ASSERT_EQ(look.dumps[first].AdShowing(), "interstitial");

  // The same session again (the same seed, so the same frames), with a tap on the close button in
  // the frame right after the one that brought the ad up.
  std::string toTheFirstFrame;
  for (std::size_t frame = 0; frame <= first; ++frame) toTheFirstFrame += Moment();
  Game again("interstitial-first-frame-again");
  const Session s = again.Play(toTheAd + toTheFirstFrame + "DUMP\ntapat 890 520\nDUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  EXPECT_EQ(s.dumps[0].AdShowing(), "interstitial");
  EXPECT_EQ(s.dumps[1].AdShowing(), "") << "the close button closes the ad from its first frame";
  EXPECT_EQ(s.dumps[1].Json()["frame"].get<int>() - s.dumps[0].Json()["frame"].get<int>(), 1);
}

struct NoAd {
  const char* name;
  std::string network;  // what the ad network does, set before the change
  std::string logged;   // the line the interstitial writes
  int clicksAfter;      // the count: kept when no ad was shown, 0 when one was asked to show
};

void PrintTo(const NoAd& row, std::ostream* os) { *os << row.name; }

class InterstitialMissingTest : public testing::TestWithParam<NoAd> {};

TEST_P(InterstitialMissingTest, TheSceneLoadsAfterTheWaitWithoutAnAd) {
  const NoAd& row = GetParam();
  Game game(std::string("interstitial-") + row.name);
  const Session s =
      game.Play(row.network + AnswerAgeGate() + MenuToDressUp() + ShowDressUpNext() + Tap(paths::kNext) + Wait(1.5) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  const Dump& d = s.dumps.at(0);
  EXPECT_EQ(d.Scene(), "PhotoShoot");
  EXPECT_EQ(d.AdShowing(), "");
  EXPECT_EQ(d.LogCount(row.logged), 1);
  EXPECT_EQ(d.Clicks(), row.clicksAfter);
  EXPECT_EQ(d.Static("Tranzition.AdIsPlayng"), false);
}

INSTANTIATE_TEST_SUITE_P(Network, InterstitialMissingTest,
                         testing::Values(NoAd{"NoFill", "ads fill off\n", "No interstitial ad to show", 10},
                                         NoAd{"ShowFails", "ads fail-show on\n", kShowing, 0}),
                         [](const testing::TestParamInfo<NoAd>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
