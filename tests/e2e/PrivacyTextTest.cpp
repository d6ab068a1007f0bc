// The privacy texts the settings panel shows, for a child and for a grown-up, held against what the
// game really does: what it asks and keeps (every key the preference store holds after a session
// that touches every setting is named in both texts), that the ad choice is turned off again when
// the menu opens, where the data lives, the ad network, and the maker's contact address, a setting.
// Every language's text says the same things.
#include <map>

#include "ads/SettingsMenu.h"
#include "e2e/E2eHarness.h"
#include "e2e/GateQuestion.h"
#include "platform/assets/Resources.h"
#include "platform/core/ProcessState.h"
#include "platform/i18n/Language.h"
#include "shell/LinkSettings.h"

namespace e2e {
namespace {

using namespace scripts;

const std::string kMain = paths::kSettingsMain + "/";
const std::string kDataFolder = "~/.local/share/Tarnwell Studio/DressUpStars/";
const std::string kContact = "privacy@tarnwellstudio.com";
const std::string kPolicyPage = "https://www.tarnwellstudio.com/privacy.html";

// Each preference key the game writes, with the words that name it in the grown-ups' text and in the
// children's.
struct Named {
  const char* overage;
  const char* underage;
};
const std::map<std::string, Named> kNamedSettings = {
    {"MusicVolume", {"the music volume", "how loud the music"}},
    {"SoundVolume", {"the sound volume", "and the sounds are"}},
    {"language", {"the language chosen in Settings", "the language"}},
    {"RateApp", {"the answer to \"Do you like the game?\"", "your answer to \"Do you like the game?\""}},
    {"Age", {"keeps only that number", "It keeps only how old you are, not the day"}},
    {"AdsOn", {"whether ads are switched on", "whether ads are on"}},
    {"FullOn", {"whether ads are switched on", "whether ads are on"}},
    {"AdConsent",
     {"each time the menu opens, the game turns personalised ads off again", "The choice about ads is forgotten each time the menu opens"}},
    {"GrownUpGateRestEnds", {"the time its one-minute pause ends", "it remembers the one-minute pause"}},
    {"GrownUpGateWrongAnswers", {"how many wrong answers came in a row", "After three wrong answers"}},
};

std::string PolicyShown(LiveSession& live) {
  live.Send(Cooldown() + Tap(paths::kSettingsButton) + Moment() + Tap(paths::kPolicyButton));
  const Dump d = live.DumpNow();
  EXPECT_TRUE(d.Active(paths::kSettingsPolicy));
  const std::string text = d.Component(paths::kPolicyText, "RichText")["text"].get<std::string>();
  live.Send(Tap(paths::kSettingsPolicy + "/CloseDefault") + Moment() + Tap(kMain + "Close") + Moment());
  return text;
}

// Answers the gate that a tap on `control` opened.
void ThroughTheGate(LiveSession& live, const std::string& control) {
  live.Send(Tap(control));
  const Dump asked = live.DumpNow();
  ASSERT_TRUE(asked.Active(paths::kGate)) << control << " did not ask\n" << live.Describe();
  live.Send(Question::Of(asked, control).Answer());
}

// A grown-up's session that sets everything the game can keep, then the text read against the store.
TEST(PrivacyTextTest, TheGrownUpsTextNamesEverySettingTheGameKeepsAndTheConsentIsOffAgainAtTheMenu) {
  Game game("privacy-every-setting");
  LiveSession live(game);
  live.Send(AnswerAgeGate(2007, 5, 10));
  const Dump first = live.DumpNow();
  // Only the age in years: no date, no part of it, anywhere in the store.
  EXPECT_EQ(first.Json()["prefs"]["Age"], 19);
  for (const auto& [key, value] : first.Json()["prefs"].items()) {
    EXPECT_NE(value, 2007) << key;
    if (value.is_string()) {
      EXPECT_EQ(value.get<std::string>().find("2007"), std::string::npos) << key;
    }
  }

  live.Send(Tap(paths::kSettingsButton) + Moment() + "slide " + kMain + "MusicSlider 0.5\nslide " + kMain + "SoundSlider 0.25\n");
  ThroughTheGate(live, kMain + "PrivacySettings");
  live.Send("toggle " + paths::kConsentPage + "/YesConsent on\n" + Tap(paths::kConsentBack));
  ThroughTheGate(live, kMain + "LanguageButton");
  live.Send(Tap(paths::kSettings + "/LanguagePage/Lang_en") + Moment() + Tap(paths::kSettings + "/LanguagePage/Back") +
            Tap(kMain + "Close") + Cooldown() + Tap(paths::kRateButton) + Moment());
  ThroughTheGate(live, paths::kRateYes);
  for (const std::string& control : {paths::kMore, paths::kPrivacy, paths::kMore}) {
    live.Send(Cooldown() + Tap(control));
    const Dump asked = live.DumpNow();
    ASSERT_TRUE(asked.Active(paths::kGate)) << control << " did not ask\n" << live.Describe();
    live.Send(Question::Of(asked, control).WrongKey());
  }
  live.Send(Tap(paths::kGateClose));
  const Dump everything = live.DumpNow();
  ASSERT_TRUE(everything.Valid()) << live.Describe();
  EXPECT_EQ(everything.Json()["prefs"]["AdConsent"], 1) << "the consent was given";
  const std::string text = PolicyShown(live);
  for (const auto& [key, value] : everything.Json()["prefs"].items()) {
    const auto named = kNamedSettings.find(key);
    if (named == kNamedSettings.end()) {
      ADD_FAILURE() << "the store keeps \"" << key << "\", which the privacy texts do not name";
      continue;
    }
    EXPECT_NE(text.find(named->second.overage), std::string::npos) << key << ": " << named->second.overage;
  }
  // The session reaches every key (but "FullOn", a switch no screen writes today).
  for (const auto& [key, named] : kNamedSettings) {
    if (key != "FullOn") {
      EXPECT_TRUE(everything.Json()["prefs"].contains(key)) << "the session sets " << key;
    }
  }
  // Where it lives: the data folder holds only the files the text names.
  for (const auto& file : everything.Json()["dataFiles"]) {
    EXPECT_TRUE(file == "prefs.json" || file == "Saves.json" || file == "Pictures") << file;
    EXPECT_NE(text.find(file.get<std::string>()), std::string::npos) << file;
  }
  EXPECT_NE(text.find(kDataFolder), std::string::npos);

  // The consent lasts until the menu opens again.
  live.Send(Cooldown() + Go(paths::kPlay) + Go(paths::kBack) + AdsReady());
  const Dump back = live.DumpNow();
  ASSERT_EQ(back.Scene(), "Menu") << live.Describe();
  EXPECT_EQ(back.Json()["prefs"]["AdConsent"], 0);
  EXPECT_EQ(back.Static("AdMob.adConsent"), false);
  EXPECT_EQ(live.End(), 0) << live.Describe();
}

// The children's text, shown to an underage player, names the same settings in its own words.
TEST(PrivacyTextTest, TheChildrensTextNamesTheSameSettings) {
  Game game("privacy-child");
  LiveSession live(game);
  live.Send(AnswerAgeGate(2019));
  const std::string text = PolicyShown(live);
  for (const auto& [key, named] : kNamedSettings) EXPECT_NE(text.find(named.underage), std::string::npos) << key << ": " << named.underage;
  EXPECT_NE(text.find(kDataFolder), std::string::npos);
  EXPECT_EQ(live.End(), 0) << live.Describe();
}

struct Reader {
  const char* name;
  int birthYear;
};

void PrintTo(const Reader& row, std::ostream* os) { *os << row.name; }

class PrivacyTextReaderTest : public testing::TestWithParam<Reader> {};

TEST_P(PrivacyTextReaderTest, SaysThatKeptPicturesGoToTheSharedFolderAndStay) {
  Game game(std::string("privacy-text-") + GetParam().name);
  const Session s =
      game.Play(AnswerAgeGate(GetParam().birthYear) + Tap(paths::kSettingsButton) + Moment() + Tap(paths::kPolicyButton) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_TRUE(s.dumps[0].Active(paths::kSettingsPolicy));
  const std::string text = s.dumps[0].Component(paths::kPolicyText, "RichText")["text"].get<std::string>();
  EXPECT_NE(text.find("<b>Pictures you keep</b>"), std::string::npos) << text;
  EXPECT_NE(text.find("pictures folder"), std::string::npos) << text;
  EXPECT_NE(text.find("stays there"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Readers, PrivacyTextReaderTest, testing::Values(Reader{"Child", 2019}, Reader{"GrownUp", 2007}),
                         [](const testing::TestParamInfo<Reader>& info) { return std::string(info.param.name); });

// Both texts in every language: the same sections, and the facts that read the same in every language
// (the ad network, the data folder, the shared pictures folder, the policy of the ad network, the
// maker's contact address and privacy page, both filled in from the link settings).
class PolicyTextsTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::ProcessState::ResetAll();
    platform::Resources::SetRoot(std::string(DRESSUP_TEST_ASSETS) + "/Resources");
  }
  void TearDown() override { platform::ProcessState::ResetAll(); }
};

TEST_F(PolicyTextsTest, EveryLanguageSaysTheSameThingsWithTheContactAddressFromTheSettings) {
  shell::LinkSettings links;
  links.contactAddress = "parents@example.org";
  links.privacyPage = "https://example.org/privacy";
  shell::LinkSettings::Use(links);
  for (const platform::LanguageInfo& language : platform::Language::All()) {
    platform::Language::Set(language.code);
    for (bool underage : {false, true}) {
      SCOPED_TRACE(language.code + (underage ? " underage" : " overage"));
      const auto text = ads::SettingsMenu::PolicyText(underage);
      ASSERT_TRUE(text);
      std::size_t sections = 0;
      for (std::size_t at = text->find("<b>"); at != std::string::npos; at = text->find("<b>", at + 1)) ++sections;
      EXPECT_EQ(sections, 8u);
      for (const std::string& fact :
           {std::string("Google AdMob"), kDataFolder, std::string("parents@example.org"),
            std::string("<link=\"https://example.org/privacy\">"), std::string("<link=\"https://policies.google.com/technologies/ads\">")})
        EXPECT_NE(text->find(fact), std::string::npos) << fact;
      if (!underage) {
        for (const char* fact : {"Pictures/Dress Up Stars", "Saves.json", "prefs.json"})
          EXPECT_NE(text->find(fact), std::string::npos) << fact;
        EXPECT_TRUE(text->find("(G)") != std::string::npos || text->find("（G）") != std::string::npos) << "the rating";
      }
      EXPECT_EQ(text->find("%1$s"), std::string::npos);
      EXPECT_EQ(text->find("%2$s"), std::string::npos);
      EXPECT_EQ(text->find(kContact), std::string::npos) << "the address comes from the settings";
      EXPECT_EQ(text->find(kPolicyPage), std::string::npos) << "the page comes from the settings";
    }
  }
}

}  // namespace
}  // namespace e2e
