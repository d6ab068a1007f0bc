// The controls a child meets on the real screens: every one she can tap is at least 144 reference
// pixels wide and high (48 dp at the 3x density of a 1080-wide phone), and a pulsing button never
// fades below clearly visible. The game is played through its screens and overlays; on each, every
// control that takes taps is measured by the rectangle the dump gives it.
#include <map>

#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;

constexpr float kMinTarget = 144;

// The components that make an object something a child taps or drags.
const char* const kControls[] = {"Button", "Toggle", "Slider", "Scrollbar", "Dropdown"};

// The objects of `d` that take taps now, with the control that makes them so: active, the control
// switched on (and, for a button, interactable) and a picture on the object that is switched on
// (a button with its pictures off cannot be hit).
std::vector<std::pair<std::string, nlohmann::json>> Tappable(const Dump& d) {
  std::vector<std::pair<std::string, nlohmann::json>> out;
  for (const auto& o : d.Json()["objects"]) {
    if (!o["activeInHierarchy"].get<bool>() || !o.contains("rect")) continue;
    const auto& c = o["components"];
    for (const char* control : kControls) {
      if (!c.contains(control) || !c[control].value("enabled", true)) continue;
      if (c[control].contains("interactable") && !c[control]["interactable"].get<bool>()) continue;
      if (c.contains("Image") && !c["Image"]["enabled"].get<bool>()) continue;
      out.emplace_back(o["path"].get<std::string>() + " (" + control + ")", o["rect"]);
      break;
    }
  }
  return out;
}

// Every screen and overlay with controls, one dump each (the scene each is on in Walk::kScenes).
struct Walk {
  static Session Play(Game& game, const std::string& screen = "") {
    const std::string settings = paths::kSettings + "/";
    const std::string script = FromSplash() + "DUMP\n" + BirthdayOk(2007, 5, 10) + "DUMP\n" +                          // age gate, menu
                               Tap(paths::kSettingsButton) + Moment() + "DUMP\n" +                                     // settings
                               Tap(paths::kPolicyButton) + Moment() + "DUMP\n" +                                       // the policy
                               "call " + settings + "PolicyPage:GameObject.SetActive false\n" +                        // the consent page,
                               "call " + settings + "ConsentPage:GameObject.SetActive true\n" + Moment() + "DUMP\n" +  // past the gate
                               "call " + settings + "ConsentPage:GameObject.SetActive false\n" + "call " + settings +
                               "MainPage:GameObject.SetActive true\n" + "key Escape\n" + Cooldown() + Tap(paths::kMore) + Moment() +
                               "DUMP\n" + Tap(paths::kGateClose) + Cooldown() +                                    // the grown-ups' gate
                               Tap(paths::kRateButton) + Moment() + "DUMP\n" + Tap(paths::kRateNo) + Cooldown() +  // rate prompt
                               "key Escape\n" + Moment() + "DUMP\n" + Tap(paths::kExitNo) + Cooldown() +           // exit dialog
                               MenuToDressUp() + "DUMP\n" + ShowDressUpNext() + "DUMP\n" +                         // dress-up
                               GoPastAd(paths::kNext) + "DUMP\n" + ThreePhotos() + "DUMP\n" +                      // photo shoot
                               GoPastAd(paths::kNext) + "DUMP\n" + Tap(paths::Thumb(1)) + "DUMP\n" +               // magazine
                               Tap(paths::kSave) + "DUMP\n" + GoPastAd(paths::kDone) + Cooldown() + Tap(paths::kAlbum) + Moment() +
                               "DUMP\n" +                                                           // album
                               Tap(paths::kAlbumClose) + Cooldown() + Go(paths::kPlay) + "DUMP\n";  // character select
    return game.Play(script, std::string("--date ") + Game::kToday + " " + screen);
  }
  static inline const std::vector<std::string> kScenes = {"Menu",     "Menu",     "Menu",     "Menu",    "Menu",           "Menu",
                                                          "Menu",     "Menu",     "DressUp",  "DressUp", "PhotoShoot",     "PhotoShoot",
                                                          "Magazine", "Magazine", "Magazine", "Menu",    "CharacterSelect"};
};

TEST(TouchTargetTest, EveryTappableControlOnEveryScreenIsAtLeast144Pixels) {
  Game game("touch-targets");
  const Session s = Walk::Play(game);
  ASSERT_EQ(s.status, 0) << s.Describe();
  EXPECT_EQ(s.out.find("tap ignored"), std::string::npos) << s.out;
  const std::vector<std::string>& expected = Walk::kScenes;
  ASSERT_EQ(s.dumps.size(), expected.size());
  std::set<std::string> measured;
  for (std::size_t k = 0; k < s.dumps.size(); ++k) {
    const Dump& d = s.dumps[k];
    SCOPED_TRACE("dump " + std::to_string(k) + " on " + d.Scene());
    ASSERT_EQ(d.Scene(), expected[k]);
    for (const auto& [control, rect] : Tappable(d)) {
      measured.insert(control);
      EXPECT_GE(rect[2].get<float>(), kMinTarget) << control << " is " << rect.dump();
      EXPECT_GE(rect[3].get<float>(), kMinTarget) << control << " is " << rect.dump();
    }
  }
  // The walk reached the controls it is about.
  for (const std::string& control :
       {paths::kPolicyPageDown + " (Button)", paths::kSettingsPolicy + "/Scrollbar (Scrollbar)", paths::Category(1) + " (Button)",
        paths::GateKey(0) + " (Button)", paths::kAgeCard + "Year (Dropdown)", paths::kSettingsMain + "/MusicSlider (Slider)",
        paths::kConsentPage + "/YesConsent (Toggle)", paths::kKeep + " (Button)", paths::kAlbumClose + " (Button)"}) {
    EXPECT_TRUE(measured.count(control)) << control << " was never on screen";
  }
}

// The same walk on every shape of screen, from a 4:3 tablet to a 21:9 phone with insets and a
// phone on its side: while the banner shows, it stands on the real bottom edge (above the bottom
// inset) and no control a child can tap meets it; and the menu's corner buttons keep their distance
// (in layout units) to the edges of the screen's frame, as on the 9:16 reference.
struct Shape {
  const char* name;
  const char* args;
  float height, bottomInset;
};

class ScreenShapeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(ScreenShapeTest, NoTappableControlMeetsTheBannerAndCornersKeepTheirDistance) {
  const Shape& shape = GetParam();
  Game game(std::string("shape-") + shape.name);
  const Session s = Walk::Play(game, shape.args);
  ASSERT_EQ(s.status, 0) << s.Describe();
  EXPECT_EQ(s.out.find("tap ignored"), std::string::npos) << s.out;
  ASSERT_EQ(s.dumps.size(), Walk::kScenes.size());
  int bannered = 0;
  for (std::size_t k = 0; k < s.dumps.size(); ++k) {
    const nlohmann::json& d = s.dumps[k].Json();
    SCOPED_TRACE("dump " + std::to_string(k) + " on " + s.dumps[k].Scene());
    if (!s.dumps[k].BannerVisible()) continue;
    ++bannered;
    const auto& b = d["ads"]["banner"]["rect"];
    ASSERT_TRUE(b.is_array());
    const float bx = b[0], by = b[1], bw = b[2], bh = b[3];
    EXPECT_NEAR(by + bh, shape.height - shape.bottomInset, 0.01f) << "the banner stands on the bottom edge";
    const float scale = d["view"]["scale"], ox = d["view"]["offset"][0], oy = d["view"]["offset"][1];
    for (const auto& [control, rect] : Tappable(s.dumps[k])) {
      const float x = ox + rect[0].get<float>() * scale, y = oy + rect[1].get<float>() * scale;
      const float w = rect[2].get<float>() * scale, h = rect[3].get<float>() * scale;
      const bool meets = x < bx + bw && bx < x + w && y < by + bh && by < y + h;
      EXPECT_FALSE(meets) << control << " at " << rect.dump() << " meets the banner at " << b.dump();
    }
  }
  EXPECT_GE(bannered, 5) << "the banner showed on the menu, the dress-up, the photo shoot and the magazine";

  // The menu (dump 1): distances from the frame's edges, in layout units.
  std::map<std::string, nlohmann::json> rects;
  for (const auto& o : s.dumps[1].Json()["objects"])
    if (o.contains("rect")) rects[o["path"]] = o["rect"];
  const auto frame = rects.at("Canvas");
  auto from = [&](const std::string& path, int edge) {  // 0 left, 1 top, 2 right, 3 bottom
    const auto r = rects.at(path);
    const float left = r[0].get<float>() - frame[0].get<float>(), top = r[1].get<float>() - frame[1].get<float>();
    if (edge == 0) return left;
    if (edge == 1) return top;
    if (edge == 2) return frame[2].get<float>() - left - r[2].get<float>();
    return frame[3].get<float>() - top - r[3].get<float>();
  };
  EXPECT_NEAR(from(paths::kMore, 0), 40, 0.01f);
  EXPECT_NEAR(from(paths::kMore, 1), 40, 0.01f);
  EXPECT_NEAR(from(paths::kPrivacy, 2), 40, 0.01f);
  EXPECT_NEAR(from(paths::kPrivacy, 1), 40, 0.01f);
  EXPECT_NEAR(from(paths::kRateButton, 3), 320, 0.01f);
}

const Shape kShapes[] = {
    {"9x16", "--screen 1080x1920", 1920, 0},
    {"20x9", "--screen 1080x2400", 2400, 0},
    {"19_5x9_notched", "--screen 1080x2340 --safe-area 0,63,1080,2157", 2340, 63},
    {"20x9_small", "--screen 720x1600", 1600, 0},
    {"20x9_large", "--screen 1440x3200", 3200, 0},
    {"4x3", "--screen 1536x2048", 2048, 0},
    {"landscape", "--screen 2400x1080", 1080, 0},
};
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// A pulsing button (OK on the girls' screen, Next on dress-up) stays clearly visible: sampled eight
// times over a whole pulse (about 63 frames) on each screen, its picture's opacity never goes below 0.5.
TEST(TouchTargetTest, PulsingButtonsNeverFadeBelowClearlyVisible) {
  std::string samples;
  for (int k = 0; k < 8; ++k) samples += "frames 8\nDUMP\n";
  Game game("pulses");
  const Session s = game.Play(AnswerAgeGate() + Go(paths::kPlay) + samples + Go(paths::kNext) + ShowDressUpNext() + samples);
  ASSERT_EQ(s.status, 0) << s.Describe();
  int pulsing = 0;
  for (const Dump& d : s.dumps)
    for (const auto& o : d.Json()["objects"]) {
      const auto& c = o["components"];
      if (!o["activeInHierarchy"].get<bool>() || !c.contains("AnimationBlink") || !c.contains("Button")) continue;
      ++pulsing;
      EXPECT_GE(c["Image"]["color"][3].get<float>(), 0.5f) << o["path"] << " on " << d.Scene();
    }
  EXPECT_GE(pulsing, 16) << "the OK and Next buttons were sampled";
}

}  // namespace
}  // namespace e2e
