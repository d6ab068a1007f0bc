// The test network's own behaviour: when events come due, fill, initialisation, the request record,
// the state dump and the reset; and that nothing stands in for it when no network is installed.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "AdSdkFixture.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/adsdk/RewardedAd.h"

namespace platform::adsdk {
namespace {

// Checks the test network by driving it through ad objects and MobileAds, then reading back its
// counters, request record, settings and JSON dump. Time moves only when a test runs a frame:
// LoadAd or Initialize schedules an event, and a later tick delivers it once its latency has
// passed. Settings therefore have to be in place before the load they are meant to affect. Calls
// such as LoadAd are recorded at once, so the record tests run no frames. Twelve frames recur
// because that is how many the default latency takes.
class AdNetworkTiming : public AdSdkFixture {
 protected:
  // Frames run until the ad's loaded event has been posted and drained on the main loop.
  int FramesUntilLoaded(InterstitialAd& ad) {
    bool loaded = false;
    // The flag is set by a posted task, which Frame drains on this thread, so a plain bool is
    // enough. The listener refers to this call's local and stays on the ad, so an ad goes through
    // this helper once and is not loaded again later.
    ad.OnAdLoaded.AddListener([&] { MainLoopExecutor::Post([&] { loaded = true; }); });
    ad.LoadAd(AdRequest::Builder().Build());
    int frames = 0;
    // The cap turns an ad that never loads into a wrong frame count instead of a test that hangs.
    while (!loaded && frames < 1000) {
      Frame();
      ++frames;
    }
    return frames;
  }
};

// An event is delivered only inside a tick, so even a latency of 0 costs one frame. In between,
// the count rounds up: 0.51 s is 12.24 frames, so the event arrives on the 13th.
TEST_F(AdNetworkTiming, LoadCompletesOnTheFirstFrameAtOrAfterTheLatency) {
  struct Case {
    double latency;
    int frames;  // at 24 frames a second
  };
  for (const Case& c : {Case{0, 1}, Case{0.5, 12}, Case{0.51, 13}, Case{2, 48}}) {
    SCOPED_TRACE(c.latency);
    Restart();
    // Restart does not touch the fixture's clock. Without this line the 0.51 case would start with
    // 0.5 left over from the case before, and its first tick, at about 0.54, would already
    // complete the load.
    now = 0;
    ASSERT_TRUE(network.SetLatency(c.latency));
    InterstitialAd ad("unit");
    EXPECT_EQ(FramesUntilLoaded(ad), c.frames);
  }
}

// Ten frames put the clock at about 0.417 s, so the load comes due near 0.917 s, twelve frames
// further on. Were latency counted from zero, the ad would load after only two.
TEST_F(AdNetworkTiming, LatencyCountsFromTheLastTick) {
  Frames(10);
  InterstitialAd ad("unit");
  EXPECT_EQ(FramesUntilLoaded(ad), 12);
}

TEST_F(AdNetworkTiming, LatencyChangeAppliesToLaterLoadsOnly) {
  InterstitialAd early("early");
  early.LoadAd(AdRequest::Builder().Build());
  // The first load keeps the due time it got when it started. The second starts at 0.5 s and is
  // due at 5.5 s, and the next twelve frames only reach 1 s.
  network.SetLatency(5);
  Frames(12);
  EXPECT_TRUE(early.IsLoaded());
  InterstitialAd late("late");
  late.LoadAd(AdRequest::Builder().Build());
  Frames(12);
  EXPECT_FALSE(late.IsLoaded());
}

TEST_F(AdNetworkTiming, RejectsLatencyThatIsNotATime) {
  // NaN needs its own case because every ordered comparison with it is false, so a bare check for
  // negative values would let it through. A rejected value leaves the latency in force unchanged.
  for (double bad : {-0.1, std::numeric_limits<double>::infinity(), std::nan("")}) {
    EXPECT_FALSE(network.SetLatency(bad));
    EXPECT_EQ(network.Latency(), TestAdNetwork::kDefaultLatency);
  }
}

TEST_F(AdNetworkTiming, InitializationCompletesAfterTheLatencyWithTheReadyAdapter) {
  network.SetLatency(1);
  // The callback fills this on the worker, yet it needs no lock: Tick returns only after the due
  // events have been delivered, so the checks read it once the worker is done.
  std::vector<std::string> reported;
  MobileAds::Initialize([&](const InitializationStatus& status) {
    for (const auto& [name, adapter] : status.GetAdapterStatusMap()) {
      reported.push_back(name + ":" + std::to_string(static_cast<int>(adapter.initializationState)));
    }
  });
  // The call is counted when it is made, before any frame, while the initialized state changes
  // only on delivery: frame 24 for a latency of 1 s, so still false after 23.
  EXPECT_EQ(network.InitializeCalls(), 1);
  Frames(23);
  EXPECT_FALSE(network.IsInitialized());
  EXPECT_TRUE(reported.empty());
  Frame();
  EXPECT_TRUE(network.IsInitialized());
  EXPECT_EQ(reported, std::vector<std::string>{"GADMobileAds:1"});
}

TEST_F(AdNetworkTiming, EveryInitializeCallCompletes) {
  int completions = 0;
  MobileAds::Initialize([&](const InitializationStatus&) { ++completions; });
  // The second call comes while the first is still pending. It is neither merged with it nor
  // dropped, so each callback runs.
  MobileAds::Initialize([&](const InitializationStatus&) { ++completions; });
  Frames(12);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(network.InitializeCalls(), 2);
}

using AdNetworkFill = AdSdkFixture;

TEST_F(AdNetworkFill, WithoutFillLoadsFailWithNoFill) {
  network.SetFill(false);
  InterstitialAd ad("unit");
  std::string message;
  int loads = 0;
  ad.OnAdFailedToLoad.AddListener([&](const AdError& error) { message = error.GetMessage(); });
  ad.OnAdLoaded.AddListener([&] { ++loads; });
  ad.LoadAd(AdRequest::Builder().Build());
  Frames(12);
  EXPECT_EQ(message, "No fill");
  EXPECT_EQ(loads, 0);
  EXPECT_FALSE(ad.IsLoaded());
}

// Fill is off only while the second load starts and is on again before either comes due. If it
// were read at delivery, both ads would load.
TEST_F(AdNetworkFill, FillIsDecidedWhenTheLoadStarts) {
  InterstitialAd filled("filled");
  filled.LoadAd(AdRequest::Builder().Build());
  network.SetFill(false);
  InterstitialAd unfilled("unfilled");
  unfilled.LoadAd(AdRequest::Builder().Build());
  network.SetFill(true);
  Frames(12);
  EXPECT_TRUE(filled.IsLoaded());
  EXPECT_FALSE(unfilled.IsLoaded());
}

using AdNetworkRecord = AdSdkFixture;

TEST_F(AdNetworkRecord, EveryLoadIsRecordedWithFormatUnitConfigurationAndExtras) {
  BannerView banner("banner-unit", AdSize::Banner, AdPosition::Bottom);
  InterstitialAd interstitial("interstitial-unit");
  RewardedAd rewarded("rewarded-unit");
  banner.LoadAd(AdRequest::Builder().Build());
  // Set after the banner's load and before the other two, which is why the first request is
  // expected to carry no configuration at all.
  const RequestConfiguration childDirected{TagForChildDirectedTreatment::True, "G", TagForUnderAgeOfConsent::True};
  MobileAds::SetRequestConfiguration(childDirected);
  interstitial.LoadAd(AdRequest::Builder().AddExtra("npa", "1").Build());
  // The key npa is added twice on purpose: the later value replaces the earlier one, leaving "1"
  // in the record.
  rewarded.LoadAd(AdRequest::Builder().AddExtra("npa", "0").AddExtra("npa", "1").AddExtra("x", "y").Build());

  const std::vector<RecordedAdRequest> requests = network.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].format, AdFormat::Banner);
  EXPECT_EQ(requests[0].unitId, "banner-unit");
  EXPECT_FALSE(requests[0].configuration);
  EXPECT_TRUE(requests[0].extras.empty());
  EXPECT_EQ(requests[1].format, AdFormat::Interstitial);
  EXPECT_EQ(requests[1].configuration, childDirected);
  EXPECT_EQ(requests[1].extras, (std::map<std::string, std::string>{{"npa", "1"}}));
  EXPECT_EQ(requests[2].format, AdFormat::Rewarded);
  EXPECT_EQ(requests[2].unitId, "rewarded-unit");
  EXPECT_EQ(requests[2].extras, (std::map<std::string, std::string>{{"npa", "1"}, {"x", "y"}}));
}

// One ad loads twice with a configuration change between. The first record must still say PG, so a
// request holds the values from its own load and does not follow later changes.
TEST_F(AdNetworkRecord, ConfigurationInForceIsCopiedIntoEachRequest) {
  InterstitialAd ad("unit");
  MobileAds::SetRequestConfiguration({TagForChildDirectedTreatment::False, "PG"});
  ad.LoadAd(AdRequest::Builder().Build());
  MobileAds::SetRequestConfiguration({TagForChildDirectedTreatment::True, "G"});
  ad.LoadAd(AdRequest::Builder().Build());
  const auto requests = network.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].configuration->maxAdContentRating, "PG");
  EXPECT_EQ(requests[1].configuration->maxAdContentRating, "G");
  EXPECT_EQ(MobileAds::GetRequestConfiguration().tagForChildDirectedTreatment, TagForChildDirectedTreatment::True);
}

using AdNetworkDump = AdSdkFixture;

TEST_F(AdNetworkDump, FreshNetworkDumpsNothingYet) {
  // The whole object is compared, so adding, renaming or dropping a key in the dump breaks this
  // test as well as a changed value does.
  EXPECT_EQ(network.DumpJson(), nlohmann::json::parse(R"({
    "configuration": null, "initializeCalls": 0, "initialized": false, "requests": [],
    "banner": {"exists": false, "visible": false, "heightPx": 0, "rect": null}, "showing": null})"));
}

TEST_F(AdNetworkDump, DumpShowsConfigurationRequestsBannerAndShownAd) {
  MobileAds::SetRequestConfiguration({TagForChildDirectedTreatment::True, "G", TagForUnderAgeOfConsent::True});
  // A null callback is accepted, and the call still counts and completes, as the dump below shows.
  MobileAds::Initialize(nullptr);
  BannerView banner("b", AdSize::Banner, AdPosition::Bottom);
  InterstitialAd interstitial("i");
  banner.LoadAd(AdRequest::Builder().AddExtra("npa", "1").Build());
  interstitial.LoadAd(AdRequest::Builder().Build());
  Frames(12);
  banner.Show();
  ASSERT_FALSE(interstitial.Show());
  // The rect is that of a 1080 x 1920 screen, at 3 px per dp: 320 x 50 dp gives 960 x 150 px, x is
  // (1080 - 960) / 2 = 60 and y is 1920 - 150 = 1770. The banner stays visible in the dump while
  // the interstitial is up.
  EXPECT_EQ(network.DumpJson(), nlohmann::json::parse(R"({
    "configuration": {"childDirected": true, "maxRating": "G", "underAgeOfConsent": true}, "initializeCalls": 1, "initialized": true,
    "requests": [{"format": "banner", "unit": "b", "extras": {"npa": "1"},
                  "configuration": {"childDirected": true, "maxRating": "G", "underAgeOfConsent": true}},
                 {"format": "interstitial", "unit": "i", "extras": {},
                  "configuration": {"childDirected": true, "maxRating": "G", "underAgeOfConsent": true}}],
    "banner": {"exists": true, "visible": true, "heightPx": 150, "rect": [60, 1770, 960, 150]}, "showing": "interstitial"})"));
}

// A configuration that was set but left unspecified dumps as an object with null fields, unlike
// the fresh network, where the configuration itself is null.
TEST_F(AdNetworkDump, UnspecifiedConfigurationFieldsAreNull) {
  MobileAds::SetRequestConfiguration({});
  EXPECT_EQ(network.DumpJson()["configuration"],
            nlohmann::json::parse(R"({"childDirected": null, "maxRating": null, "underAgeOfConsent": null})"));
}

using AdNetworkReset = AdSdkFixture;

TEST_F(AdNetworkReset, ResetDropsScheduledEventsAndRestoresDefaults) {
  InterstitialAd ad("unit");
  int loads = 0;
  ad.OnAdLoaded.AddListener([&] { ++loads; });
  // Each setting is moved off its default first, otherwise the checks after the reset could not
  // tell a restored value from an untouched one.
  network.SetFill(false);
  network.SetFailShow(true);
  network.SetLatency(0);
  MobileAds::SetRequestConfiguration({TagForChildDirectedTreatment::True, "G"});
  ad.LoadAd(AdRequest::Builder().Build());
  // Resets the network alone, not the whole process state as Restart does, so it stays installed
  // and the ad object lives on.
  network.Reset();
  Frames(24);
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(network.Fill());
  EXPECT_FALSE(network.FailShow());
  EXPECT_EQ(network.Latency(), TestAdNetwork::kDefaultLatency);
  EXPECT_FALSE(network.Configuration());
  EXPECT_TRUE(network.Requests().empty());
  // An ad that outlived the reset is unknown to the network: it loads nothing and destroys quietly.
  ad.LoadAd(AdRequest::Builder().Build());
  Frames(24);
  EXPECT_EQ(loads, 0);
}

// Only the program (or a test) picks the network: with none installed, neither the SDK nor an ad
// object quietly talks to the test network.
TEST_F(AdNetworkReset, WithoutAnInstalledNetworkTheSdkAndEveryAdObjectRefuse) {
  // Needs no undoing here, because the next test's SetUp installs the test network again.
  MobileAds::UseNetwork(nullptr);
  EXPECT_THROW(MobileAds::Network(), std::logic_error);
  EXPECT_THROW(MobileAds::Initialize(nullptr), std::logic_error);
  EXPECT_THROW(MobileAds::SetRequestConfiguration({}), std::logic_error);
  // The ad types throw from their constructors, so no ad object can exist without a network,
  // rather than failing later at its first load.
  EXPECT_THROW(InterstitialAd("unit"), std::logic_error);
  EXPECT_THROW(RewardedAd("unit"), std::logic_error);
  EXPECT_THROW(BannerView("unit", AdSize::Banner, AdPosition::Bottom), std::logic_error);
  // The fixture's reference goes straight to the test network, so it can still be asked whether
  // any request slipped through.
  EXPECT_TRUE(network.Requests().empty());
}

}  // namespace
}  // namespace platform::adsdk
