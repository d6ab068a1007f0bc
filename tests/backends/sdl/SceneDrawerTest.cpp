// The pictures the desktop backend draws, read back from the offscreen software renderer: sprites
// land where their rects say (cropped, mirrored, tinted), plain panels, clipping by scroll views,
// dropdown lists over everything, controls, sparkles, the overlay pass and the test ads; nothing left
// of the last frame where this one does not cover the output with opaque pixels.
#include <SDL.h>

#include <fstream>
#include <vector>

#include "SdlFixture.h"
#include "platform/adsdk/AdInput.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/TestAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/engine/GUI.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace sdltest {
namespace {

using platform::Rect;

// Black doubles as the backdrop: the tests below expect it wherever nothing was drawn.
constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kRed{230, 20, 20, 255};
constexpr SDL_Color kBlue{20, 40, 220, 255};
constexpr SDL_Color kGreen{20, 200, 60, 255};

// Each test builds its objects, calls Go, lets Frame step the engine and Draw make the picture,
// then reads pixels with At. Positions are in units of the 1080 x 1920 canvas with y growing
// upwards, so a rect's x and y name its bottom-left corner.
class SceneDrawerTest : public SdlFixture {
 protected:
  // Without a parent the object becomes a root; with one, the rect counts from the parent's
  // bottom-left corner. The sprite is taken by value and moved in, so a caller can keep its own
  // reference and give the same sprite to several images.
  platform::Image* Picture(const std::string& name, const Rect& r, platform::SpriteRef sprite, platform::GameObject* parent = nullptr) {
    platform::GameObject* o = parent ? parent->CreateChild(name) : Root(name);
    Place(o, r);
    auto* image = o->AddComponent<platform::Image>();
    image->sprite = std::move(sprite);
    return image;
  }
  // A null sprite makes the image a plain rectangle filled with its colour.
  platform::Image* Panel(const std::string& name, const Rect& r, platform::Color c, platform::GameObject* parent = nullptr) {
    platform::Image* image = Picture(name, r, nullptr, parent);
    image->color = c;
    return image;
  }
};

TEST_F(SceneDrawerTest, SpriteFillsItsRectAndNothingElse) {
  Panel("Background", {0, 0, 1080, 1920}, {0.1f, 0.8f, 0.25f, 1});
  // The rect is x, y, width, height: it spans 200 to 600 across and 400 to 1000 up.
  Picture("Sprite", {200, 400, 400, 600}, MakeSprite("red", 32, 48, kRed));
  Go();
  Frame();
  Draw();
  EXPECT_TRUE(Near(At(400, 700), kRed)) << Show(At(400, 700));
  EXPECT_TRUE(Near(At(210, 410), kRed)) << "just inside the bottom-left corner";
  EXPECT_TRUE(Near(At(590, 990), kRed)) << "just inside the top-right corner";
  // The first four points lie 20 units outside one edge each, the last one far away. The expected
  // colour is the background's: 0.1, 0.8 and 0.25 times 255 give about 26, 204 and 64.
  for (auto [x, y] : std::vector<std::pair<float, float>>{{180, 700}, {620, 700}, {400, 380}, {400, 1020}, {50, 1800}})
    EXPECT_TRUE(Near(At(x, y), {26, 204, 64, 255})) << x << "," << y << " " << Show(At(x, y));
}

TEST_F(SceneDrawerTest, CroppedAndMirroredSpritesKeepTheirPlaceInTheFullCanvas) {
  // A 100 x 100 sprite whose stored pixels are only its top-right quarter.
  const Rect trim{50, 0, 50, 50};
  // The trim counts y from the top of the sprite, unlike canvas rects: y 0 with height 50 is the
  // upper half here.
  auto corner = MakeSprite("corner", 100, 100, kBlue, &trim);
  ASSERT_TRUE(corner && corner->cropped);
  struct Case {
    const char* name;
    float scaleX, scaleY;
    bool right, top;  // which quarter of the rect must be painted
  };
  // A negative scale swaps sides on its own axis only: with x at -1 the painted quarter goes from
  // top right to top left.
  const Case cases[] = {
      {"upright", 1, 1, true, true},
      {"mirrored", -1, 1, false, true},
      {"upside down", 1, -1, true, false},
  };
  for (int i = 0; i < 3; ++i) {
    // Each 300 x 300 rect is centred on its pivot, so scaling about the pivot keeps it in place.
    platform::GameObject* holder = Root(cases[i].name);
    Place(holder, {0, 0, 300, 300});
    holder->Rect()->pivot = {0.5f, 0.5f};
    // With the pivot in the middle, this position is the centre of the rect. The centres fall at x
    // 190, 540 and 890, so the 300-wide rects stay 50 units apart and inside the canvas.
    holder->SetLocalPosition({190.0f + 350.0f * static_cast<float>(i), 960, 0});
    holder->SetLocalScale({cases[i].scaleX, cases[i].scaleY, 1});
    holder->AddComponent<platform::Image>()->sprite = corner;
  }
  Go();
  Frame();
  Draw();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].name);
    const float cx = 190.0f + 350.0f * static_cast<float>(i);
    for (bool right : {false, true})
      for (bool top : {false, true}) {
        // The samples are the centres of the four quarters, 75 units from the middle each way; for
        // the first case that is x 115 or 265 and y 885 or 1035.
        const SDL_Color got = At(cx + (right ? 75.0f : -75.0f), 960 + (top ? 75.0f : -75.0f));
        // Comparing the two truths checks both sides at once: the one quarter that must be blue
        // and the three that must not be.
        EXPECT_EQ(Near(got, kBlue), right == cases[i].right && top == cases[i].top)
            << (right ? "right" : "left") << " " << (top ? "top" : "bottom") << " " << Show(got);
      }
  }
}

TEST_F(SceneDrawerTest, SpriteShownForAWhileIsCopiedAtItsSizeAndLooksTheSame) {
  // Left half red, right half blue, mirrored: red must stay on the right.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
  // The whole surface is filled blue first, then the left half is painted over in red.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, kBlue.r, kBlue.g, kBlue.b, 255));
  const SDL_Rect left{0, 0, 20, 20};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, kRed.r, kRed.g, kRed.b, 255));
  IMG_SavePNG(s, (resources / "Sprites" / "halves.png").c_str());
  SDL_FreeSurface(s);
  platform::GameObject* o = Root("Halves");
  Place(o, {0, 0, 600, 300});
  o->Rect()->pivot = {0.5f, 0.5f};
  o->SetLocalPosition({540, 960, 0});
  // The negative x scale about the centred pivot brings the file's left, red half to the right of
  // x 540.
  o->SetLocalScale({-1, 1, 1});
  o->AddComponent<platform::Image>()->sprite = platform::Resources::LoadSprite("Sprites/halves");
  platform::GameObject* pulse = Root("Pulse");
  Place(pulse, {100, 100, 200, 200});
  // Both images show the same file, so the copy count at the end tells apart how each is shown,
  // not which picture it holds.
  pulse->AddComponent<platform::Image>()->sprite = platform::Resources::LoadSprite("Sprites/halves");
  Go();
  auto& textures = shot->Drawer().Textures();
  // Halves keeps its size for all six frames while Pulse grows from 200 to 250 units wide. The
  // pixels are checked in every frame, so whichever one brings in the fitted copy must look like
  // those before it.
  for (int frame = 0; frame < 6; ++frame) {
    pulse->Rect()->sizeDelta = {200.0f + 10.0f * static_cast<float>(frame), 200};  // a size that never settles
    Frame();
    Draw();
    SCOPED_TRACE(frame);
    EXPECT_TRUE(Near(At(440, 960), kBlue)) << Show(At(440, 960));
    EXPECT_TRUE(Near(At(640, 960), kRed)) << Show(At(640, 960));
    // The 300-high rect is centred on y 960 and ends at 1110, so this point is 10 units above it.
    EXPECT_TRUE(Near(At(540, 1120), kBlack)) << "nothing spills over the rect";
  }
  EXPECT_EQ(textures.FittedCopies(), 1) << "one copy for the settled sprite, none for the pulsing one";
}

TEST_F(SceneDrawerTest, ColourAndOpacityTintTheSprite) {
  Panel("Background", {0, 0, 1080, 1920}, {0, 0, 0, 1});
  auto* white = Picture("Tinted", {100, 100, 300, 300}, MakeSprite("white", 8, 8, {255, 255, 255, 255}));
  // The image colour multiplies the sprite's, so white times (1, 0, 0) comes out pure red.
  white->color = {1, 0, 0, 1};
  auto* faded = Picture("Faded", {600, 100, 300, 300}, MakeSprite("white2", 8, 8, {255, 255, 255, 255}));
  faded->color = {1, 1, 1, 0.5f};
  auto* hidden = Picture("Hidden", {100, 600, 300, 300}, MakeSprite("white3", 8, 8, {255, 255, 255, 255}));
  // Only the image component is switched off; its object stays active.
  hidden->SetEnabled(false);
  // Too faint to be made out (a tenth) is not drawn, sprite or panel; a fifth is.
  Picture("Faint", {600, 600, 300, 300}, MakeSprite("white4", 8, 8, {255, 255, 255, 255}))->color = {1, 1, 1, 0.1f};
  Panel("FaintPanel", {100, 1100, 300, 300}, {1, 1, 1, 0.1f});
  Picture("Dim", {600, 1100, 300, 300}, MakeSprite("white5", 8, 8, {255, 255, 255, 255}))->color = {1, 1, 1, 0.2f};
  Go();
  Frame();
  Draw();
  EXPECT_TRUE(Near(At(250, 250), {255, 0, 0, 255})) << Show(At(250, 250));
  // Half of white over black is 127.5. The wider tolerance of 8 leaves room for rounding in the
  // blend.
  EXPECT_TRUE(Near(At(750, 250), {128, 128, 128, 255}, 8)) << Show(At(750, 250));
  EXPECT_TRUE(Near(At(250, 750), kBlack)) << "a switched-off image draws nothing";
  // Drawn at a tenth, white would leave about 26 in each channel here instead of black.
  EXPECT_TRUE(Near(At(750, 750), kBlack)) << "faint sprite " << Show(At(750, 750));
  EXPECT_TRUE(Near(At(250, 1250), kBlack)) << "faint panel " << Show(At(250, 1250));
  // A fifth of 255 is 51, so this sprite is above the limit and blended as usual.
  EXPECT_TRUE(Near(At(750, 1250), {51, 51, 51, 255}, 8)) << "dim sprite " << Show(At(750, 1250));
}

TEST_F(SceneDrawerTest, NothingOfTheLastFrameShowsWhereThisOneIsNotCoveredOpaquely) {
  // The last frame was all red; this one starts with one of these, and the backdrop (black) must show
  // wherever it leaves the output uncovered or see-through.
  struct Case {
    const char* name;
    platform::Rect rect;
    platform::Color colour;  // of a white sprite
    // The centre is read at (540, 960) and the corner at (40, 40).
    SDL_Color atCentre, atCorner;
  };
  // In the second case the sprite starts at (270, 480), so the corner is bare. In the third, half
  // white over black gives 128; over the red of the last frame it would give about (242, 137,
  // 137), which is how leftovers would show.
  const Case cases[] = {
      {"opaque, covering the whole output", {0, 0, 1080, 1920}, {0, 0, 1, 1}, {0, 0, 255, 255}, {0, 0, 255, 255}},
      {"opaque, covering a part", {270, 480, 540, 960}, {0, 0, 1, 1}, {0, 0, 255, 255}, kBlack},
      {"see-through, covering the whole output", {0, 0, 1080, 1920}, {1, 1, 1, 0.5f}, {128, 128, 128, 255}, {128, 128, 128, 255}},
  };
  // The fractions of 255 make this panel match kRed. It is created first, so the sprites below are
  // drawn over it.
  platform::Image* red = Panel("LastFrame", {0, 0, 1080, 1920}, {230 / 255.0f, 20 / 255.0f, 20 / 255.0f, 1});
  std::vector<platform::Image*> firsts;
  for (const Case& c : cases) {
    // The size is read before the push, so the sprites are named white0, white1 and white2.
    firsts.push_back(Picture(c.name, c.rect, MakeSprite("white" + std::to_string(firsts.size()), 8, 8, {255, 255, 255, 255})));
    firsts.back()->color = c.colour;
    // All of them start inactive, so each round can switch on just the one it is about.
    firsts.back()->Object()->SetActive(false);
  }
  Go();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // Every round first fills the output with red, so anything left over from that frame can be
    // recognised.
    red->Object()->SetActive(true);
    Frame();
    Draw();
    // If the red frame had not reached the output, the checks after it would prove nothing.
    ASSERT_TRUE(Near(At(540, 960), kRed));
    red->Object()->SetActive(false);
    firsts[i]->Object()->SetActive(true);
    Frame();
    Draw();
    EXPECT_TRUE(Near(At(540, 960), cases[i].atCentre, 8)) << Show(At(540, 960));
    EXPECT_TRUE(Near(At(40, 40), cases[i].atCorner, 8)) << Show(At(40, 40));
    // Left active, this sprite would be drawn over the red frame of the next round and fail its
    // assertion.
    firsts[i]->Object()->SetActive(false);
  }
}

TEST_F(SceneDrawerTest, ButtonsDarkenWhilePressedAndGreyOutWhenNotInteractable) {
  auto* plain = Panel("Plain", {0, 0, 300, 300}, {1, 1, 1, 1});
  auto* pressed = Panel("Pressed", {400, 0, 300, 300}, {1, 1, 1, 1});
  auto* off = Panel("Off", {800, 0, 280, 300}, {1, 0.2f, 0.2f, 1});
  plain->Object()->AddComponent<platform::Button>();
  pressed->Object()->AddComponent<platform::Button>();
  off->Object()->AddComponent<platform::Button>()->interactable = false;
  Go();
  // The point lies inside the middle button, which spans x 400 to 700. Frame handles the queued
  // press, and with no release queued the button is still held when the picture is drawn.
  platform::Engine::QueuePointerDown({550, 150});
  Frame();
  Draw();
  const SDL_Color a = At(150, 150), b = At(550, 150), c = At(940, 150);
  EXPECT_TRUE(Near(a, {255, 255, 255, 255})) << Show(a);
  EXPECT_LT(b.r, 230) << "held down, the button is darker " << Show(b);
  // The lower bound keeps the pressed look a shade of the white button rather than something near
  // black.
  EXPECT_GT(b.r, 150) << Show(b);
  // Untouched, the panel would have red 255 and green 51, a gap of 204. The gap is taken in int,
  // so a negative one is handled too.
  EXPECT_LT(std::abs(c.r - c.g), 10) << "greyed out, the red button loses its colour " << Show(c);
}

TEST_F(SceneDrawerTest, ScrollViewClipsItsContentUnlessSwitchedOff) {
  platform::GameObject* view = Root("View");
  Place(view, {200, 600, 600, 600});
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  // Relative to the view, this rect covers x 100 to 900 and y 300 to 1500 of the canvas, beyond
  // the window of 200 to 800 by 600 to 1200 on every side. The outer points sampled below are
  // inside the content but outside the window.
  Panel("Content", {-100, -300, 800, 1200}, {1, 0, 0, 1}, view);
  Go();
  for (const bool on : {true, false}) {
    // Only the scroll component is switched; the view object stays active, so its content is drawn
    // either way.
    scroll->SetEnabled(on);
    Frame();
    Draw();
    EXPECT_TRUE(Near(At(500, 900), {255, 0, 0, 255})) << Show(At(500, 900));
    for (auto [x, y] : std::vector<std::pair<float, float>>{{150, 900}, {850, 900}, {500, 450}, {500, 1300}})
      EXPECT_TRUE(Near(At(x, y), on ? kBlack : SDL_Color{255, 0, 0, 255}))
          << (on ? "content outside the window is cut away at " : "switched off, the view cuts nothing at ") << x << "," << y;
  }
}

TEST_F(SceneDrawerTest, OpenDropdownListIsDrawnOverLaterSiblings) {
  platform::GameObject* box = Root("Year");
  Place(box, {200, 1200, 600, 120});
  auto* dropdown = box->AddComponent<platform::Dropdown>();
  dropdown->options = {"2014", "2015", "2016"};
  // The cover is created after the box and ends at y 1100, 100 units below it, so it would hide
  // the list if siblings were simply drawn in order.
  Panel("Cover", {0, 0, 1080, 1100}, {0, 0.8f, 0, 1});
  Go();
  Frame();
  Draw();
  // The same point is read with the list closed and open, so the list alone can explain the
  // difference.
  const SDL_Color before = At(500, 1000);
  dropdown->Show();
  Frame();
  Draw();
  const SDL_Color after = At(500, 1000);
  EXPECT_TRUE(Near(before, {0, 204, 0, 255})) << Show(before);
  EXPECT_FALSE(Near(after, {0, 204, 0, 255})) << "the list hangs below the box, over the panel drawn after it";
  // Opaque: the green panel under it does not tint the list at all (a button under an open list
  // must not show through).
  EXPECT_EQ(after.r, 255);
  // The panel has no red or blue at all, so a list that let it through would fall below 255 in
  // these channels.
  EXPECT_EQ(after.b, 255);
  // The rect's y is its bottom edge, so 20 units less is just below the last option.
  const Rect list = dropdown->ListRect();
  EXPECT_TRUE(Near(At(list.x + 20, list.y - 20), {0, 204, 0, 255})) << "and nothing is drawn below the list";
}

TEST_F(SceneDrawerTest, SparklesShowOnlyWhilePlaying) {
  platform::GameObject* burst = Root("Burst");
  Place(burst, {540, 960, 10, 10});
  auto* ps = burst->AddComponent<platform::ParticleSystem>();
  ps->color = {1, 1, 0, 1};
  ps->count = 40;
  Go();
  // Counts the pixels of the latest picture that are bright in both red and green. The lambda
  // reads the picture member anew on each call, so it needs a Draw before it.
  auto yellowPixels = [&] {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // The pitch is in bytes and a pixel takes four, so a quarter of it steps one row down even
        // if rows are padded.
        const Uint32 v = static_cast<const Uint32*>(picture->pixels)[y * (picture->pitch / 4) + x];
        if (((v >> 16) & 255) > 100 && ((v >> 8) & 255) > 100) ++n;
      }
    return n;
  };
  Frame();
  Draw();
  EXPECT_EQ(yellowPixels(), 0);
  ps->Play();
  // The burst gets three frames to put sparkles out before the picture is taken.
  Frames(3);
  Draw();
  EXPECT_GT(yellowPixels(), 20);
  // No Frame follows, so switching emission off must take effect in the drawing itself.
  ps->emissionEnabled = false;
  Draw();
  EXPECT_EQ(yellowPixels(), 0) << "emission off: nothing is drawn";
}

TEST_F(SceneDrawerTest, OverlayTexturesCoverTheirScreenRectangle) {
  platform::Screen::Set(540, 960);  // overlay rectangles are in device pixels: half the canvas here
  auto black = MakeSprite("black", 4, 4, {0, 0, 0, 255});
  Panel("Background", {0, 0, 1080, 1920}, {1, 1, 1, 1});
  Go();
  Frame();
  platform::GUI::BeginPass();
  // Overlay y counts down from the top: 860 plus 100 reaches the bottom of the 960-high screen. At
  // still takes canvas units counted from the bottom.
  platform::GUI::DrawTexture({0, 860, 540, 100}, black);  // a strip along the bottom 100 device pixels
  Draw();
  EXPECT_TRUE(Near(At(540, 100), kBlack)) << "inside the strip (the bottom 200 canvas units)";
  EXPECT_TRUE(Near(At(540, 260), {255, 255, 255, 255})) << "above it";
}

TEST_F(SceneDrawerTest, TestAdsAreDrawnOverTheGame) {
  Panel("Background", {0, 0, 1080, 1920}, {0, 0.8f, 0, 1});
  Go();
  auto& network = platform::adsdk::TestAdNetwork::Instance();
  network.SetLatency(0);
  platform::adsdk::BannerView banner("banner-unit", platform::adsdk::AdSize::Banner, platform::adsdk::AdPosition::Bottom);
  banner.LoadAd(platform::adsdk::AdRequest::Builder().Build());
  platform::adsdk::InterstitialAd ad("interstitial-unit");
  ad.LoadAd(platform::adsdk::AdRequest::Builder().Build());
  // Three ticks, each set 0.05 seconds ahead of the clock, let both ads finish loading before they
  // are shown.
  for (int i = 0; i < 3; ++i) {
    network.Tick(platform::Time::Now() + 0.05);
    Frame();
  }
  banner.Show();
  Draw();
  const auto bannerRect = network.Screen().BannerRect();
  ASSERT_TRUE(bannerRect);
  EXPECT_FALSE(Near(At(bannerRect->x + 10, bannerRect->y + 10), {0, 204, 0, 255})) << "the banner card covers the bottom";
  EXPECT_TRUE(Near(At(540, 1500), {0, 204, 0, 255})) << "and nothing else";

  // The result of Show reads as false when the ad comes up.
  ASSERT_FALSE(ad.Show());
  Draw();
  const Rect card = platform::adsdk::AdInput::kCard;
  EXPECT_TRUE(Near(At(card.x + 40, card.y + card.h * 0.5f), {247, 247, 255, 255})) << Show(At(card.x + 40, card.y + card.h * 0.5f));
  // The bare background has green 204, so a value under 60 means a dark layer lies over it.
  EXPECT_LT(At(540, 1800).g, 60) << "the game is dimmed behind a full-screen ad";
  // The close button is drawn in the very first picture of the ad, no frame after it came up.
  const Rect close = platform::adsdk::AdInput::kCloseButton;
  EXPECT_TRUE(Near(At(close.x + close.w * 0.15f, close.y + close.h / 2), {51, 51, 76, 255}))
      << "the close button's disc " << Show(At(close.x + close.w * 0.15f, close.y + close.h / 2));
}

TEST_F(SceneDrawerTest, SubtreeIsDrawnAloneFillingTheOutput) {
  Panel("Cover", {0, 0, 1080, 1920}, {0, 0.8f, 0, 1});
  platform::GameObject* card = Panel("Card", {100, 200, 400, 800}, {1, 1, 1, 1})->Object();
  Picture("Corner", {0, 0, 200, 400}, MakeSprite("blue", 4, 4, kBlue), card);  // the card's bottom-left quarter
  Go();
  Frame();
  platform::GUI::BeginPass();
  // This red would fill the whole output if the overlay were drawn, and every check below would
  // fail.
  platform::GUI::DrawTexture({0, 0, 1080, 1920}, MakeSprite("red", 4, 4, kRed));  // the overlay is not part of it
  shot->Drawer().DrawSubtree(*card, card->Rect()->WorldRect(), kWidth, kHeight);
  std::string error;
  // The pixels are read back here because the fixture's Draw would replace the card with a picture
  // of the whole scene.
  picture.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_EQ(SDL_RenderReadPixels(shot->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch), 0);
  // Takes output pixels with y counted down from the top, not canvas units as At does.
  auto px = [&](int x, int y) {
    const Uint32 v = static_cast<const Uint32*>(picture->pixels)[y * (picture->pitch / 4) + x];
    return SDL_Color{static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
  };
  // The 400 x 800 card fills the 270 x 480 output (fitted: 240 x 480, centred).
  EXPECT_TRUE(Near(px(135, 100), {255, 255, 255, 255})) << Show(px(135, 100));
  // The scale is 480 / 800 = 0.6, which leaves 15 pixels free on each side. The blue child becomes
  // 120 x 240 and fills x 15 to 135, y 240 to 480, so (60, 400) is in it and (200, 400) is to its
  // right.
  EXPECT_TRUE(Near(px(60, 400), kBlue)) << Show(px(60, 400));
  EXPECT_TRUE(Near(px(200, 400), {255, 255, 255, 255})) << Show(px(200, 400));
  EXPECT_TRUE(Near(px(5, 240), kBlack)) << "beside the card: the backdrop, not the cover behind it " << Show(px(5, 240));
}

TEST_F(SceneDrawerTest, SpritesAreDecodedOnceAndTextRenderedOnceWhileUnchanged) {
  auto sprite = MakeSprite("once", 16, 16, kGreen);
  Picture("A", {0, 0, 200, 200}, sprite);
  Picture("B", {300, 0, 200, 200}, sprite);
  platform::GameObject* label = Root("Label");
  Place(label, {0, 600, 1080, 200});
  auto* text = label->AddComponent<platform::Text>();
  text->text = "Hello there";
  Go();
  Frame();
  Draw();
  auto& drawer = shot->Drawer();
  // Two images share the sprite, yet its file is decoded once.
  EXPECT_EQ(drawer.Textures().Decodes(), 1);
  // The count after the first picture is the baseline; the test relies only on it staying put
  // while the text does.
  const int rendered = drawer.Texts().Renders();
  EXPECT_GT(rendered, 0);
  for (int i = 0; i < 5; ++i) {
    Frame();
    shot->Draw();
  }
  EXPECT_EQ(drawer.Textures().Decodes(), 1);
  EXPECT_EQ(drawer.Texts().Renders(), rendered);
  // No Frame comes between the change and the drawing, so the drawer itself has to notice the new
  // text.
  text->text = "Hello again";
  shot->Draw();
  EXPECT_GT(drawer.Texts().Renders(), rendered) << "changed text is rendered anew";
}

TEST_F(SceneDrawerTest, DamagedSpriteFileDrawsNothingAndIsReportedOnce) {
  Panel("Background", {0, 0, 1080, 1920}, {1, 1, 1, 1});
  // The file opens with the PNG signature, but what follows cannot be decoded. The temporary
  // stream closes at the end of this statement, so the file is complete before anything reads it.
  std::ofstream(resources / "Sprites" / "broken.png") << "\x89PNG\r\n\x1a\n" << std::string(16, '\0') << "not really";
  auto* image = Picture("Broken", {100, 100, 400, 400}, nullptr);
  // The sprite is filled in by hand, so it claims 64 x 64 pixels that its file cannot deliver.
  image->sprite = std::make_shared<platform::Sprite>();
  image->sprite->path = "Sprites/broken";
  image->sprite->file = (resources / "Sprites" / "broken.png").string();
  image->sprite->width = image->sprite->height = 64;
  image->sprite->trim = {0, 0, 64, 64};
  Go();
  Frame();
  Draw();
  // The second drawing meets the same file again and must not add another report.
  Draw();
  EXPECT_TRUE(Near(At(300, 300), {255, 255, 255, 255}));
  int reports = 0;
  for (const auto& line : platform::Debug::Lines()) reports += line.find("broken.png") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace sdltest
