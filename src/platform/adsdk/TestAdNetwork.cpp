/*
 * Simulates an ad network on the game's clock. Operations change the records under mutex_ and
 * queue events with a due time; Tick moves the due ones to released_, where a worker thread
 * delivers them while Tick waits, or Tick delivers them itself if no thread can be started.
 * Listeners run with mutex_ released, so they may call back into the network; what they schedule
 * goes out in a later Tick. showing_ names a record that exists, so whatever erases that record
 * must clear it too.
 */
#include "platform/adsdk/TestAdNetwork.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <system_error>
#include <utility>

#include "platform/adsdk/AdSize.h"
#include "platform/core/Debug.h"
#include "platform/core/MainLoopExecutor.h"
#include "platform/core/ProcessState.h"
#include "platform/engine/Screen.h"

namespace platform::adsdk {
namespace {
// Frame times are sums of float steps; this keeps 12 frames at 24 fps equal to half a second.
constexpr double kClockTolerance = 1e-6;
// A listener should only post work. If one hangs, the frame goes on after this long.
constexpr auto kDeliveryWait = std::chrono::seconds(10);
const Reward kTestReward{"coins", 10};

const bool kRegistered = ProcessState::Register("TestAdNetwork", [] { TestAdNetwork::Instance().Reset(); });

// A throwing listener must not take the worker down; its error goes to the debug log through the
// main loop, as the log belongs to the main thread.
void RunListener(const std::function<void()>& listener) {
  try {
    listener();
  } catch (const std::exception& error) {
    MainLoopExecutor::Post([text = std::string(error.what())] { Debug::Log("Ad event listener failed: " + text); });
  } catch (...) {
    MainLoopExecutor::Post([] { Debug::Log("Ad event listener failed"); });
  }
}

int DpToPx(float dp, int screenWidthPx, int screenHeightPx) {
  // Rounds to the nearest pixel: 50 dp at a density of 2.625 is 131.25, so 131.
  return static_cast<int>(std::lround(dp * Screen::DensityFor(static_cast<float>(screenWidthPx), static_cast<float>(screenHeightPx))));
}
}  // namespace

TestAdNetwork& TestAdNetwork::Instance() {
  // Never destroyed: ad objects held by statics may still detach from it while the process exits.
  static TestAdNetwork* const network = new TestAdNetwork;
  return *network;
}

TestAdNetwork::TestAdNetwork() = default;

TestAdNetwork::~TestAdNetwork() { StopWorker(); }

void TestAdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
  std::lock_guard lock(mutex_);
  configuration_ = configuration;
}

RequestConfiguration TestAdNetwork::GetRequestConfiguration() const {
  return Locked([this] { return configuration_.value_or(RequestConfiguration{}); });
}

void TestAdNetwork::Initialize(InitializationCallback onComplete) {
  std::lock_guard lock(mutex_);
  ++initializeCalls_;
  AdapterStatus adapter{AdapterState::Ready, "Test ad network ready", static_cast<int>(std::lround(latency_ * 1000))};
  InitializationStatus status({{kAdapterName, adapter}});
  Scheduled event(EventKind::Initialized, 0);
  // The lambda owns the callback and the status, as it runs after this call has returned.
  event.initialized = [onComplete = std::move(onComplete), status = std::move(status)] {
    if (onComplete) onComplete(status);
  };
  Schedule(std::move(event), latency_);
}

void TestAdNetwork::Attach(const std::shared_ptr<AdObject>& ad) {
  std::lock_guard lock(mutex_);
  records_[ad->Id()] = Record{ad, ad->Format()};
}

void TestAdNetwork::Load(const AdObject& ad, const AdRequest& request) {
  std::lock_guard lock(mutex_);
  if (Find(ad) == nullptr) return;
  // Copies the configuration in force now, so a later change does not alter what was recorded.
  requests_.push_back({ad.Format(), ad.UnitId(), configuration_, request.GetExtras()});
  // The outcome is fixed when the load starts; switching fill before the event is due does not
  // change it.
  if (fill_) {
    Schedule({EventKind::Loaded, ad.Id()}, latency_);
  } else {
    Schedule({EventKind::FailedToLoad, ad.Id(), AdError(AdError::kNoFill, kNoFillMessage)}, latency_);
  }
}

bool TestAdNetwork::IsLoaded(const AdObject& ad) const {
  std::lock_guard lock(mutex_);
  const Record* record = Find(ad);
  return record != nullptr && record->loaded;
}

void TestAdNetwork::SetBannerShown(const AdObject& ad, bool shown) {
  std::lock_guard lock(mutex_);
  if (Record* record = Find(ad)) record->shown = shown;
}

float TestAdNetwork::BannerHeightInPixels(const AdObject& ad) const {
  std::lock_guard lock(mutex_);
  return Find(ad) != nullptr ? static_cast<float>(BannerHeightPxLocked()) : 0.0f;
}

// The order of the checks picks the error: an ad that is not loaded, asked for while another is on
// screen, gets kAdAlreadyShowing, not kAdNotReady. A failed show leaves the record as it was, so a
// loaded ad can be tried again.
std::optional<AdError> TestAdNetwork::ShowFullScreen(const AdObject& ad) {
  std::lock_guard lock(mutex_);
  Record* record = Find(ad);
  std::optional<AdError> error;
  if (record == nullptr) {
    error = AdError(AdError::kAdNotReady, "The ad has been destroyed.");
  } else if (failShow_) {
    error = AdError(AdError::kInternalError, "The test network was told to fail this show.");
  } else if (showing_) {
    error = AdError(AdError::kAdAlreadyShowing, "Another full-screen ad is already showing.");
  } else if (!record->loaded) {
    error = AdError(AdError::kAdNotReady, "The ad is not ready.");
  }
  if (record == nullptr) return error;
  if (error) {
    // The error also reaches the ad's failed-to-show listeners, as every failed show does.
    Schedule({EventKind::FailedToShow, ad.Id(), error}, 0);
    return error;
  }
  // A full-screen ad shows once: it is used up as it goes on screen.
  record->loaded = false;
  // The same object can be loaded and shown again, and each showing may earn one reward.
  record->rewardEarned = false;
  showing_ = ad.Id();
  Schedule({EventKind::Opening, ad.Id()}, 0);
  return error;
}

// Forgets the ad and both its waiting and its released events. An event already taken off
// released_ is beyond reach here; AdObject's guard keeps it from a destroyed object.
void TestAdNetwork::Detach(const AdObject& ad) {
  std::lock_guard lock(mutex_);
  const std::uint64_t id = ad.Id();
  records_.erase(id);
  // Frees the screen for other ads and keeps the lookups of *showing_ from throwing.
  if (showing_ == id) showing_.reset();
  std::erase_if(scheduled_, [id](const Scheduled& event) { return event.adId == id; });
  std::erase_if(released_, [id](const Scheduled& event) { return event.adId == id; });
}

void TestAdNetwork::Tick(double now) {
  std::unique_lock lock(mutex_);
  clock_ = now;
  // scheduled_ is sorted by due time, so the due events are a prefix. The tolerance lets an event
  // due at 0.5 go out at clock 0.4999995.
  const auto firstLater =
      std::find_if(scheduled_.begin(), scheduled_.end(), [this](const Scheduled& event) { return event.due > clock_ + kClockTolerance; });
  if (firstLater == scheduled_.begin()) return;
  std::move(scheduled_.begin(), firstLater, std::back_inserter(released_));
  scheduled_.erase(scheduled_.begin(), firstLater);
  if (!worker_.joinable() && !deliverHere_) {
    try {
      worker_ = std::thread(&TestAdNetwork::WorkerLoop, this);
    } catch (const std::system_error& e) {
      // No threads where the game runs (the browser build has none): the events go out from here,
      // in the same order and all before Tick returns, as the worker would deliver them.
      deliverHere_ = true;
      Debug::Log(std::string("Test ad network: no worker thread (") + e.what() + "); events are delivered on the game's thread");
    }
  }
  if (deliverHere_) {
    delivering_ = true;
    while (!released_.empty()) {
      // Taken out of the queue first: Deliver releases the mutex, and a listener that destroys an
      // ad makes Detach erase from released_.
      Scheduled event = std::move(released_.front());
      released_.pop_front();
      Deliver(event, lock);
    }
    delivering_ = false;
    return;
  }
  wake_.notify_one();
  // Waiting releases mutex_ for the worker. Both conditions are needed: released_ is already empty
  // while the last event is still being delivered.
  const bool delivered = idle_.wait_for(lock, kDeliveryWait, [this] { return released_.empty() && !delivering_; });
  if (!delivered) Debug::Log("Test ad network: an ad event listener is still running; the frame goes on");
}

bool TestAdNetwork::SetFill(bool fill) {
  std::lock_guard lock(mutex_);
  fill_ = fill;
  return true;
}

bool TestAdNetwork::SetLatency(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return false;
  std::lock_guard lock(mutex_);
  latency_ = seconds;
  return true;
}

bool TestAdNetwork::SetFailShow(bool failShow) {
  std::lock_guard lock(mutex_);
  failShow_ = failShow;
  return true;
}

bool TestAdNetwork::CloseShownAd() {
  std::lock_guard lock(mutex_);
  if (!showing_) return false;
  // The screen is free at once, but listeners hear of it from a later Tick. The id must be read
  // before the reset.
  Schedule({EventKind::Closed, *showing_}, 0);
  showing_.reset();
  return true;
}

bool TestAdNetwork::EarnReward() {
  std::lock_guard lock(mutex_);
  if (!showing_) return false;
  // Cannot throw: Detach and Reset clear showing_ together with the record.
  Record& record = records_.at(*showing_);
  if (record.format != AdFormat::Rewarded || record.rewardEarned) return false;
  record.rewardEarned = true;
  Schedule({EventKind::EarnedReward, *showing_}, 0);
  return true;
}

void TestAdNetwork::SetScreenSizePx(int widthPx, int heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return;
  std::lock_guard lock(mutex_);
  screenWidthPx_ = widthPx;
  screenHeightPx_ = heightPx;
}

bool TestAdNetwork::Fill() const {
  return Locked([this] { return fill_; });
}

double TestAdNetwork::Latency() const {
  return Locked([this] { return latency_; });
}

bool TestAdNetwork::FailShow() const {
  return Locked([this] { return failShow_; });
}

std::optional<RequestConfiguration> TestAdNetwork::Configuration() const {
  return Locked([this] { return configuration_; });
}

int TestAdNetwork::InitializeCalls() const {
  return Locked([this] { return initializeCalls_; });
}

bool TestAdNetwork::IsInitialized() const {
  return Locked([this] { return initialized_; });
}

std::vector<RecordedAdRequest> TestAdNetwork::Requests() const {
  return Locked([this] { return requests_; });
}

AdScreen TestAdNetwork::Screen() const {
  return Locked([this] { return ScreenLocked(); });
}

namespace {

// A tag as the dump gives it: true or false, null when unspecified.
template <typename Tag>
nlohmann::json TagJson(Tag tag) {
  if (tag == Tag::Unspecified) return nullptr;
  return tag == Tag::True;
}

}  // namespace

// null means no configuration was set; a set one with nothing specified gives an object whose
// three values are null.
nlohmann::json TestAdNetwork::ConfigurationJson(const std::optional<RequestConfiguration>& configuration) {
  if (!configuration) return nullptr;
  nlohmann::json maxRating = nullptr;
  if (!configuration->maxAdContentRating.empty()) maxRating = configuration->maxAdContentRating;
  return {{"childDirected", TagJson(configuration->tagForChildDirectedTreatment)},
          {"maxRating", maxRating},
          {"underAgeOfConsent", TagJson(configuration->tagForUnderAgeOfConsent)}};
}

nlohmann::json TestAdNetwork::DumpJson() const {
  std::lock_guard lock(mutex_);
  nlohmann::json requests = nlohmann::json::array();
  for (const RecordedAdRequest& request : requests_) {
    requests.push_back({{"format", AdFormatName(request.format)},
                        {"unit", request.unitId},
                        {"configuration", ConfigurationJson(request.configuration)},
                        {"extras", nlohmann::json(request.extras)}});
  }
  const AdScreen screen = ScreenLocked();
  nlohmann::json showing = nullptr;
  if (screen.fullScreen) showing = AdFormatName(*screen.fullScreen);
  return {{"configuration", ConfigurationJson(configuration_)},
          {"initializeCalls", initializeCalls_},
          {"initialized", initialized_},
          {"requests", requests},
          {"banner", BannerJson(screen)},
          {"showing", showing}};
}

// Returns to the starting state. The worker is stopped first and without the lock, since it needs
// mutex_ to finish; afterwards it cannot touch the fields being cleared. Ads created earlier lose
// their records, so loading them does nothing and showing them fails.
void TestAdNetwork::Reset() {
  StopWorker();
  std::lock_guard lock(mutex_);
  clock_ = 0;
  latency_ = kDefaultLatency;
  fill_ = true;
  failShow_ = false;
  screenWidthPx_ = kDefaultScreenWidthPx;
  screenHeightPx_ = kDefaultScreenHeightPx;
  configuration_.reset();
  initializeCalls_ = 0;
  initialized_ = false;
  requests_.clear();
  records_.clear();
  showing_.reset();
  scheduled_.clear();
  released_.clear();
  nextOrder_ = 0;
}

// Needs mutex_ held. The due time counts from the last Tick's clock, not from real time: at clock
// 2.0 a delay of 0.5 gives 2.5. upper_bound places the event after those with an equal due time,
// so with 2.0 and 2.5 queued, a new 2.5 goes last and a new 2.0 goes between them.
void TestAdNetwork::Schedule(Scheduled event, double delay) {
  event.due = clock_ + delay;
  event.order = nextOrder_++;
  const auto position =
      std::upper_bound(scheduled_.begin(), scheduled_.end(), event, [](const Scheduled& a, const Scheduled& b) { return a.due < b.due; });
  scheduled_.insert(position, std::move(event));
}

// Null for an ad that was never attached or is detached. The pointer is good only while mutex_ is
// held, as Detach may erase the record.
TestAdNetwork::Record* TestAdNetwork::Find(const AdObject& ad) {
  const auto found = records_.find(ad.Id());
  return found != records_.end() ? &found->second : nullptr;
}

const TestAdNetwork::Record* TestAdNetwork::Find(const AdObject& ad) const {
  const auto found = records_.find(ad.Id());
  return found != records_.end() ? &found->second : nullptr;
}

nlohmann::json TestAdNetwork::BannerJson(const AdScreen& screen) {
  nlohmann::json banner = {{"exists", screen.bannerExists}, {"visible", screen.bannerVisible}, {"heightPx", screen.bannerHeightPx}};
  // Where the banner stands on the screen, in screen pixels (origin top-left), while it exists.
  if (const auto r = screen.BannerScreenRect()) banner["rect"] = {r->x, r->y, r->w, r->h};
  else banner["rect"] = nullptr;
  return banner;
}

AdScreen TestAdNetwork::ScreenLocked() const {
  AdScreen screen;
  // Ids grow with creation, so the last banner in the map is the newest one.
  const auto newestBanner =
      std::find_if(records_.rbegin(), records_.rend(), [](const auto& entry) { return entry.second.format == AdFormat::Banner; });
  if (newestBanner != records_.rend()) {
    screen.bannerExists = true;
    // Showing a banner before its load is done is allowed: it appears once both flags are set.
    screen.bannerVisible = newestBanner->second.shown && newestBanner->second.loaded;
    // Capped at the screen: at density 3 the banner is 960 px, but 720 on a 720 px wide screen.
    screen.bannerWidthPx = std::min(screenWidthPx_, DpToPx(kBannerWidthDp, screenWidthPx_, screenHeightPx_));
    screen.bannerHeightPx = BannerHeightPxLocked();
  }
  if (showing_) screen.fullScreen = records_.at(*showing_).format;
  return screen;
}

int TestAdNetwork::BannerHeightPxLocked() const { return DpToPx(kBannerHeightDp, screenWidthPx_, screenHeightPx_); }

// Entered and left with the lock held, but releases it while listeners run: they may call network
// operations, which lock mutex_ themselves. The network's state is updated before that, so
// listeners see it.
void TestAdNetwork::Deliver(Scheduled& event, std::unique_lock<std::mutex>& lock) {
  if (event.kind == EventKind::Initialized) {
    initialized_ = true;
    lock.unlock();
    RunListener(event.initialized);
    lock.lock();
    return;
  }
  const auto found = records_.find(event.adId);
  if (found == records_.end()) return;
  // Holding a shared pointer keeps the object alive while the mutex is released, even if its owner
  // lets go of it meanwhile.
  std::shared_ptr<AdObject> target = found->second.object.lock();
  if (!target) return;
  // The state changes as the event goes out, so a listener that asks IsLoaded sees it.
  if (event.kind == EventKind::Loaded) found->second.loaded = true;
  lock.unlock();
  target->Deliver([&] {
    RunListener([&] {
      switch (event.kind) {
        case EventKind::Loaded: target->loaded.Invoke(); break;
        case EventKind::FailedToLoad: target->failedToLoad.Invoke(*event.error); break;
        case EventKind::Opening: target->opening.Invoke(); break;
        case EventKind::FailedToShow: target->failedToShow.Invoke(*event.error); break;
        case EventKind::Closed: target->closed.Invoke(); break;
        case EventKind::EarnedReward: target->earnedReward.Invoke(kTestReward); break;
        case EventKind::Initialized: break;
      }
    });
  });
  // If this is the last reference, the object and its listeners are destroyed here, outside the
  // mutex, where their destructors may still call the network.
  target.reset();
  lock.lock();
}

void TestAdNetwork::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    // The predicate also covers a notify sent before this thread first waits, as happens when Tick
    // has just started it.
    wake_.wait(lock, [this] { return stopping_ || !released_.empty(); });
    if (stopping_) return;
    delivering_ = true;
    while (!released_.empty() && !stopping_) {
      Scheduled event = std::move(released_.front());
      released_.pop_front();
      Deliver(event, lock);
    }
    delivering_ = false;
    idle_.notify_all();
  }
}

// Must not be called from a listener on the worker, which would have to join itself. The flag is
// set under mutex_ so the worker cannot miss it between its check and its sleep, and the lock is
// dropped before the join because the worker needs it to wake.
void TestAdNetwork::StopWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  std::lock_guard lock(mutex_);
  stopping_ = false;
}

}  // namespace platform::adsdk
