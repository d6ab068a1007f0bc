// The ad manager: the one object that talks to the ad SDK as a whole. It holds the banner and the
// interstitial components (other screens reach them through Banner() and Interstitial()), owns the
// process-wide ad switches and the consent flag with their preference keys, installs the
// child-directed request configuration, initialises the SDK and builds the request every format loads
// with. The game is for children: every initialisation tags requests as child-directed with the
// highest content rating "G", and consent only decides whether requests ask for non-personalised ads.
#pragma once
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/InitializationStatus.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Registry.h"

namespace ads {

class AdBanner;
class AdInterstitial;

class AdMob : public platform::Behaviour {
 public:
  static constexpr const char* adsOnKey = "AdsOn";
  static constexpr const char* fullOnKey = "FullOn";
  static constexpr const char* adConsentKey = "AdConsent";
  static constexpr const char* kMaxAdContentRating = "G";

  // While true every format loads the network's published test unit instead of the maker's own.
  bool testAds = true;
  AdBanner* banner = nullptr;
  AdInterstitial* interstital = nullptr;
  bool dontDestroyOnLoad = false;
  bool initializeOnStart = false;

  // Master switch: while false no format loads or shows ads. Loaded from the store by Initialize.
  static bool adsOn;
  // A second stored switch that nothing reads.
  static bool fullOn;
  // Consent to personalised ads; every Initialize turns it off.
  static bool adConsent;
  // The registered ad manager (the last one created); cleared when any ad manager is destroyed.
  static AdMob* instance;

  // True once the SDK has reported its initialisation complete; never false again.
  static bool IsInitialized() { return initialized; }
  // `testAds` of the registered manager; true when there is none, so a broken setup never loads the
  // maker's own units.
  static bool TestAds();
  static bool AdsOn() { return adsOn; }
  // Stores v under "AdsOn", flushes, logs "AdsOn: True|False" and hides the banner when v is false
  // (or lets it show when v is true).
  static void SetAdsOn(bool v);
  static bool FullOn() { return fullOn; }
  // As SetAdsOn, with key "FullOn" and log prefix "FullOn: ".
  static void SetFullOn(bool v);
  static bool AdConsent() { return adConsent; }
  // Stores v under "AdConsent" and flushes; loads made from now on follow it.
  static void SetAdConsent(bool v);
  // Deletes the stored consent (no flush of its own).
  static void ResetAdConsentKey();
  // The components of the registered manager; nullptr without one.
  static AdBanner* Banner();
  static AdInterstitial* Interstitial();
  static AdMob* Instance() { return instance; }
  // A new request: with the extra "npa" = "1" (non-personalised ads) while there is no consent.
  static platform::adsdk::AdRequest GetAdRequest();

  // Reads the ads switch, turns consent off, installs the child-directed configuration and starts the
  // SDK; when it reports completion (on the main loop) the banner and the interstitial are requested.
  // Called on the start step when initializeOnStart is set, and by the age gate when it goes away.
  void Initialize();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void Declare(platform::TypeBuilder<AdMob>& t);

 private:
  // The SDK's completion, brought to the main loop.
  void OnInitializationComplete(const platform::adsdk::InitializationStatus& status);
  // Stores a switch, flushes, logs it and shows or hides the banner after it.
  static void StoreSwitch(const char* key, bool& flag, bool v);

  static bool initialized;
};

}  // namespace ads
