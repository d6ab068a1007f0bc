// Every text of every screen, in every language and the pseudo-language, fits its box at no less
// than four fifths of its font size, measured with the game's real fonts. The texts the code writes
// are put in at their longest: the grown-ups' task with its longest numbers, the age gate's message naming
// all three parts, both privacy policies, the language names.
#include <gtest/gtest.h>

#include <functional>

#include "ads/AgeData.h"
#include "ads/SettingsMenu.h"
#include "backends/sdl/FontBook.h"
#include "platform/core/ProcessState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneLoader.h"
#include "platform/i18n/Language.h"
#include "platform/i18n/Script.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RichText.h"
#include "shell/GrownUpGate.h"
#include "support/EngineFixture.h"

namespace sdltest {
namespace {

using platform::Language;

class EveryLanguageFitsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Language::SetFolder(std::string(DRESSUP_TEST_ASSETS) + "/locale");
    fonts = std::make_unique<sdlbackend::FontBook>();
    ASSERT_TRUE(fonts->Ready());
    fonts->InstallAsMeasure();
  }
  void TearDown() override {
    fonts.reset();
    EngineFixture::TearDown();
  }

  // The words the code puts into a label, by the label's path.
  static std::string Written(const std::string& path) {
    const std::string tail = path.substr(path.rfind('/') + 1);
    if (path.find("GrownUpGate/Card/Task") != std::string::npos) return LongestTask();
    if (path.find("IncorrectPanel/Card/Message") != std::string::npos) return ads::AgeData::IncorrectMessage(true, true, true);
    if (path.find("PolicyPage/Scroll/Content") != std::string::npos) return "";  // checked per age group below
    if (path.find("Lang_") != std::string::npos && tail == "Name") {
      const std::string code = path.substr(path.find("Lang_") + 5, 2);
      return Language::Find(code)->name;
    }
    if (path.find("LanguageButton/Name") != std::string::npos) return Language::CurrentInfo().name;
    if (tail == "Version") return "V:1.0.0";
    return "\x01";  // the scene's own words
  }

  // The grown-ups' task with the most letters in the language in force.
  static std::string LongestTask() {
    std::string longest;
    for (int first = shell::GrownUpGate::kFirstMin; first <= shell::GrownUpGate::kFirstMax; ++first)
      for (int second = shell::GrownUpGate::kSecondMin; second <= shell::GrownUpGate::kSecondMax; ++second) {
        if (!shell::GrownUpGate::Askable(first, second)) continue;
        std::string t = shell::GrownUpGate::TaskText(first, second);
        if (platform::Script::Decode(t).size() > platform::Script::Decode(longest).size()) longest = std::move(t);
      }
    return longest;
  }

  std::unique_ptr<sdlbackend::FontBook> fonts;
};

TEST_F(EveryLanguageFitsTest, NoTextOfAnyScreenIsTooBigForItsBox) {
  const std::string dir = std::string(DRESSUP_TEST_ASSETS) + "/scenes";
  const auto names = platform::SceneLoader::LoadSceneList(dir);
  std::vector<std::string> codes;
  for (const auto& l : Language::All()) codes.push_back(l.code);
  codes.push_back(Language::kPseudo);
  int checked = 0;
  for (const std::string& code : codes) {
    ASSERT_TRUE(Language::Set(code));
    for (std::size_t i = 0; i < names.size(); ++i) {
      auto scene = platform::SceneLoader::LoadFile(platform::SceneLoader::SceneFile(dir, names[i]), static_cast<int>(i), {});
      std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& o) {
        for (auto& c : o.Components()) {
          auto* text = dynamic_cast<platform::Text*>(c.get());
          if (!text) continue;
          const std::string written = Written(o.Path());
          if (written != "\x01") text->text = written;
          if (o.Path().find("PolicyPage/Scroll/Content") != std::string::npos) {
            for (bool underage : {true, false}) {
              text->text = ads::SettingsMenu::PolicyText(underage).value_or("");
              EXPECT_FALSE(text->text.empty());
              EXPECT_TRUE(text->Fits()) << code << " " << o.Path() << (underage ? " (underage)" : " (overage)");
            }
          }
          EXPECT_TRUE(text->Fits()) << code << " " << names[i] << ": " << o.Path() << ": \"" << text->text << "\"";
          ++checked;
        }
        for (auto& child : o.Children()) walk(*child);
      };
      for (auto& root : scene->Roots()) walk(*root);
    }
  }
  EXPECT_GT(checked, 13 * 20);
}

// The settings' language button is the dropdown picture, whose arrow takes its right two fifths (as
// the drawer reserves for a dropdown's arrow): the flag and the name stay left of it in every
// language, right to left as much as left to right.
TEST_F(EveryLanguageFitsTest, TheLanguageButtonsNameStaysClearOfItsArrow) {
  const std::string dir = std::string(DRESSUP_TEST_ASSETS) + "/scenes";
  auto scene = platform::SceneLoader::LoadFile(platform::SceneLoader::SceneFile(dir, "Menu"), 0, {});
  platform::GameObject* button = scene->Find("Canvas/Background/DeTestat/Settings/MainPage/LanguageButton");
  ASSERT_NE(button, nullptr);
  const platform::Rect face = button->Rect()->WorldRect();
  const float arrow = face.x + face.w * 0.6f;
  const platform::Rect flag = button->Find("Flag")->Rect()->WorldRect();
  EXPECT_LE(flag.x + flag.w, arrow);
  platform::GameObject* name = button->Find("Name");
  auto* text = name->GetComponent<platform::Text>();
  const platform::Rect box = name->Rect()->WorldRect();
  for (const auto& l : Language::All()) {
    ASSERT_TRUE(Language::Set(l.code));
    text->text = l.name;
    const auto runs = text->Layout();
    ASSERT_FALSE(runs.empty()) << l.code;
    for (const platform::TextRun& run : runs) {
      EXPECT_GE(box.x + run.x, flag.x + flag.w) << l.code << ": " << l.name << " runs into the flag";
      EXPECT_LE(box.x + run.x + run.w, arrow) << l.code << ": " << l.name << " runs into the arrow";
    }
  }
}

// The age gate's three boxes show their words at one size: the age gate lays out its row so that the
// month box is wide enough for the longest month of every language at the size the year and the day
// boxes draw theirs (a box draws its words at 0.45 of its height, smaller where they are wider than
// the part left of its arrow). Months used to shrink to 22-26 units beside years at 52.
TEST_F(EveryLanguageFitsTest, TheLongestMonthShowsAtTheSizeOfTheYearAndTheDay) {
  const std::string dir = std::string(DRESSUP_TEST_ASSETS) + "/scenes";
  const std::string card = "Canvas/Background/AgeGate/AgePanel/Card/";
  for (const auto& l : Language::All()) {
    SCOPED_TRACE(l.code);
    platform::ProcessState::ResetAll();
    fonts->InstallAsMeasure();
    Language::SetFolder(std::string(DRESSUP_TEST_ASSETS) + "/locale");
    ASSERT_TRUE(Language::Set(l.code));
    platform::Scene* scene =
        platform::Engine::LoadSceneNow(platform::SceneLoader::LoadFile(platform::SceneLoader::SceneFile(dir, "Menu"), 1, {}));
    Frames(2);
    auto smallest = [&](const std::string& name) {
      platform::GameObject* o = scene->Find(card + name);
      const platform::Rect r = o->Rect()->WorldRect();
      float size = r.h;
      for (const std::string& option : o->GetComponent<platform::Dropdown>()->options) {
        const float probe = r.h * platform::Dropdown::kCaptionSize;
        const float width = fonts->Measure(option, static_cast<int>(probe), false);
        size = std::min(size, platform::Dropdown::CaptionSize(r, true, width));
      }
      return size;
    };
    const float year = smallest("Year"), month = smallest("Month"), day = smallest("Day");
    EXPECT_GE(month, std::min(year, day) - 0.5f) << "month " << month << " beside " << year << " and " << day;
    EXPECT_GE(month, 34) << "month " << month;
    // The row stays inside the card, in its order, without overlaps.
    const platform::Rect y = scene->Find(card + "Year")->Rect()->WorldRect(), m = scene->Find(card + "Month")->Rect()->WorldRect(),
                         d = scene->Find(card + "Day")->Rect()->WorldRect(),
                         c = scene->Find("Canvas/Background/AgeGate/AgePanel/Card")->Rect()->WorldRect();
    EXPECT_LE(y.x + y.w, m.x);
    EXPECT_LE(m.x + m.w, d.x);
    EXPECT_GE(y.x, c.x);
    EXPECT_LE(d.x + d.w, c.x + c.w);
  }
}

}  // namespace
}  // namespace sdltest
