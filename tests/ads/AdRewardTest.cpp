/*
 * Takes a rewarded ad through request, load, show, reward and close on the test network, and
 * checks what becomes of its two actions on each path. StartReward brings the ads up and adds the
 * reward ad; a test then requests, steps kLoadFrames for the load, shows the ad and steps on frame
 * by frame, because the network's notices take effect on later frames. One reward uses up the
 * completion action, while the not-available action stays for further shows.
 */
#include <gtest/gtest.h>

#include "ads/AdReward.h"
#include "ads/AdsFixture.h"

namespace ads::test {
namespace {

using platform::adsdk::AdFormat;

class AdRewardTest : public AdsFixture {
 protected:
  // Ads initialised, a rewarded ad on its own object with both actions counting their runs.
  void StartReward() {
    StartAds();
    reward = Root("Reward")->AddComponent<AdReward>();
    reward->OnRewardComplete = [this] { ++completed; };
    reward->OnRewardNotAvailable = [this] { ++unavailable; };
    Step();
  }
  int Rewarded() { return static_cast<int>(RequestsOf(AdFormat::Rewarded).size()); }

  AdReward* reward = nullptr;
  int completed = 0;
  int unavailable = 0;
};

TEST_F(AdRewardTest, ShowWithNothingLoadedReportsItAndKeepsTheAction) {
  StartReward();
  reward->Show();
  reward->Show();
  EXPECT_EQ(unavailable, 2);
  EXPECT_TRUE(reward->OnRewardNotAvailable);
  EXPECT_EQ(Rewarded(), 0);
}

TEST_F(AdRewardTest, AnEarnedRewardCompletesOnceTwoFramesLaterAndTheCloseRequestsTheNext) {
  StartReward();
  reward->Request();
  EXPECT_EQ(Logged("Requesting reward ad..."), 1);
  Steps(kLoadFrames);
  EXPECT_EQ(Logged("Loaded reward ad"), 1);
  EXPECT_EQ(RequestsOf(AdFormat::Rewarded).back().extras.count("npa"), 1u);
  reward->Show();
  EXPECT_EQ(unavailable, 0);
  EXPECT_EQ(Network().Screen().fullScreen, AdFormat::Rewarded);

  ASSERT_TRUE(Network().EarnReward());
  Step();  // the reward notice raises the flag
  EXPECT_EQ(Logged("Reward earned"), 1);
  Step();  // the tick starts the completion
  EXPECT_FALSE(reward->flagComplete);
  // Counted from EarnReward, the third frame still sees no completion and the fourth runs it: one
  // frame for the notice, one for the tick, two of waiting.
  Step();
  EXPECT_EQ(completed, 0);
  Step();
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(reward->OnRewardComplete);

  ASSERT_TRUE(Network().CloseShownAd());
  Step();
  EXPECT_EQ(Logged("Reward ad closed"), 1);
  EXPECT_EQ(Rewarded(), 1);
  Step();
  EXPECT_EQ(Rewarded(), 2);

  // A second reward without a new action runs nothing.
  Steps(kLoadFrames);
  reward->Show();
  ASSERT_TRUE(Network().EarnReward());
  Steps(4);
  EXPECT_EQ(completed, 1);
}

TEST_F(AdRewardTest, AnAdClosedWithoutARewardCompletesNothingAndRequestsTheNext) {
  StartReward();
  reward->Request();
  Steps(kLoadFrames);
  reward->Show();
  ASSERT_TRUE(Network().CloseShownAd());
  // Four frames are what an earned reward needs to complete, so a completion started by the close
  // alone would show by now.
  Steps(4);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(reward->OnRewardComplete);
  EXPECT_EQ(Rewarded(), 2);
}

TEST_F(AdRewardTest, AShowDuringThePauseIsStillOnTimeout) {
  Network().SetFill(false);
  StartReward();
  reward->Request();
  Steps(kLoadFrames);
  ASSERT_TRUE(reward->onTimeout);
  reward->Show();
  EXPECT_EQ(Logged("Still on timeout..."), 1);
  EXPECT_EQ(unavailable, 1);
}

TEST_F(AdRewardTest, AShowThatFailsReportsTheAdUnavailableOnceAndPauses) {
  StartReward();
  reward->Request();
  Steps(kLoadFrames);
  Network().SetFailShow(true);
  reward->Show();
  // The action has already run inside Show, before a frame passes; the failure notice handled in
  // the next two frames must not run it again.
  EXPECT_EQ(unavailable, 1);
  Steps(2);
  EXPECT_EQ(Logged("Failed to show reward ad"), 1);
  EXPECT_EQ(unavailable, 1);
  EXPECT_TRUE(reward->onTimeout);
}

TEST_F(AdRewardTest, WithAdsOffNothingIsRequested) {
  platform::Prefs::SetInt(AdMob::adsOnKey, 0);
  StartReward();
  reward->Request();
  Steps(kLoadFrames);
  EXPECT_EQ(Rewarded(), 0);
  reward->Show();
  EXPECT_EQ(unavailable, 1);
}

}  // namespace
}  // namespace ads::test
