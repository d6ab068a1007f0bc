// Banner views on the test network: what the screen shows, the banner's size, and destroying a
// banner while its load is still under way.
#include <memory>

#include "AdSdkFixture.h"
#include "platform/adsdk/BannerView.h"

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

TEST_F(AdBanner, SizeFollowsTheScreenDensity) {
  struct Case {
    int screenWidthPx;
    int widthPx;
    int heightPx;
  };
  // The sizes are a 320x50 dp banner times the density: 1080 px wide is 3x, giving 960x150; 720 is
  // 2x and 1440 is 4x.
  for (const Case& c : {Case{1080, 960, 150}, Case{720, 640, 100}, Case{1440, 1280, 200}}) {
    SCOPED_TRACE(c.screenWidthPx);
    // The width must be in place before the view is made. No load or Show follows, so the size is
    // known without an ad.
    network.SetScreenWidthPx(c.screenWidthPx);
    auto banner = MakeBanner();
    EXPECT_EQ(banner->GetHeightInPixels(), static_cast<float>(c.heightPx));
    EXPECT_EQ(network.Screen().bannerWidthPx, c.widthPx);
    EXPECT_EQ(network.Screen().bannerHeightPx, c.heightPx);
    EXPECT_EQ(network.DumpJson()["banner"]["heightPx"], c.heightPx);
  }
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
