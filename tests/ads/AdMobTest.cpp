/*
 * Checks how the ads manager starts, which settings go out with its requests and what its switches
 * store. A typical test builds a manager through the fixture, initialises it and steps frames: the
 * network's completion is queued to the main loop, and there it triggers the first banner and
 * interstitial loads. The recorded requests, the log and the stored preferences are then compared
 * with what is expected. The last test covers the unit ids on their own, without a manager.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ads/AdMob.h"
#include "ads/AdUnitSettings.h"
#include "ads/AdsFixture.h"
#include "ads/AgeData.h"
#include "platform/adsdk/RequestConfiguration.h"
#include "platform/core/MainLoopExecutor.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"

namespace ads::test {
namespace {

using platform::adsdk::AdFormat;
using platform::adsdk::TagForChildDirectedTreatment;
using platform::adsdk::TagForUnderAgeOfConsent;

// Extras are compared as a whole map, so an additional key fails a test just as a missing one
// does.
const std::map<std::string, std::string> kNonPersonalised{{"npa", "1"}};

class AdMobTest : public AdsFixture {};

// A failed ASSERT returns from this helper, not from the calling test, and so guards the reads of
// the optional below it. The unit id in each message tells which request was wrong.
void ExpectChildDirected(const platform::adsdk::RecordedAdRequest& r) {
  ASSERT_TRUE(r.configuration.has_value()) << r.unitId;
  EXPECT_EQ(r.configuration->tagForChildDirectedTreatment, TagForChildDirectedTreatment::True) << r.unitId;
  EXPECT_EQ(r.configuration->maxAdContentRating, "G") << r.unitId;
  EXPECT_EQ(r.configuration->tagForUnderAgeOfConsent, TagForUnderAgeOfConsent::True) << r.unitId;
}

TEST_F(AdMobTest, FirstStartStoresTheSwitchesAndRequestsChildDirectedNonPersonalisedTestAds) {
  // Being offline is logged but holds nothing back: the initialisation and both loads still
  // follow.
  platform::Application::SetInternetReachable(false);
  MakeManager();
  Go();
  Step();
  const std::size_t mark = platform::Debug::Lines().size();
  manager->Initialize();
  // One load time is for the initialisation and one for the loads that it triggers.
  Steps(2 * kLoadFrames);

  EXPECT_TRUE(AdMob::IsInitialized());
  EXPECT_TRUE(AdMob::AdsOn());
  EXPECT_FALSE(AdMob::AdConsent());
  // Restarting the store discards what was not flushed, so the reads after it prove that the
  // values were written out. The default of -1 tells a missing key from a stored 0.
  RestartStore();
  EXPECT_EQ(platform::Prefs::GetInt(AdMob::adsOnKey, -1), 1);
  EXPECT_EQ(platform::Prefs::GetInt(AdMob::adConsentKey, -1), 0);

  const std::vector<std::string> expected{"Initializing AdMob...",
                                          "Internet Reachability: False",
                                          "AdsOn: True",
                                          "Ad Consent: False",
                                          "Age: not set",
                                          "Adapter: GADMobileAds is initialized.",
                                          "AdMob initialized",
                                          "Requesting banner ad...",
                                          "Requesting interstitial ad...",
                                          "Loaded banner ad",
                                          "Loaded interstitial ad"};
  // The whole list is compared, so order counts too: the switches are logged before the network
  // reports in, and both requests go out before either load returns.
  EXPECT_EQ(LogFrom(mark), expected);

  const auto requests = Network().Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].format, AdFormat::Banner);
  EXPECT_EQ(requests[0].unitId, AdBanner::kTestUnitId);
  EXPECT_EQ(requests[1].format, AdFormat::Interstitial);
  EXPECT_EQ(requests[1].unitId, AdInterstitial::kTestUnitId);
  for (const auto& r : requests) {
    ExpectChildDirected(r);
    EXPECT_EQ(r.extras, kNonPersonalised);
  }
}

TEST_F(AdMobTest, CreationAndStartAreLoggedAndInitializeOnStartInitializes) {
  MakeManager();
  manager->initializeOnStart = true;
  Go();
  EXPECT_EQ(AdMob::Instance(), manager);
  EXPECT_EQ(Logged("AdMob awake..."), 1);
  Step();
  EXPECT_EQ(Logged("AdMob start..."), 1);
  EXPECT_EQ(Logged("Initializing AdMob..."), 1);
  // The manager's object has to end up in the persistent scene.
  EXPECT_EQ(platform::Engine::PersistentScene(), manager->Object()->OwnerScene());
}

TEST_F(AdMobTest, StoredAdsOffKeepsEveryFormatFromLoadingAndTheBannerHidden) {
  platform::Prefs::SetInt(AdMob::adsOnKey, 0);
  StartAds();
  EXPECT_EQ(Logged("AdsOn: False"), 1);
  EXPECT_FALSE(AdMob::AdsOn());
  EXPECT_TRUE(AdMob::IsInitialized());
  // The stored switch stops the loads but not the initialisation, which still completes.
  EXPECT_TRUE(Network().Requests().empty());
  EXPECT_TRUE(banner->Hidden());
  banner->SetHidden(false);
  EXPECT_TRUE(banner->Hidden());
  RestartStore();
  EXPECT_EQ(platform::Prefs::GetInt(AdMob::adsOnKey, -1), 0);
}

TEST_F(AdMobTest, ConsentDropsTheExtraFromLaterLoadsUntilTheNextInitialize) {
  StartAds();
  AdMob::SetAdConsent(true);
  RestartStore();
  EXPECT_EQ(platform::Prefs::GetInt(AdMob::adConsentKey, -1), 1);
  // Consent takes effect with the next request, which goes out without the npa extra while the
  // child-directed settings stay.
  banner->Request();
  EXPECT_TRUE(Network().Requests().back().extras.empty());
  ExpectChildDirected(Network().Requests().back());

  // A second initialisation (a later age-gate removal, or the next start) turns consent off again and
  // repeats the first loads of banner and interstitial.
  manager->Initialize();
  Steps(kLoadFrames);
  EXPECT_FALSE(AdMob::AdConsent());
  EXPECT_EQ(Logged("AdMob initialized"), 2);
  const auto requests = Network().Requests();
  // Two requests from the start, one made by hand and two from the second initialisation give 5,
  // so indices 3 and 4 are the repeated pair.
  ASSERT_EQ(requests.size(), 5u);
  for (std::size_t i = 3; i < 5; ++i) {
    EXPECT_EQ(requests[i].extras, kNonPersonalised);
    ExpectChildDirected(requests[i]);
  }
  EXPECT_EQ(RequestsOf(AdFormat::Banner).size(), 3u);
  EXPECT_EQ(RequestsOf(AdFormat::Interstitial).size(), 2u);
}

TEST_F(AdMobTest, TheCompletionActsOnTheMainLoopNotOnTheNetworksThread) {
  MakeManager();
  Go();
  manager->Initialize();
  // The network delivers the completion on its own thread during Tick; the manager only queues it.
  Network().Tick(platform::Time::Now() + 1.0);
  // Tick was called directly, without a full step, so the queued work waits until Drain below. If
  // the manager acted on the delivering thread, it would already be initialised here and its
  // requests made.
  EXPECT_FALSE(AdMob::IsInitialized());
  EXPECT_TRUE(Network().Requests().empty());
  EXPECT_GE(platform::MainLoopExecutor::Pending(), 1u);
  platform::MainLoopExecutor::Drain();
  EXPECT_TRUE(AdMob::IsInitialized());
  EXPECT_EQ(Network().Requests().size(), 2u);
}

TEST_F(AdMobTest, ACompletionArrivingAfterTheManagerIsGoneDoesNothing) {
  MakeManager();
  Go();
  manager->Initialize();
  // The manager goes while its completion is still on the way. The frames that follow deliver the
  // completion, which must request nothing.
  platform::Engine::Destroy(manager->Object());
  Steps(kLoadFrames);
  EXPECT_EQ(AdMob::Instance(), nullptr);
  EXPECT_EQ(AdMob::Banner(), nullptr);
  EXPECT_TRUE(Network().Requests().empty());
}

// An age and the line it is logged as. 0 reads as not set, while the other ages listed, -1
// included, are printed as numbers.
struct AgeLineCase {
  int age;
  const char* line;
};

class AdMobAgeLineTest : public AdsFixture, public ::testing::WithParamInterface<AgeLineCase> {};

TEST_P(AdMobAgeLineTest, TheAgeIsLoggedAndTheConfigurationIsTheSameForEveryAge) {
  // The age has to be set before the start because its line is logged during the initialisation.
  AgeData::Age = GetParam().age;
  StartAds();
  EXPECT_EQ(Logged(GetParam().line), 1);
  ASSERT_EQ(Network().Requests().size(), 2u);
  // None of the listed ages, 30 included, loosens the child-directed settings.
  for (const auto& r : Network().Requests()) ExpectChildDirected(r);
}

INSTANTIATE_TEST_SUITE_P(AdAgeLines, AdMobAgeLineTest,
                         ::testing::Values(AgeLineCase{0, "Age: not set"}, AgeLineCase{8, "Age: 8"}, AgeLineCase{30, "Age: 30"},
                                           AgeLineCase{-1, "Age: -1"}));

TEST_F(AdMobTest, SwitchSettersStoreFlushLogAndSteerTheBanner) {
  StartAds();
  ASSERT_FALSE(banner->Hidden());

  AdMob::SetFullOn(true);
  EXPECT_EQ(Logged("FullOn: True"), 1);
  EXPECT_TRUE(AdMob::FullOn());
  AdMob::SetAdsOn(false);
  EXPECT_EQ(Logged("AdsOn: False"), 1);
  EXPECT_TRUE(banner->Hidden());
  EXPECT_FALSE(Network().Screen().bannerVisible);
  // The setters must have flushed by themselves, since the restart keeps just what was written
  // out.
  RestartStore();
  EXPECT_EQ(platform::Prefs::GetInt(AdMob::fullOnKey, -1), 1);
  EXPECT_EQ(platform::Prefs::GetInt(AdMob::adsOnKey, -1), 0);

  // Deleting the stored consent leaves the flag alone and is not flushed by itself.
  AdMob::SetAdConsent(true);
  AdMob::ResetAdConsentKey();
  EXPECT_FALSE(platform::Prefs::HasKey(AdMob::adConsentKey));
  EXPECT_TRUE(AdMob::AdConsent());
  // The deletion was not flushed, so the restart brings back the key that SetAdConsent had stored.
  RestartStore();
  EXPECT_TRUE(platform::Prefs::HasKey(AdMob::adConsentKey));
}

TEST_F(AdMobTest, ALaterManagerReplacesTheInstanceAndDestroyingEitherLeavesNone) {
  MakeManager();
  Go();
  AdMob* first = manager;
  AdMob* second = Root("SecondManager")->AddComponent<AdMob>();
  EXPECT_EQ(AdMob::Instance(), second);
  // The second manager's object was given no banner, so Banner returns null while that manager is
  // the instance.
  EXPECT_EQ(AdMob::Banner(), nullptr);
  platform::Engine::Destroy(first->Object());
  Step();
  // Destroying the first manager clears the instance even though the second one held it, so code
  // that uses Instance has to expect null while a manager still exists.
  EXPECT_EQ(AdMob::Instance(), nullptr);
}

TEST_F(AdMobTest, WithTestAdsOffEveryFormatLoadsTheMakersUnit) {
  MakeManager(/*testAds=*/false);
  Go();
  Step();
  manager->Initialize();
  // One load time is enough for both requests to go out; the loads themselves need not finish, as
  // just the unit ids are compared.
  Steps(kLoadFrames);
  ASSERT_EQ(Network().Requests().size(), 2u);
  EXPECT_EQ(Network().Requests()[0].unitId, AdUnitSettings::Active().banner);
  EXPECT_EQ(Network().Requests()[1].unitId, AdUnitSettings::Active().interstitial);
}

TEST(AdUnitSettingsTest, UnitIdsMustHaveThePublishersForm) {
  // The active settings belong to the whole process and this test has no fixture, so it resets
  // them before and after.
  platform::ProcessState::ResetAll();
  const AdUnitSettings defaults;
  for (const std::string& id : {defaults.banner, defaults.interstitial, defaults.rewarded}) EXPECT_TRUE(AdUnitSettings::IsUnitId(id)) << id;
  struct Case {
    const char* id;
    bool valid;
  };
  // The accepted form is the prefix, 16 digits, a slash and 10 digits. Near misses are refused: 15
  // digits before the slash, 9 after it, a hyphen in its place, a letter among the digits or a
  // trailing space.
  for (const Case& c :
       {Case{"ca-app-pub-3940256099942544/6300978111", true}, Case{"ca-app-pub-394025609994254/6300978111", false},
        Case{"ca-app-pub-3940256099942544/630097811", false}, Case{"ca-app-pub-3940256099942544-6300978111", false},
        Case{"ca-app-pub-39402560999425x4/6300978111", false}, Case{"ca-app-pub-3940256099942544/6300978111 ", false}, Case{"", false}})
    EXPECT_EQ(AdUnitSettings::IsUnitId(c.id), c.valid) << '"' << c.id << '"';

  AdUnitSettings broken;
  broken.rewarded = "my-unit";
  // One malformed id refuses the whole set and leaves the active one as it was.
  EXPECT_FALSE(AdUnitSettings::Use(broken));
  EXPECT_EQ(AdUnitSettings::Active().rewarded, defaults.rewarded);
  AdUnitSettings other;
  other.banner = "ca-app-pub-1111111111111111/2222222222";
  EXPECT_TRUE(AdUnitSettings::Use(other));
  // A banner constructed after Use already carries the new unit id.
  EXPECT_EQ(AdBanner().adUnitId, other.banner);
  platform::ProcessState::ResetAll();
  EXPECT_EQ(AdUnitSettings::Active().banner, defaults.banner);
}

}  // namespace
}  // namespace ads::test
