// A test stand-in for a network whose full-screen ads can fail after Show() has returned (the ad was
// accepted, then the SDK reports that it could not be shown). Everything else is the test ad network:
// loads, the worker thread, the record of requests. FailShownAdLater() delivers the failure from a
// thread of its own, as a real SDK would. Install it with MobileAds::UseNetwork before the ad objects
// are made; ProcessState::ResetAll takes it out again.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/TestAdNetwork.h"

namespace ads::test {

class LateShowFailureNetwork final : public platform::adsdk::AdNetwork {
 public:
  void SetRequestConfiguration(const platform::adsdk::RequestConfiguration& c) override { Real().SetRequestConfiguration(c); }
  platform::adsdk::RequestConfiguration GetRequestConfiguration() const override { return Real().GetRequestConfiguration(); }
  void Initialize(InitializationCallback onComplete) override { Real().Initialize(std::move(onComplete)); }
  void Attach(const std::shared_ptr<platform::adsdk::AdObject>& ad) override {
    {
      std::lock_guard lock(mutex_);
      objects_[ad->Id()] = ad;
    }
    Real().Attach(ad);
  }
  void Load(const platform::adsdk::AdObject& ad, const platform::adsdk::AdRequest& request) override { Real().Load(ad, request); }
  bool IsLoaded(const platform::adsdk::AdObject& ad) const override {
    std::lock_guard lock(mutex_);
    return shown_ != ad.Id() && Real().IsLoaded(ad);
  }
  void SetBannerShown(const platform::adsdk::AdObject& ad, bool shown) override { Real().SetBannerShown(ad, shown); }
  float BannerHeightInPixels(const platform::adsdk::AdObject& ad) const override { return Real().BannerHeightInPixels(ad); }
  // Accepts the show without putting anything up; the failure comes with FailShownAdLater.
  std::optional<platform::adsdk::AdError> ShowFullScreen(const platform::adsdk::AdObject& ad) override {
    std::lock_guard lock(mutex_);
    shown_ = ad.Id();
    return std::nullopt;
  }
  void Detach(const platform::adsdk::AdObject& ad) override { Real().Detach(ad); }
  void Tick(double now) override { Real().Tick(now); }
  void SetScreenSizePx(int widthPx, int heightPx) override { Real().SetScreenSizePx(widthPx, heightPx); }
  platform::adsdk::AdScreen Screen() const override { return Real().Screen(); }
  bool CloseShownAd() override { return Real().CloseShownAd(); }
  bool EarnReward() override { return Real().EarnReward(); }
  nlohmann::json DumpJson() const override { return Real().DumpJson(); }

  // Reports, from another thread, that the accepted ad could not be shown. False when none was.
  bool FailShownAdLater() {
    std::shared_ptr<platform::adsdk::AdObject> ad;
    {
      std::lock_guard lock(mutex_);
      if (!shown_) return false;
      ad = objects_[*shown_].lock();
      shown_.reset();
    }
    if (!ad) return false;
    std::thread sdk([ad] {
      ad->Deliver([&] { ad->failedToShow.Invoke(platform::adsdk::AdError(platform::adsdk::AdError::kInternalError, "Renderer gone")); });
    });
    sdk.join();
    return true;
  }

 private:
  static platform::adsdk::TestAdNetwork& Real() { return platform::adsdk::TestAdNetwork::Instance(); }

  mutable std::mutex mutex_;
  std::map<std::uint64_t, std::weak_ptr<platform::adsdk::AdObject>> objects_;
  std::optional<std::uint64_t> shown_;
};

}  // namespace ads::test
