// SDL events as the game receives them: mouse and touch become clicks and drags on the canvas
// through the letterbox, keys map to Escape, Home and Menu, window focus and closing reach the game,
// and the test ads keep the taps that land on them (a full-screen ad every tap and key).
#include <SDL.h>

#include <vector>

#include "backends/sdl/SdlInput.h"
#include "platform/adsdk/AdInput.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/TestAdNetwork.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/EngineFixture.h"

namespace sdltest {
namespace {

using sdlbackend::CanvasView;

// Keeps each focus value in the order it arrives, so a test can compare the whole sequence and not
// just the last state.
class FocusProbe : public platform::Behaviour {
 public:
  void OnApplicationFocus(bool hasFocus) override { seen.push_back(hasFocus); }
  std::vector<bool> seen;
};

// The helpers turn a canvas point into window pixels with the same view that goes to
// `input.Handle`, so a click works only if the handler undoes the letterbox exactly. At half scale
// the bars are 230 pixels wide: canvas (250, 250) is window x 230 + 125 = 355 and, counted from
// the top, y 960 - 125 = 835.
class SdlInputTest : public testing_support::EngineFixture {
 protected:
  // A wide window: the canvas is 540 x 960 pixels in the middle, with bars left and right.
  const CanvasView window{1000, 960};

  platform::GameObject* Widget(const std::string& name, const platform::Rect& r) {
    platform::GameObject* o = Root(name);
    auto* rt = o->AddComponent<platform::RectTransform>();
    // With anchors and pivot at zero, `r.x` and `r.y` are the widget's bottom-left corner on the
    // canvas.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {r.w, r.h};
    o->SetLocalPosition({r.x, r.y, 0});
    o->AddComponent<platform::Image>();
    return o;
  }
  platform::Button* CountedButton(const platform::Rect& r) {
    auto* b = Widget("Button", r)->AddComponent<platform::Button>();
    // The counter belongs to the fixture and is not reset, so the counts the tests expect are
    // running totals.
    b->onClick.AddListener([this] { ++clicks; });
    return b;
  }

  // `which` names the mouse; SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
  void Mouse(Uint32 type, platform::Vector2 canvas, Uint32 which = 0) {
    const SDL_FPoint p = window.ToPixels(canvas);
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to the event's type may be filled.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      // Motion reports the left button as held every time, even after a release, so the button-up
      // event is what tells the handler that a drag has ended.
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.x = static_cast<int>(p.x);
      e.motion.y = static_cast<int>(p.y);
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(p.x);
      e.button.y = static_cast<int>(p.y);
    }
    input.Handle(e, window);
  }
  void Finger(Uint32 type, platform::Vector2 canvas, SDL_FingerID id = 7) {
    const SDL_FPoint p = window.ToPixels(canvas);
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL gives touch positions as fractions of the whole window, bars included: window x 355 of
    // 1000 becomes 0.355.
    e.tfinger.x = p.x / static_cast<float>(window.OutputWidth());
    e.tfinger.y = p.y / static_cast<float>(window.OutputHeight());
    input.Handle(e, window);
  }
  // Press and release reach the handler before one single frame, so a click shorter than a frame
  // has to count.
  void Click(platform::Vector2 canvas) {
    Mouse(SDL_MOUSEBUTTONDOWN, canvas);
    Mouse(SDL_MOUSEBUTTONUP, canvas);
    Frame();
  }
  // Puts a test interstitial on screen.
  void ShowFullScreenAd(platform::adsdk::InterstitialAd& ad) {
    // With no latency and a tick slightly ahead of the clock, the ad loads without real waiting.
    // The load has to come before the tick, and the tick before `Show`. The assertions leave only
    // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    auto& network = platform::adsdk::TestAdNetwork::Instance();
    network.SetLatency(0);
    ad.LoadAd(platform::adsdk::AdRequest::Builder().Build());
    network.Tick(platform::Time::Now() + 0.05);
    Frame();
    ASSERT_FALSE(ad.Show());
    ASSERT_TRUE(network.Screen().fullScreen);
  }

  sdlbackend::SdlInput input;
  int clicks = 0;
};

// Checks the key table first, then that a press lasts: a fresh key-down is seen in the next frame,
// an auto-repeated one is not.
TEST_F(SdlInputTest, KeysMapToTheGamesKeys) {
  struct Case {
    SDL_Keycode key;
    std::optional<platform::KeyCode> expected;
  };
  const Case cases[] = {
      {SDLK_ESCAPE, platform::KeyCode::Escape},
      {SDLK_AC_BACK, platform::KeyCode::Escape},
      {SDLK_HOME, platform::KeyCode::Home},
      {SDLK_AC_HOME, platform::KeyCode::Home},
      {SDLK_MENU, platform::KeyCode::Menu},
      {SDLK_APPLICATION, platform::KeyCode::Menu},
      {SDLK_a, std::nullopt},
      {SDLK_RETURN, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(sdlbackend::SdlInput::KeyFor(c.key), c.expected) << SDL_GetKeyName(c.key);

  Go();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_AC_BACK;
  input.Handle(e, window);
  Frame();
  EXPECT_TRUE(platform::Input::GetKeyDown(platform::KeyCode::Escape));
  // The same event is sent again with only the repeat mark changed, so that mark alone decides the
  // different result.
  e.key.repeat = 1;
  input.Handle(e, window);
  Frame();
  EXPECT_FALSE(platform::Input::GetKeyDown(platform::KeyCode::Escape)) << "a held key repeats no key-down";
}

TEST_F(SdlInputTest, MouseAndTouchClickThroughTheLetterbox) {
  CountedButton({100, 100, 300, 300});
  Go();
  Click({250, 250});
  EXPECT_EQ(clicks, 1);
  // Canvas x 500 is past the button's right edge at 400 but still on the canvas (window x 480,
  // with the bar starting at 770), so the miss is the button's and not the bar's.
  Click({500, 250});
  EXPECT_EQ(clicks, 1) << "beside the button";

  Finger(SDL_FINGERDOWN, {250, 250});
  // SDL also makes mouse events from touch; they must not click a second time.
  Mouse(SDL_MOUSEBUTTONDOWN, {250, 250}, SDL_TOUCH_MOUSEID);
  // The copied press and release lie between the finger's own, so a handler that took them would
  // count a click here and reach 3 in total.
  Mouse(SDL_MOUSEBUTTONUP, {250, 250}, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERUP, {250, 250});
  Frame();
  EXPECT_EQ(clicks, 2);
  // Finger 8 owns the press. Finger 9 lifts first, over the same button, and must neither end that
  // press nor add a click, so the total rises by exactly one.
  Finger(SDL_FINGERDOWN, {250, 250}, 8);
  Finger(SDL_FINGERDOWN, {250, 250}, 9);  // a second finger is ignored
  Finger(SDL_FINGERUP, {250, 250}, 9);
  Finger(SDL_FINGERUP, {250, 250}, 8);
  Frame();
  EXPECT_EQ(clicks, 3);
}

// The slider spans canvas x 100 to 900, so the last drag point gives (700 - 100) / 800 = 0.75. The
// later move to x 100 would give 0 if the drag were still on.
TEST_F(SdlInputTest, DraggingMovesASlider) {
  auto* slider = Widget("Slider", {100, 500, 800, 100})->AddComponent<platform::Slider>();
  Go();
  Mouse(SDL_MOUSEBUTTONDOWN, {150, 550});
  Mouse(SDL_MOUSEMOTION, {500, 550});
  Mouse(SDL_MOUSEMOTION, {700, 550});
  Frame();
  EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
  Mouse(SDL_MOUSEBUTTONUP, {700, 550});
  Mouse(SDL_MOUSEMOTION, {100, 550});  // moving without the button held drags nothing
  Frame();
  EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
}

TEST_F(SdlInputTest, FullScreenAdTakesEveryTapAndKeyAndClosesOnItsButton) {
  // The button covers the whole canvas, so a tap that gets past the ad anywhere is counted.
  CountedButton({0, 0, 1080, 1920});
  Go();
  platform::adsdk::InterstitialAd ad("unit");
  ASSERT_NO_FATAL_FAILURE(ShowFullScreenAd(ad));
  Click({540, 200});
  EXPECT_EQ(clicks, 0) << "the game is behind the ad";
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  back.key.keysym.sym = SDLK_AC_BACK;
  input.Handle(back, window);
  Frame();
  EXPECT_FALSE(platform::Input::GetKeyDown(platform::KeyCode::Escape)) << "the back key is the ad's too";
  EXPECT_TRUE(platform::adsdk::TestAdNetwork::Instance().Screen().fullScreen);
  // The tap aims at the middle of the rectangle the ad input itself uses, so the test follows the
  // button if it moves.
  const platform::Rect close = platform::adsdk::AdInput::kCloseButton;
  Click({close.x + close.w / 2, close.y + close.h / 2});
  EXPECT_EQ(clicks, 0) << "closing the ad is no click for the game";
  EXPECT_FALSE(platform::adsdk::TestAdNetwork::Instance().Screen().fullScreen);
  // The same point that did nothing under the ad now clicks, which shows the button was live all
  // along.
  Click({540, 200});
  EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputTest, FocusAndClosingReachTheGame) {
  auto* probe = Root("Probe")->AddComponent<FocusProbe>();
  Go();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // Both changes are handled before one frame, and the probe must still get both, in order;
  // keeping only the latest state would lose the `false`.
  for (Uint8 w : {Uint8{SDL_WINDOWEVENT_FOCUS_LOST}, Uint8{SDL_WINDOWEVENT_FOCUS_GAINED}}) {
    e.window.event = w;
    input.Handle(e, window);
  }
  Frame();
  EXPECT_EQ(probe->seen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(input.CloseRequested());
  // The close request is read straight after `Handle`, with no frame between.
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  input.Handle(e, window);
  EXPECT_TRUE(input.CloseRequested());
}

}  // namespace
}  // namespace sdltest
