// Shared set-up for the ad, age-gate and settings tests: a clean engine at 24 fps, a fresh data folder
// for the preference store, a fixed local date, and the real test ad network driven frame by frame
// as the engine loop drives it (a HeadlessBackend turning FrameStep::Frame: the network ticks, the frame
// runs, then the overlay pass). Builds the ad manager as the first screen holds it: AdMob with its banner and
// interstitial on one object kept across scene changes.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "backends/headless/HeadlessBackend.h"
#include "platform/adsdk/RecordedAdRequest.h"
#include "platform/adsdk/TestAdNetwork.h"
#include "platform/calendar/Calendar.h"
#include "platform/core/Debug.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace ads::test {

class AdsFixture : public testing_support::EngineFixture {
 protected:
  // Frames until the test network's default latency (0.5 s) has passed, with one to spare.
  static constexpr int kLoadFrames = 13;

  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(platform::DataFolder::SetRoot(dataDir.Path().string()));
    platform::Calendar::SetNow({2026, 6, 15, 12, 0, 0});
  }

  // The ad manager with its two components, before Go().
  void MakeManager(bool testAds = true) {
    platform::GameObject* o = Root("AdManager");
    banner = o->AddComponent<AdBanner>();
    interstitial = o->AddComponent<AdInterstitial>();
    manager = o->AddComponent<AdMob>();
    manager->banner = banner;
    manager->interstital = interstitial;
    manager->testAds = testAds;
    manager->dontDestroyOnLoad = true;
  }
  // Builds the manager (unless made already), brings the scene to life, initialises and lets the
  // first loads complete.
  void StartAds() {
    if (!manager) MakeManager();
    Go();
    Step();
    manager->Initialize();
    Steps(2 * kLoadFrames);
  }

  void Step() { host.Step(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  void StepSeconds(double seconds) { host.RunFor(seconds); }

  headlessbackend::HeadlessBackend host;

  platform::adsdk::TestAdNetwork& Network() { return platform::adsdk::TestAdNetwork::Instance(); }
  std::vector<platform::adsdk::RecordedAdRequest> RequestsOf(platform::adsdk::AdFormat format) {
    std::vector<platform::adsdk::RecordedAdRequest> out;
    for (auto& r : Network().Requests())
      if (r.format == format) out.push_back(r);
    return out;
  }

  static long Logged(const std::string& line) {
    const auto& log = platform::Debug::Lines();
    return std::count(log.begin(), log.end(), line);
  }
  // The lines logged from index `from` on.
  static std::vector<std::string> LogFrom(std::size_t from) {
    const auto& log = platform::Debug::Lines();
    return {log.begin() + static_cast<std::ptrdiff_t>(std::min(from, log.size())), log.end()};
  }
  // The store as a restarted app would find it: reloaded from its file, so unflushed values are gone.
  static void RestartStore() { platform::Prefs::Load(); }

  testing_support::ScratchFolder dataDir{"ads-data"};
  AdMob* manager = nullptr;
  AdBanner* banner = nullptr;
  AdInterstitial* interstitial = nullptr;
};

}  // namespace ads::test
