// The retry cycle the three formats share: a failed load pauses for timeoutSeconds, requests made
// during the pause are ignored, and exactly one request follows the pause.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/AdReward.h"
#include "ads/AdsFixture.h"

namespace ads::test {
namespace {

using platform::adsdk::AdFormat;

// The parts of a format the cycle is seen through.
struct Format {
  std::function<void()> request;
  std::function<bool()> onTimeout;
  float pause = 0;
  std::function<bool()> loaded;
};

struct RetryCase {
  const char* name;
  AdFormat format;
  std::vector<std::string> failureLines;  // logged when the load fails, in order
  std::vector<std::string> endLines;      // logged when the pause ends
};

class AdRetryTest : public AdsFixture, public ::testing::WithParamInterface<RetryCase> {
 protected:
  // Ads initialised with fill off; the format under test has made its one failed request.
  Format Start(AdFormat f) {
    Network().SetFill(false);
    MakeManager();
    AdReward* reward = f == AdFormat::Rewarded ? Root("Reward")->AddComponent<AdReward>() : nullptr;
    if (f != AdFormat::Banner) manager->banner = nullptr;
    if (f != AdFormat::Interstitial) manager->interstital = nullptr;
    StartAds();
    if (f == AdFormat::Banner)
      return {[this] { banner->Request(); }, [this] { return banner->onTimeout; }, banner->timeoutSeconds,
              [this] { return !banner->Hidden(); }};
    if (f == AdFormat::Interstitial)
      return {[this] { interstitial->Request(); }, [this] { return interstitial->onTimeout; }, interstitial->timeoutSeconds,
              [this] { return interstitial->ad->IsLoaded(); }};
    reward->Request();
    Steps(kLoadFrames);
    return {[reward] { reward->Request(); }, [reward] { return reward->onTimeout; }, reward->timeoutSeconds,
            [reward] { return reward->ad->IsLoaded(); }};
  }
  int Requests() { return static_cast<int>(RequestsOf(GetParam().format).size()); }
};

TEST_P(AdRetryTest, AFailedLoadPausesIgnoresRequestsAndThenRequestsExactlyOnce) {
  const RetryCase& c = GetParam();
  const Format format = Start(c.format);
  for (const std::string& line : c.failureLines) EXPECT_EQ(Logged(line), 1) << line;
  EXPECT_TRUE(format.onTimeout());
  ASSERT_EQ(Requests(), 1);

  Network().SetFill(true);
  format.request();
  EXPECT_EQ(Requests(), 1);
  StepSeconds(format.pause - 1.0);
  EXPECT_TRUE(format.onTimeout());
  EXPECT_EQ(Requests(), 1);
  StepSeconds(1.0);
  for (const std::string& line : c.endLines) EXPECT_EQ(Logged(line), 1) << line;
  EXPECT_FALSE(format.onTimeout());
  EXPECT_EQ(Requests(), 2);
  Steps(kLoadFrames);
  EXPECT_EQ(Requests(), 2);
  EXPECT_TRUE(format.loaded());
}

INSTANTIATE_TEST_SUITE_P(AdFormats, AdRetryTest,
                         ::testing::Values(RetryCase{"Banner",
                                                     AdFormat::Banner,
                                                     {"Failed to load banner ad: No fill", "Timing out banner..."},
                                                     {"Finish timeout for banner"}},
                                           RetryCase{"Interstitial",
                                                     AdFormat::Interstitial,
                                                     {"Failed to load interstitial ad (No fill)", "Timing out interstitial ad..."},
                                                     {"Finish timeout for interstitial ad"}},
                                           RetryCase{"Rewarded", AdFormat::Rewarded, {"Failed to load reward ad:No fill"}, {}}),
                         [](const ::testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads::test
