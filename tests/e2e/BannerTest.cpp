// The banner across every scene change of the game: hidden from the press that starts a change until
// the new screen has loaded (whatever asks for it meanwhile, and while an interstitial plays), and
// shown again once the new screen is up.
#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;

struct Change {
  std::string ready;  // what the player does first, so that the button shows
  std::string button;
  std::string to;     // the scene it leads to
  bool interstitial;  // an ad-marked change with five counted presses since the last interstitial
};

TEST(BannerTest, HiddenDuringEverySceneChangeAndShownAfterIt) {
  const std::vector<Change> road = {
      {"", paths::kPlay, "CharacterSelect", false},
      {"", paths::kBack, "Menu", false},
      {"", paths::kPlay, "CharacterSelect", false},
      {"", paths::kNext, "DressUp", false},
      {"", paths::kBack, "CharacterSelect", false},
      {"", paths::kNext, "DressUp", false},
      {ShowDressUpNext(), paths::kNext, "PhotoShoot", true},
      {"", paths::kBack, "DressUp", false},
      {ShowDressUpNext(), paths::kNext, "PhotoShoot", true},
      {ThreePhotos() + Tap(paths::kDecor[0]), paths::kNext, "Magazine", true},
      {"", paths::kBack, "PhotoShoot", false},
      {ThreePhotos(), paths::kNext, "Magazine", true},
      {Tap(paths::Thumb(1)) + Taps(paths::kOverlay[0], 3) + Tap(paths::kSave), paths::kDone, "Menu", true},
  };
  // Per change: a dump as it starts, one during the wait after the app asked for the banner (focus
  // regained), one while an interstitial plays, and one on the new screen.
  std::string script = AnswerAgeGate() + "DUMP\n";
  for (const Change& c : road) {
    script += c.ready + Tap(c.button) + "DUMP\n" + Wait(0.3) + "focus gained\nDUMP\n";
    if (c.interstitial) script += Wait(0.8) + "DUMP\nads close\n";
    script += Wait(2.0) + "DUMP\n";
  }
  Game game("banner");
  const Session s = game.Play(script);
  ASSERT_EQ(s.status, 0) << s.Describe();

  std::size_t next = 0;
  auto take = [&]() -> const Dump& { return s.dumps.at(next++); };
  std::string at = "Menu";
  EXPECT_TRUE(take().BannerVisible()) << "the banner shows on the menu";
  for (std::size_t k = 0; k < road.size(); ++k) {
    const Change& c = road[k];
    SCOPED_TRACE("change " + std::to_string(k + 1) + ": " + at + " to " + c.to);
    std::vector<const Dump*> during = {&take(), &take()};
    if (c.interstitial) {
      during.push_back(&take());
      EXPECT_EQ(during.back()->AdShowing(), "interstitial");
    }
    for (const Dump* d : during) {
      EXPECT_EQ(d->Scene(), at);
      EXPECT_FALSE(d->BannerVisible());
      EXPECT_TRUE(d->BannerBlocked());
    }
    const Dump& after = take();
    ASSERT_EQ(after.Scene(), c.to);
    EXPECT_TRUE(after.BannerVisible());
    EXPECT_FALSE(after.BannerBlocked());
    EXPECT_EQ(after.LogCount("Finished Loading"), static_cast<int>(k + 1));
    at = c.to;
  }
}

// The rate prompt keeps the banner away as every overlay does: while it is up (also when the app
// regains focus, or the grown-ups' gate over its yes-button closes), and it comes back once the prompt
// goes, whether by its no-button or the back key.
TEST(BannerTest, AwayUnderTheRatePromptAndBackWhenItCloses) {
  const std::string open = Cooldown() + Tap(paths::kRateButton) + Moment();
  Game game("banner-rate");
  const Session s = game.Play(AnswerAgeGate() + "DUMP\n" + open + "DUMP\nfocus lost\nfocus gained\n" + Moment() + "DUMP\n" +
                              Tap(paths::kRateYes) + "DUMP\n" + Tap(paths::kGateClose) + "DUMP\n" + Tap(paths::kRateNo) + "DUMP\n" + open +
                              "DUMP\nkey Escape\n" + Moment() + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_EQ(s.dumps.size(), 8u);
  struct Look {
    const char* what;
    bool rate, gate, banner;
  };
  const Look looks[] = {{"on the menu", false, false, true},     {"prompt up", true, false, false},
                        {"focus back", true, false, false},      {"gate over the prompt", true, true, false},
                        {"gate closed", true, false, false},     {"closed by no", false, false, true},
                        {"prompt up again", true, false, false}, {"closed by the back key", false, false, true}};
  for (std::size_t k = 0; k < std::size(looks); ++k) {
    SCOPED_TRACE(looks[k].what);
    const Dump& d = s.dumps[k];
    EXPECT_EQ(d.Active(paths::kRate), looks[k].rate);
    EXPECT_EQ(d.Active(paths::kGate), looks[k].gate);
    EXPECT_EQ(d.BannerVisible(), looks[k].banner);
  }
  EXPECT_EQ(s.out, "") << "a tap did not take";
}

}  // namespace
}  // namespace e2e
