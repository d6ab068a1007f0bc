// The ad network the game ships with: it serves the network's test ads, with a settable latency,
// fill and show failures, and it keeps a record of everything the game asked of it.
//
// Threading and time. Every event (a load's outcome, the end of initialisation, an ad opening,
// closing, failing to show, a reward) is delivered from the network's own worker thread, never from
// the caller's (where no thread can be had, as in the browser, Tick delivers them itself). Time is
// game time: the engine loop calls Tick(Time::Now()) on the main thread once
// per frame, before the main-loop executor drains. An event is due a latency after the Tick time
// that preceded its cause (zero latency: due at the next Tick). Tick hands every event due by `now`
// to the worker and returns once the worker has delivered all of them, so whatever the listeners
// posted is in the executor before it drains. Nothing is delivered between Ticks. The same script
// therefore gives the same frames on every run, on the headless clock and on the desktop's.
//
// What is on screen: at most one full-screen ad (Show puts it up, the player closes it with
// CloseShownAd), and the banner views, of which the newest one counts as "the banner".
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/AdScreen.h"
#include "platform/adsdk/RecordedAdRequest.h"

namespace platform::adsdk {

class TestAdNetwork final : public AdNetwork {
 public:
  static constexpr double kDefaultLatency = 0.5;
  static constexpr int kDefaultScreenWidthPx = 1080;
  static constexpr int kDefaultScreenHeightPx = 1920;
  static constexpr const char* kNoFillMessage = "No fill";
  static constexpr const char* kAdapterName = "GADMobileAds";

  // The process's network; MobileAds uses it unless another one is installed.
  static TestAdNetwork& Instance();

  TestAdNetwork();
  ~TestAdNetwork() override;

  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  RequestConfiguration GetRequestConfiguration() const override;
  void Initialize(InitializationCallback onComplete) override;
  void Attach(const std::shared_ptr<AdObject>& ad) override;
  void Load(const AdObject& ad, const AdRequest& request) override;
  bool IsLoaded(const AdObject& ad) const override;
  void SetBannerShown(const AdObject& ad, bool shown) override;
  float BannerHeightInPixels(const AdObject& ad) const override;
  std::optional<AdError> ShowFullScreen(const AdObject& ad) override;
  void Detach(const AdObject& ad) override;

  // Main thread, once per frame, with the game time; see above. Never from a listener.
  void Tick(double now) override;
  void SetScreenSizePx(int widthPx, int heightPx) override;
  AdScreen Screen() const override;
  bool CloseShownAd() override;
  bool EarnReward() override;
  nlohmann::json DumpJson() const override;
  // The test controls always apply (SetLatency refuses a negative or non-finite value).
  bool SetFill(bool fill) override;
  bool SetLatency(double seconds) override;
  bool SetFailShow(bool failShow) override;

  bool Fill() const;
  double Latency() const;
  bool FailShow() const;
  // None until the game sets a request configuration.
  std::optional<RequestConfiguration> Configuration() const;
  int InitializeCalls() const;
  bool IsInitialized() const;
  // Every load, in the order the network received them.
  std::vector<RecordedAdRequest> Requests() const;

  // Back to the state of a new process: the worker is stopped, every record and scheduled event
  // dropped, the settings back to their defaults. Main thread, not from a listener.
  void Reset();

 private:
  // A request configuration as the dump gives it (null when none was set).
  static nlohmann::json ConfigurationJson(const std::optional<RequestConfiguration>& configuration);
  static nlohmann::json BannerJson(const AdScreen& screen);

  enum class EventKind { Initialized, Loaded, FailedToLoad, Opening, FailedToShow, Closed, EarnedReward };
  struct Scheduled {
    Scheduled(EventKind kind, std::uint64_t adId, std::optional<AdError> error = std::nullopt)
        : kind(kind), adId(adId), error(std::move(error)) {}

    EventKind kind;
    // The ad the event is for; 0 for the end of an initialisation.
    std::uint64_t adId;
    std::optional<AdError> error;
    std::function<void()> initialized;
    // Set by Schedule.
    double due = 0;
    std::uint64_t order = 0;
  };
  struct Record {
    std::weak_ptr<AdObject> object;
    AdFormat format = AdFormat::Banner;
    bool loaded = false;
    bool shown = false;
    bool rewardEarned = false;
  };

  // Runs read under the lock and returns its result.
  template <class Read>
  auto Locked(Read read) const {
    std::lock_guard lock(mutex_);
    return read();
  }
  // All with mutex_ held.
  // Due `delay` seconds after the last Tick.
  void Schedule(Scheduled event, double delay);
  Record* Find(const AdObject& ad);
  const Record* Find(const AdObject& ad) const;
  AdScreen ScreenLocked() const;
  int BannerHeightPxLocked() const;
  void Deliver(Scheduled& event, std::unique_lock<std::mutex>& lock);

  void WorkerLoop();
  void StopWorker();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::thread worker_;
  bool stopping_ = false;
  bool delivering_ = false;
  // Set when no worker thread can be had: Tick delivers the events itself.
  bool deliverHere_ = false;

  double clock_ = 0;
  double latency_ = kDefaultLatency;
  bool fill_ = true;
  bool failShow_ = false;
  int screenWidthPx_ = kDefaultScreenWidthPx;
  int screenHeightPx_ = kDefaultScreenHeightPx;

  std::optional<RequestConfiguration> configuration_;
  int initializeCalls_ = 0;
  bool initialized_ = false;
  std::vector<RecordedAdRequest> requests_;
  std::map<std::uint64_t, Record> records_;
  std::optional<std::uint64_t> showing_;

  // Waiting for their time, ordered by (due, order).
  std::vector<Scheduled> scheduled_;
  // Due: handed to the worker by Tick.
  std::deque<Scheduled> released_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace platform::adsdk
