// Banner views on the test network: what the screen shows, the banner's size, and destroying a
// banner while its load is still under way.
#include <memory>

#include "AdSdkFixture.h"
#include "platform/adsdk/BannerView.h"
#include "platform/engine/Screen.h"

namespace platform::adsdk {
namespace {

using AdBanner = AdSdkFixture;

// The caller owns the view, so a test can end its life early with reset() or by leaving the scope.
// The unit matters only where two views exist at once.
std::unique_ptr<BannerView> MakeBanner(const char* unit = "unit") {
  return std::make_unique<BannerView>(unit, AdSize::Banner, AdPosition::Bottom);
}

// Visibility needs both Show and a finished load. Hide keeps the loaded ad, so the second Show
// brings it back without another LoadAd.
TEST_F(AdBanner, VisibleOnlyWhileShownAndLoaded) {
  auto banner = MakeBanner();
  EXPECT_TRUE(network.Screen().bannerExists);
  EXPECT_FALSE(network.Screen().bannerVisible) << "a new view starts hidden";
  banner->Show();
  banner->LoadAd(AdRequest::Builder().Build());
  // Eleven frames are 11/24 s, about 0.46 s; the twelfth reaches the 0.5 s at which the load
  // completes.
  Frames(11);
  EXPECT_FALSE(network.Screen().bannerVisible) << "shown, but nothing loaded yet";
  Frame();
  EXPECT_TRUE(network.Screen().bannerVisible);
  banner->Hide();
  EXPECT_FALSE(network.Screen().bannerVisible);
  banner->Show();
  EXPECT_TRUE(network.Screen().bannerVisible);
  banner->Destroy();
  EXPECT_FALSE(network.Screen().bannerExists);
  EXPECT_FALSE(network.Screen().bannerVisible);
  EXPECT_EQ(banner->GetHeightInPixels(), 0);
}

TEST_F(AdBanner, FailedLoadLeavesNothingToSee) {
  // Set before LoadAd, because the network settles fill when a load starts.
  network.SetFill(false);
  auto banner = MakeBanner();
  banner->Show();
  banner->LoadAd(AdRequest::Builder().Build());
  Frames(12);
  EXPECT_TRUE(network.Screen().bannerExists);
  EXPECT_FALSE(network.Screen().bannerVisible);
}

// The banner is 320 x 50 dp; the density comes from the screen's short and long sides (a phone of
// 360 x 640 dp is the reference), so a tablet or a phone on its side gets no giant banner. It stands
// centred on the bottom edge of the safe area, in screen pixels.
TEST_F(AdBanner, SizeFollowsTheScreenDensityAndStandsOnTheBottomEdge) {
  struct Case {
    int screenW, screenH;
    Rect safe;
    int widthPx, heightPx;
    Rect rect;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}, 960, 150, {60, 1770, 960, 150}},
      {720, 1600, {0, 0, 720, 1600}, 640, 100, {40, 1500, 640, 100}},
      {1440, 3200, {0, 0, 1440, 3200}, 1280, 200, {80, 3000, 1280, 200}},
      {1080, 2400, {0, 60, 1080, 2220}, 960, 150, {60, 2190, 960, 150}},  // above a 60 px bottom inset
      {1536, 2048, {0, 0, 1536, 2048}, 1024, 160, {256, 1888, 1024, 160}},
      {2400, 1080, {0, 0, 2400, 1080}, 960, 150, {720, 930, 960, 150}},  // a phone on its side
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
    Screen::Set(c.screenW, c.screenH);
    Screen::SetSafeArea(c.safe);
    network.SetScreenSizePx(c.screenW, c.screenH);
    auto banner = MakeBanner();
    EXPECT_EQ(banner->GetHeightInPixels(), static_cast<float>(c.heightPx));
    EXPECT_EQ(network.Screen().bannerWidthPx, c.widthPx);
    EXPECT_EQ(network.Screen().bannerHeightPx, c.heightPx);
    const nlohmann::json dumped = network.DumpJson()["banner"];
    EXPECT_EQ(dumped["heightPx"], c.heightPx);
    EXPECT_EQ(dumped["rect"], nlohmann::json({c.rect.x, c.rect.y, c.rect.w, c.rect.h}));
  }
}

TEST_F(AdBanner, DumpHasNoRectWithoutABanner) {
  EXPECT_TRUE(network.DumpJson()["banner"]["rect"].is_null());
  auto banner = MakeBanner();
  banner->Destroy();
  EXPECT_TRUE(network.DumpJson()["banner"]["rect"].is_null());
}

TEST_F(AdBanner, NewestViewIsTheBanner) {
  auto first = MakeBanner("first");
  first->LoadAd(AdRequest::Builder().Build());
  Frames(12);
  first->Show();
  // The new view is neither shown nor loaded, yet it hides the first, which is both. Deleting it
  // hands the screen back to the first with its state intact.
  auto second = MakeBanner("second");
  EXPECT_FALSE(network.Screen().bannerVisible);
  second.reset();
  EXPECT_TRUE(network.Screen().bannerVisible);
}

TEST_F(AdBanner, DestroyWhileLoadingDeliversNothingAfterwards) {
  int events = 0;
  auto banner = MakeBanner();
  banner->OnAdLoaded.AddListener([&] { ++events; });
  banner->OnAdFailedToLoad.AddListener([&](const AdError&) { ++events; });
  banner->LoadAd(AdRequest::Builder().Build());
  Frames(6);
  banner->Destroy();
  // Both calls on the destroyed view must do nothing; the one recorded request is the load made
  // before Destroy.
  banner->LoadAd(AdRequest::Builder().Build());
  banner->Show();
  Frames(24);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(network.Requests().size(), 1u) << "a destroyed view loads nothing";
  EXPECT_FALSE(network.Screen().bannerExists);
}

TEST_F(AdBanner, DeletingTheViewWhileLoadingIsSafe) {
  // The listener points into the view; AddressSanitizer catches a delivery after the delete.
  auto banner = MakeBanner();
  BannerView* raw = banner.get();
  banner->OnAdLoaded.AddListener([raw] { raw->Show(); });
  banner->LoadAd(AdRequest::Builder().Build());
  Frames(6);
  banner.reset();
  // Runs well past the twelfth frame, when the abandoned load would have come due.
  Frames(24);
  EXPECT_FALSE(network.Screen().bannerExists);
}

}  // namespace
}  // namespace platform::adsdk
