// How events cross threads: they come from the network's worker, only the executor brings work to
// the main thread, and destroying an ad fences off its listeners. Run under ThreadSanitizer too.
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "AdSdkFixture.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/core/Debug.h"

namespace platform::adsdk {
namespace {

using AdSdkThreading = AdSdkFixture;

TEST_F(AdSdkThreading, EventsComeFromTheWorkerAndReachTheMainThreadOnlyThroughTheExecutor) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id listenerThread;
  std::thread::id postedThread;
  bool loadedOnMain = false;  // main-thread state, deliberately unsynchronised
  InterstitialAd ad("unit");
  ad.OnAdLoaded.AddListener([&] {
    listenerThread = std::this_thread::get_id();
    MainLoopExecutor::Post([&] {
      postedThread = std::this_thread::get_id();
      loadedOnMain = true;
    });
  });
  ad.LoadAd(AdRequest::Builder().Build());

  network.Tick(TestAdNetwork::kDefaultLatency);
  EXPECT_NE(listenerThread, std::thread::id());
  EXPECT_NE(listenerThread, mainThread);
  EXPECT_EQ(MainLoopExecutor::Pending(), 1u);
  EXPECT_FALSE(loadedOnMain);

  MainLoopExecutor::Drain();
  EXPECT_TRUE(loadedOnMain);
  EXPECT_EQ(postedThread, mainThread);
}

TEST_F(AdSdkThreading, InitializationCallbackRunsOnTheWorker) {
  std::atomic<bool> onMain{true};
  const std::thread::id mainThread = std::this_thread::get_id();
  MobileAds::Initialize([&](const InitializationStatus&) { onMain = std::this_thread::get_id() == mainThread; });
  network.Tick(TestAdNetwork::kDefaultLatency);
  EXPECT_FALSE(onMain);
  EXPECT_TRUE(network.IsInitialized());
}

TEST_F(AdSdkThreading, DestroyWaitsForAListenerRunningOnTheWorker) {
  auto banner = std::make_unique<BannerView>("unit", AdSize::Banner, AdPosition::Bottom);
  std::atomic<bool> entered{false};
  std::atomic<bool> finished{false};
  banner->OnAdLoaded.AddListener([&] {
    entered = true;
    // Holds the listener open so the destroy below has to wait for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    finished = true;
  });
  banner->LoadAd(AdRequest::Builder().Build());

  // This thread plays the engine loop while the test thread destroys the banner.
  std::thread loop([this] { network.Tick(TestAdNetwork::kDefaultLatency); });
  while (!entered) std::this_thread::yield();
  banner->Destroy();
  EXPECT_TRUE(finished);
  loop.join();
  banner.reset();
}

TEST_F(AdSdkThreading, ListenerMayDestroyItsOwnAdAndQueryTheNetwork) {
  auto ad = std::make_unique<InterstitialAd>("unit");
  std::atomic<bool> loadedSeen{false};
  ad->OnAdLoaded.AddListener([&] {
    loadedSeen = ad->IsLoaded();
    ad->Destroy();
  });
  ad->LoadAd(AdRequest::Builder().Build());
  network.Tick(TestAdNetwork::kDefaultLatency);
  EXPECT_TRUE(loadedSeen);
  EXPECT_TRUE(ad->IsDestroyed());
}

TEST_F(AdSdkThreading, ThrowingListenerIsLoggedOnTheMainLoopAndTheWorkerGoesOn) {
  InterstitialAd first("first");
  InterstitialAd second("second");
  std::atomic<int> secondLoads{0};
  first.OnAdLoaded.AddListener([] { throw std::runtime_error("boom"); });
  second.OnAdLoaded.AddListener([&] { ++secondLoads; });
  first.LoadAd(AdRequest::Builder().Build());
  second.LoadAd(AdRequest::Builder().Build());
  Frames(12);
  EXPECT_EQ(secondLoads, 1);
  ASSERT_FALSE(Debug::Lines().empty());
  EXPECT_EQ(Debug::Lines().back(), "Ad event listener failed: boom");
}

// Many ads loading, showing and being destroyed over many frames, every listener posting to the
// executor. Catches races between the worker and the main thread (under ThreadSanitizer) and any
// event reaching an ad after its destroy.
TEST_F(AdSdkThreading, ChurnOfAdsDeliversNothingAfterDestroy) {
  constexpr int kAds = 4;
  std::vector<std::unique_ptr<InterstitialAd>> ads(kAds);
  std::vector<std::shared_ptr<std::atomic<bool>>> gone(kAds);
  std::atomic<int> lateEvents{0};
  int mainLoopLoads = 0;
  for (int frame = 0; frame < 96; ++frame) {
    const int slot = frame % kAds;
    if (ads[slot]) {
      gone[slot]->store(true);
      ads[slot]->Destroy();
    }
    // Latencies of 0 to 6 frames: some ads load before their slot comes round again, some do not.
    network.SetLatency((frame % 7) * kFrame);
    ads[slot] = std::make_unique<InterstitialAd>("unit");
    gone[slot] = std::make_shared<std::atomic<bool>>(false);
    ads[slot]->OnAdLoaded.AddListener([&, flag = gone[slot]] {
      if (flag->load()) ++lateEvents;
      MainLoopExecutor::Post([&] { ++mainLoopLoads; });
    });
    ads[slot]->LoadAd(AdRequest::Builder().Build());
    if (frame % 5 == 0 && ads[(slot + 3) % kAds] && ads[(slot + 3) % kAds]->IsLoaded()) {
      (void)ads[(slot + 3) % kAds]->Show();
      network.CloseShownAd();
    }
    Frame();
  }
  EXPECT_EQ(lateEvents, 0);
  EXPECT_GT(mainLoopLoads, 0);
}

}  // namespace
}  // namespace platform::adsdk
