/*
 * Follows an interstitial episode from Show to the single run of its continuation. A test sets
 * OnInterstitialClose, calls Show and steps frames; the continuation must run once and be cleared
 * whether the ad was shown, failed or was not there to show. The click counter tells the outcomes
 * apart: it stays at 4 when there is no ad to try and drops to 0 when one is tried.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdInterstitial.h"
#include "ads/AdsFixture.h"
#include "ads/LateShowFailureNetwork.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/engine/Engine.h"
#include "shell/SoundManager.h"

namespace ads::test {
namespace {

using platform::adsdk::AdFormat;

class AdInterstitialTest : public AdsFixture {
 protected:
  // Sets the continuation, as a transition does before it calls Show.
  void Expect() {
    runs = 0;
    // -1 means that the continuation has not run. The lambda stores the number of requests made by
    // then, which shows whether the next load was requested before it.
    requestsWhenRun = -1;
    AdInterstitial::OnInterstitialClose = [this] {
      ++runs;
      requestsWhenRun = Interstitials();
    };
  }
  int Interstitials() { return static_cast<int>(RequestsOf(AdFormat::Interstitial).size()); }

  int runs = 0;
  int requestsWhenRun = -1;
  // Outlives TearDown, so ad objects made on it are gone before it is.
  LateShowFailureNetwork lateFailures;
};

TEST_F(AdInterstitialTest, WithAdsOffTheEpisodeEndsAtOnceWithoutALineOrAReset) {
  platform::Prefs::SetInt(AdMob::adsOnKey, 0);
  StartAds();
  Expect();
  const std::size_t mark = platform::Debug::Lines().size();
  EXPECT_FALSE(interstitial->Show().has_value());
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(AdInterstitial::OnInterstitialClose);
  EXPECT_TRUE(LogFrom(mark).empty());
  EXPECT_EQ(shell::SoundManager::NrClickuri, 4);
}

TEST_F(AdInterstitialTest, WithNothingLoadedTheEpisodeEndsAtOnce) {
  MakeManager();
  Go();
  // No frame is stepped after this, so the completion has not been handled and Show finds no ad.
  manager->Initialize();  // ads on, nothing requested yet
  Expect();
  EXPECT_FALSE(interstitial->Show().has_value());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Logged("No interstitial ad to show"), 1);
  EXPECT_EQ(shell::SoundManager::NrClickuri, 4);
  EXPECT_FALSE(AdInterstitial::OnInterstitialClose);
}

TEST_F(AdInterstitialTest, AShownAdEndsTwoFramesAfterItsCloseIsNoticedAfterTheNextRequest) {
  StartAds();
  Expect();
  EXPECT_FALSE(interstitial->Show().has_value());
  EXPECT_EQ(Logged("Showing interstitial ad"), 1);
  EXPECT_EQ(shell::SoundManager::NrClickuri, 0);
  EXPECT_EQ(Network().Screen().fullScreen, AdFormat::Interstitial);
  Steps(10);
  EXPECT_EQ(runs, 0);

  // From here the frames are counted: the first step raises flagClose, the second clears it and
  // logs, the third leaves runs at 0 and the fourth runs the continuation. By then there are 2
  // requests, the one from the start and the one made after the close.
  ASSERT_TRUE(Network().CloseShownAd());
  Step();  // the close arrives and raises the flag
  EXPECT_EQ(Logged("Closed interstitial ad"), 1);
  EXPECT_TRUE(interstitial->flagClose);
  Step();  // the tick notices it
  EXPECT_EQ(Logged("Ad closed"), 1);
  EXPECT_FALSE(interstitial->flagClose);
  Step();
  EXPECT_EQ(runs, 0);
  Step();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(requestsWhenRun, 2);
  EXPECT_FALSE(AdInterstitial::OnInterstitialClose);
  Steps(kLoadFrames);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(interstitial->ad->IsLoaded());
}

TEST_F(AdInterstitialTest, AShowThatFailsAtOnceEndsTheEpisodeBeforeTheErrorReachesTheCaller) {
  StartAds();
  Network().SetFailShow(true);
  Expect();
  const auto error = interstitial->Show();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(shell::SoundManager::NrClickuri, 0);
  // The failed-to-show event that follows belongs to the episode that has already ended.
  Expect();
  // The late event arrives in these frames and must leave the second continuation both unrun and
  // still set.
  Steps(4);
  EXPECT_EQ(Logged("Failed to show interstitial ad (" + error->GetMessage() + ")"), 1);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(AdInterstitial::OnInterstitialClose);
}

TEST_F(AdInterstitialTest, AShowThatFailsAfterItWasAcceptedStillEndsTheEpisodeOnce) {
  // The network is swapped before the start so that the ads are created on it.
  platform::adsdk::MobileAds::UseNetwork(&lateFailures);
  StartAds();
  Expect();
  EXPECT_FALSE(interstitial->Show().has_value());
  Steps(3);
  EXPECT_EQ(runs, 0);

  ASSERT_TRUE(lateFailures.FailShownAdLater());
  EXPECT_EQ(runs, 0);  // not on the thread that reported it
  Step();
  EXPECT_EQ(Logged("Failed to show interstitial ad (Renderer gone)"), 1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(AdInterstitial::OnInterstitialClose);
  Steps(4);
  EXPECT_EQ(runs, 1);

  // The ad was never used up, so the next episode shows it again.
  Expect();
  EXPECT_FALSE(interstitial->Show().has_value());
  EXPECT_EQ(Logged("Showing interstitial ad"), 2);
  EXPECT_EQ(runs, 0);
}

TEST_F(AdInterstitialTest, AnEpisodeWithoutAContinuationRunsTheSameWay) {
  // With no continuation set, the close path has nothing to call and must still request the next
  // ad, which makes 2.
  StartAds();
  ASSERT_FALSE(interstitial->Show().has_value());
  ASSERT_TRUE(Network().CloseShownAd());
  Steps(5);
  EXPECT_EQ(Logged("Ad closed"), 1);
  EXPECT_EQ(Interstitials(), 2);
}

TEST_F(AdInterstitialTest, AShowDuringThePauseAfterAFailedLoadEndsAtOnce) {
  Network().SetFill(false);
  StartAds();
  // This pins that the load has already failed and the pause is running; a load still pending
  // could give the same result below.
  ASSERT_TRUE(interstitial->onTimeout);
  Expect();
  EXPECT_FALSE(interstitial->Show().has_value());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Logged("No interstitial ad to show"), 1);
  EXPECT_EQ(shell::SoundManager::NrClickuri, 4);
}

TEST_F(AdInterstitialTest, QuittingTheAppDestroysTheInterstitial) {
  StartAds();
  platform::Engine::NotifyQuit();
  EXPECT_TRUE(interstitial->ad->IsDestroyed());
  // Show must end the episode even when its ad is destroyed, or a caller waiting for the
  // continuation would be stuck.
  Expect();
  EXPECT_FALSE(interstitial->Show().has_value());
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace ads::test
