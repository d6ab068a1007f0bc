/*
 * Brings the ad SDK up and holds the process-wide ad state that every ad request depends on. Awake
 * registers the manager; Initialize restores the ads switch, turns consent off, installs the
 * request configuration and only then starts the SDK. Completion is posted back to the main loop,
 * where OnInitializationComplete marks the SDK ready and asks the banner and the interstitial to
 * load. The switches, the consent flag and the instance pointer are static, so other classes read
 * them without holding a manager.
 */
#include "ads/AdMob.h"

#include <string>
#include <utility>

#include "ads/AdBanner.h"
#include "ads/AdEventRelay.h"
#include "ads/AdInterstitial.h"
#include "ads/AgeData.h"
#include "platform/adsdk/MobileAds.h"
#include "platform/adsdk/RequestConfiguration.h"
#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Prefs.h"

namespace ads {

bool AdMob::initialized = false;
bool AdMob::adsOn = false;
bool AdMob::fullOn = false;
bool AdMob::adConsent = true;
AdMob* AdMob::instance = nullptr;

namespace {
const char* TrueFalse(bool v) { return v ? "True" : "False"; }
}  // namespace

bool AdMob::TestAds() { return instance ? instance->testAds : true; }

// Saving comes first, then the flag, then the banner, so anything reached from SetBannerHidden
// already sees the new value. SetAdsOn(false), for instance, stores 0, sets adsOn to false and
// calls SetBannerHidden(true).
void AdMob::StoreSwitch(const char* key, bool& flag, bool v) {
  platform::Prefs::SetInt(key, v ? 1 : 0);
  platform::Prefs::Save();
  flag = v;
  platform::Debug::Log(std::string(key) + ": " + TrueFalse(v));
  AdBanner::SetBannerHidden(!v);
}

void AdMob::SetAdsOn(bool v) { StoreSwitch(adsOnKey, adsOn, v); }

void AdMob::SetFullOn(bool v) { StoreSwitch(fullOnKey, fullOn, v); }

void AdMob::SetAdConsent(bool v) {
  platform::Prefs::SetInt(adConsentKey, v ? 1 : 0);
  platform::Prefs::Save();
  adConsent = v;
}

// Only the stored key goes; adConsent in memory keeps its value until the next SetAdConsent.
void AdMob::ResetAdConsentKey() { platform::Prefs::DeleteKey(adConsentKey); }

AdBanner* AdMob::Banner() { return instance ? instance->banner : nullptr; }

AdInterstitial* AdMob::Interstitial() { return instance ? instance->interstital : nullptr; }

platform::adsdk::AdRequest AdMob::GetAdRequest() {
  platform::adsdk::AdRequest::Builder builder;
  if (!adConsent) builder.AddExtra("npa", "1");
  return builder.Build();
}

void AdMob::Awake() {
  platform::Debug::Log("AdMob awake...");
  instance = this;
  if (dontDestroyOnLoad) platform::Engine::DontDestroyOnLoad(Object());
}

void AdMob::Start() {
  platform::Debug::Log("AdMob start...");
  if (initializeOnStart) Initialize();
}

void AdMob::OnDestroy() { instance = nullptr; }

void AdMob::Initialize() {
  platform::Debug::Log("Initializing AdMob...");
  platform::Debug::Log(std::string("Internet Reachability: ") + TrueFalse(platform::Application::InternetReachable()));
  // A missing key reads as 1, so ads are on at first launch. Going through SetAdsOn also writes
  // the value back and updates the banner.
  SetAdsOn(platform::Prefs::GetInt(adsOnKey, 1) != 0);
  // Has to precede the first load: GetAdRequest reads this flag when a request is built, so the
  // loads started on completion carry "npa".
  SetAdConsent(false);
  platform::Debug::Log(std::string("Ad Consent: ") + TrueFalse(adConsent));
  platform::Debug::Log("Age: " + (AgeData::Age == 0 ? std::string("not set") : std::to_string(AgeData::Age)));

  platform::adsdk::RequestConfiguration configuration;
  configuration.tagForChildDirectedTreatment = platform::adsdk::TagForChildDirectedTreatment::True;
  configuration.maxAdContentRating = kMaxAdContentRating;
  configuration.tagForUnderAgeOfConsent = platform::adsdk::TagForUnderAgeOfConsent::True;
  // Installed before the SDK starts, so it is in place when OnInitializationComplete makes the
  // first requests.
  platform::adsdk::MobileAds::SetRequestConfiguration(configuration);

  // The SDK reports completion on its own thread; the steps that follow touch the game's state, so
  // they run on the main loop (and not at all once this manager is gone).
  platform::adsdk::MobileAds::Initialize([this, alive = LifeToken()](const platform::adsdk::InitializationStatus& status) {
    // The status is copied into the posted step because that step runs after the SDK's callback,
    // and its reference, may be gone.
    AdEventRelay::Post(alive, [this, status] { OnInitializationComplete(status); });
  });
}

void AdMob::OnInitializationComplete(const platform::adsdk::InitializationStatus& status) {
  for (const auto& [name, adapter] : status.GetAdapterStatusMap()) {
    if (adapter.initializationState == platform::adsdk::AdapterState::NotReady) platform::Debug::Log("Adapter: " + name + " not ready.");
    else if (adapter.initializationState == platform::adsdk::AdapterState::Ready)
      platform::Debug::Log("Adapter: " + name + " is initialized.");
  }
  // Set whatever the adapters report: one that is not ready is logged and holds nothing back.
  initialized = true;
  platform::Debug::Log("AdMob initialized");
  if (banner) banner->Request();
  if (interstital) interstital->Request();
}

void AdMob::Declare(platform::TypeBuilder<AdMob>& t) {
  t.Field("testAds", &AdMob::testAds)
      .Field("banner", &AdMob::banner)
      .Field("interstital", &AdMob::interstital)
      .Field("dontDestroyOnLoad", &AdMob::dontDestroyOnLoad)
      .Field("initializeOnStart", &AdMob::initializeOnStart);
  t.Handler("Initialize", &AdMob::Initialize);
  t.Static("IsInitialized", &initialized)
      .Static("adsOn", &adsOn)
      .Static("fullOn", &fullOn)
      .Static("adConsent", &adConsent)
      .Static("instance", &instance);
}

DRESSUP_REGISTER(AdMob)

}  // namespace ads
