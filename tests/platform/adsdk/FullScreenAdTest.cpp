// Interstitial and rewarded ads on the test network: showing, failing to show, the player closing
// the ad and earning the reward.
#include <optional>
#include <string>
#include <vector>

#include "AdSdkFixture.h"
#include "platform/adsdk/AdInput.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/RewardedAd.h"

namespace platform::adsdk {
namespace {

// Records the events of one full-screen ad, by name, in the order they arrived.
class AdFullScreen : public AdSdkFixture {
 protected:
  // The listeners capture the fixture, which outlives the ads local to a test. Only events after
  // this call are noted, so tests that call it after Load have no "loaded" entry. A failed load is
  // noted by its message, a failed show by its code.
  void Watch(FullScreenAd& ad) {
    ad.OnAdLoaded.AddListener([this] { Note("loaded"); });
    ad.OnAdFailedToLoad.AddListener([this](const AdError& error) { Note("failedToLoad:" + error.GetMessage()); });
    ad.OnAdOpening.AddListener([this] { Note("opening"); });
    ad.OnAdFailedToShow.AddListener([this](const AdError& error) { Note("failedToShow:" + std::to_string(error.GetCode())); });
    ad.OnAdClosed.AddListener([this] { Note("closed"); });
  }
  void WatchReward(RewardedAd& ad) {
    ad.OnUserEarnedReward.AddListener(
        [this](const Reward& reward) { Note("reward:" + reward.type + ":" + std::to_string(static_cast<int>(reward.amount))); });
  }
  // Loads the ad and runs the frames until it has loaded.
  void Load(FullScreenAd& ad) {
    ad.LoadAd(AdRequest::Builder().Build());
    // Twelve frames of 1/24 s cover the default latency. A failed assertion below ends only this
    // helper, not the test that called it.
    Frames(12);
    ASSERT_TRUE(ad.IsLoaded());
  }
  // Events reach the test on the main thread through the executor, as they reach the game.
  void Note(const std::string& event) {
    // The name is copied into the task because the task runs later, in Drain. A test therefore
    // runs a Frame before it compares the list.
    MainLoopExecutor::Post([this, event] { events.push_back(event); });
  }

  std::vector<std::string> events;
};

TEST_F(AdFullScreen, ShownAdIsOnScreenUntilThePlayerClosesIt) {
  InterstitialAd ad("unit");
  Watch(ad);
  Load(ad);
  // Show returns an optional error, so an empty result means the ad went up.
  EXPECT_FALSE(ad.Show());
  EXPECT_EQ(network.Screen().fullScreen, AdFormat::Interstitial);
  EXPECT_FALSE(ad.IsLoaded()) << "a full-screen ad is used up as it shows";
  Frame();
  EXPECT_TRUE(network.CloseShownAd());
  EXPECT_FALSE(network.Screen().fullScreen);
  EXPECT_FALSE(network.CloseShownAd());
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

// The store rules for children's apps: a full-screen ad can be closed at once. Its close button
// takes a tap from the moment the ad is up (no frame has run yet), and a tap anywhere else on the
// card, or beside it, does nothing: the ad stays, nothing is earned, nothing reaches the game.
TEST_F(AdFullScreen, OnlyTheCloseButtonActsOnTheCardAndItDoesFromTheFirstMoment) {
  const Rect card = AdInput::kCard, close = AdInput::kCloseButton;
  const std::vector<Vector2> elsewhere = {
      {card.x + 10, card.y + 10},  // the card's corners
      {card.x + card.w - 10, card.y + 10},
      {card.x + 10, card.y + card.h - 10},
      {card.x + card.w / 2, card.y + card.h * 0.7f},  // its title
      {card.x + card.w / 2, card.y + card.h / 2},     // its middle
      {close.x - 5, close.y + close.h / 2},           // just beside the close button
      {close.x + close.w / 2, close.y - 5},
      {40, 1800},  // the dimmed game around the card
  };
  for (bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
    Restart();
    events.clear();
    InterstitialAd interstitial("unit");
    RewardedAd reward("unit");
    FullScreenAd& ad = rewarded ? static_cast<FullScreenAd&>(reward) : interstitial;
    Watch(ad);
    WatchReward(reward);
    Load(ad);
    events.clear();
    ASSERT_FALSE(ad.Show());
    for (const Vector2& p : elsewhere) {
      EXPECT_TRUE(AdInput::Tap(p)) << "the ad's, not the game's: " << p.x << ", " << p.y;
      EXPECT_TRUE(network.Screen().fullScreen) << p.x << ", " << p.y;
    }
    EXPECT_TRUE(AdInput::Tap({close.x + close.w / 2, close.y + close.h / 2}));
    EXPECT_FALSE(network.Screen().fullScreen) << "closed in the moment it came up";
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "closed"}));
  }
}

TEST_F(AdFullScreen, ShowFailsAtOnceAndTellsTheListeners) {
  struct Case {
    const char* name;
    bool failShow;
    bool load;
    bool otherShowing;
    int code;
  };
  for (const Case& c :
       {Case{"fail-show on", true, true, false, AdError::kInternalError}, Case{"not loaded", false, false, false, AdError::kAdNotReady},
        Case{"another ad up", false, true, true, AdError::kAdAlreadyShowing}}) {
    SCOPED_TRACE(c.name);
    Restart();
    events.clear();
    InterstitialAd other("other");
    if (c.otherShowing) {
      Load(other);
      ASSERT_FALSE(other.Show());
    }
    InterstitialAd ad("unit");
    if (c.load) Load(ad);
    Watch(ad);
    network.SetFailShow(c.failShow);
    const std::optional<AdError> error = ad.Show();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetCode(), c.code);
    EXPECT_FALSE(error->GetMessage().empty());
    EXPECT_EQ(network.Screen().fullScreen.has_value(), c.otherShowing);
    EXPECT_EQ(ad.IsLoaded(), c.load) << "a show that never happened does not use the ad up";
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"failedToShow:" + std::to_string(c.code)});
  }
}

TEST_F(AdFullScreen, FailShowLastsUntilSwitchedOff) {
  InterstitialAd ad("unit");
  Load(ad);
  network.SetFailShow(true);
  // Neither failure uses the ad up, so the last Show succeeds without a new load.
  EXPECT_TRUE(ad.Show());
  EXPECT_TRUE(ad.Show());
  network.SetFailShow(false);
  EXPECT_FALSE(ad.Show());
}

TEST_F(AdFullScreen, RewardIsEarnedOncePerShowingOfARewardedAd) {
  RewardedAd ad("unit");
  Watch(ad);
  WatchReward(ad);
  EXPECT_FALSE(network.EarnReward()) << "nothing on screen";
  Load(ad);
  ASSERT_FALSE(ad.Show());
  // EarnReward tells whether a reward was granted: the first call during the showing succeeds,
  // while a repeat or a call after closing does not.
  EXPECT_TRUE(network.EarnReward());
  EXPECT_FALSE(network.EarnReward());
  EXPECT_TRUE(network.CloseShownAd());
  EXPECT_FALSE(network.EarnReward());
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "reward:coins:10", "closed"}));
}

TEST_F(AdFullScreen, InterstitialEarnsNoReward) {
  InterstitialAd ad("unit");
  Load(ad);
  ASSERT_FALSE(ad.Show());
  EXPECT_FALSE(network.EarnReward());
}

TEST_F(AdFullScreen, DestroyingTheShownAdClearsTheScreenWithoutEvents) {
  InterstitialAd ad("unit");
  Load(ad);
  Watch(ad);
  ASSERT_FALSE(ad.Show());
  // Destroy comes before the frame that would deliver the opening event, so even that one is
  // dropped.
  ad.Destroy();
  Frame();
  EXPECT_FALSE(network.Screen().fullScreen);
  EXPECT_FALSE(network.CloseShownAd());
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(ad.IsLoaded());
  // A destroyed ad answers Show with an error.
  EXPECT_TRUE(ad.Show());
}

}  // namespace
}  // namespace platform::adsdk
