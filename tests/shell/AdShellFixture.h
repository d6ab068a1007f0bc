// The shell fixture with the real ad layer on the test ad network: an ad manager kept across scene
// changes with its banner and interstitial, initialised on start. Frames run through the headless
// backend so the network delivers its events; Steps() is the frame to use in these tests.
#pragma once
#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "backends/headless/HeadlessBackend.h"
#include "platform/adsdk/TestAdNetwork.h"
#include "shell/ShellFixture.h"

namespace shell::test {

class AdShellFixture : public ShellFixture {
 protected:
  // The ad manager, as the first screen holds it.
  void AddAdManager() {
    platform::GameObject* o = Root("AdMob");
    admob = o->AddComponent<ads::AdMob>();
    admob->banner = o->AddComponent<ads::AdBanner>();
    admob->interstital = o->AddComponent<ads::AdInterstitial>();
    admob->dontDestroyOnLoad = true;
    admob->initializeOnStart = true;
  }
  // Brings the scene to life and runs until the SDK has started and both ads have come in (or not).
  void GoAndLoadAds() {
    Go();
    host.RunFor(2.0);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) host.Step();
  }
  static platform::adsdk::TestAdNetwork& Network() { return platform::adsdk::TestAdNetwork::Instance(); }
  static bool BannerVisible() { return Network().Screen().bannerVisible; }
  static bool AdOnScreen() { return Network().Screen().fullScreen.has_value(); }

  ads::AdMob* admob = nullptr;
  headlessbackend::HeadlessBackend host;
};

}  // namespace shell::test
