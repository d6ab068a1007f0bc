// The controls a child meets on the real screens: every one she can tap is at least 144 reference
// pixels wide and high (48 dp at the 3x density of a 1080-wide phone), and a pulsing button never
// fades below clearly visible. The game is played through its screens and overlays; on each, every
// control that takes taps is measured by the rectangle the dump gives it.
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
  static Session Play(Game& game) {
    const std::string settings = paths::kSettings + "/";
  const std::string script =
      FromSplash() + "DUMP\n" + BirthdayOk(2007, 5, 10) + "DUMP\n" +                          // age gate, menu
      Tap(paths::kSettingsButton) + Moment() + "DUMP\n" +                                       // settings
      Tap(paths::kPolicyButton) + Moment() + "DUMP\n" +                                         // the policy
      "call " + settings + "PolicyPage:GameObject.SetActive false\n" +                          // the consent page,
      "call " + settings + "ConsentPage:GameObject.SetActive true\n" + Moment() + "DUMP\n" +    // past the gate
      "call " + settings + "ConsentPage:GameObject.SetActive false\n" +
      "call " + settings + "MainPage:GameObject.SetActive true\n" + "key Escape\n" + Cooldown() +
      Tap(paths::kMore) + Moment() + "DUMP\n" + Tap(paths::kGateClose) + Cooldown() +           // the grown-ups' gate
      Tap(paths::kRateButton) + Moment() + "DUMP\n" + Tap(paths::kRateNo) + Cooldown() +        // rate prompt
      "key Escape\n" + Moment() + "DUMP\n" + Tap(paths::kExitNo) + Cooldown() +                 // exit dialog
      MenuToDressUp() + "DUMP\n" + ShowDressUpNext() + "DUMP\n" +                                // dress-up
      GoPastAd(paths::kNext) + "DUMP\n" + ThreePhotos() + "DUMP\n" +                            // photo shoot
      GoPastAd(paths::kNext) + "DUMP\n" + Tap(paths::Thumb(1)) + "DUMP\n" +                     // magazine
      Tap(paths::kSave) + "DUMP\n" + GoPastAd(paths::kDone) + Cooldown() +
      Tap(paths::kAlbum) + Moment() + "DUMP\n" +                                                // album
      Tap(paths::kAlbumClose) + Cooldown() + Go(paths::kPlay) + "DUMP\n";                       // character select
    return game.Play(script);
  }
  static inline const std::vector<std::string> kScenes = {"Menu", "Menu", "Menu", "Menu", "Menu", "Menu", "Menu", "Menu",
                                                          "DressUp", "DressUp", "PhotoShoot", "PhotoShoot", "Magazine",
                                                          "Magazine", "Magazine", "Menu", "CharacterSelect"};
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
