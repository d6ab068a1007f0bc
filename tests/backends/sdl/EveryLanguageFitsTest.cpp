// Every text of every screen, in every language and the pseudo-language, fits its box at no less
// than four fifths of its font size, measured with the game's real fonts. The texts the code writes
// are put in at their longest: the grown-ups' task with its longest numbers, the age gate's message naming
// all three parts, both privacy policies, the language names.
#include <gtest/gtest.h>

#include <functional>

#include "ads/AgeData.h"
#include "ads/SettingsMenu.h"
#include "backends/sdl/FontBook.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneLoader.h"
#include "platform/i18n/Language.h"
#include "platform/i18n/Script.h"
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

}  // namespace
}  // namespace sdltest
