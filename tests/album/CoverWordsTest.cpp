/*
 * Shows cover words on a label under a cover's layer and checks their text, size and place, then
 * checks that the words for the pictures differ from the English in eleven languages. SetUp builds
 * the cover, the layer and the label; the tests hand Show only the layer and read the result from
 * the label.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "album/CoverWords.h"
#include "platform/core/ProcessState.h"
#include "platform/engine/RectTransform.h"
#include "platform/i18n/Language.h"
#include "platform/ui/Text.h"
#include "shell/Message.h"
#include "support/EngineFixture.h"

namespace album {
namespace {

class CoverWordsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The words are looked up in the source tree's own locale files, so editing a translation
    // there can fail these tests.
    platform::Language::SetFolder((std::filesystem::path(DRESSUP_SOURCE_DIR) / "assets" / "locale").string());
    cover = Root("Cover");
    cover->AddComponent<platform::RectTransform>()->sizeDelta = {630, 840};
    layer = cover->CreateChild("Title");
    auto* r = layer->AddComponent<platform::RectTransform>();
    r->anchorMin = {0, 0};
    // Anchors at opposite corners with no extra size make the layer fill the 630 x 840 cover.
    r->anchorMax = {1, 1};
    r->sizeDelta = {0, 0};
    platform::GameObject* label = layer->CreateChild(CoverWords::kLabel);
    label->AddComponent<platform::RectTransform>();
    words = label->AddComponent<platform::Text>();
    // Starts hidden, so the first check after Show proves that Show switches it on.
    label->SetActive(false);
  }
  platform::GameObject* cover = nullptr;
  platform::GameObject* layer = nullptr;
  platform::Text* words = nullptr;
};

TEST_F(CoverWordsTest, TheChosenWordsAreWrittenInTheLanguageInTheirPlaceAndSize) {
  ASSERT_TRUE(platform::Language::Set("de"));
  CoverWords::Show(layer, CoverWords::Kind::Title, 5);
  ASSERT_TRUE(words->Object()->ActiveSelf());
  EXPECT_EQ(CoverWords::English(CoverWords::Kind::Title, 5), "SPARKLE");
  EXPECT_EQ(words->text, "GLITZER");
  EXPECT_GT(words->outline.a, 0) << "a masthead stands out from the photo under it";
  const platform::Rect band = words->Object()->Rect()->WorldRect(), whole = cover->Rect()->WorldRect();
  // y is the lower edge and grows upwards, so the title has to start more than 0.7 * 840 = 588
  // units above the cover's bottom.
  EXPECT_GT(band.y, whole.y + whole.h * 0.7f) << "a title goes along the top";
  EXPECT_EQ(words->fontSize, 112) << "160 of the cover's 1200 pixels, on a cover 840 high";

  CoverWords::Show(layer, CoverWords::Kind::Subtitle, 1);
  EXPECT_EQ(words->text, "Frühlingsmode!");
  EXPECT_LT(words->Object()->Rect()->WorldRect().y, whole.y + whole.h * 0.2f) << "this headline goes along the bottom";

  // The label is showing subtitle 1 at this point, so 0 has to hide it; valid choices run from 1
  // to kChoices.
  for (std::int32_t none : {0, 9, -1}) {
    CoverWords::Show(layer, CoverWords::Kind::Subtitle, none);
    EXPECT_FALSE(words->Object()->ActiveSelf()) << none;
  }
  CoverWords::Show(nullptr, CoverWords::Kind::Title, 1);  // no layer: nothing to do, nothing breaks
}

// Every word drawn over the children's pictures has its own translation in each language, so no
// English is left on the girls', dress-up and cover screens.
TEST_F(CoverWordsTest, EveryLanguageHasItsOwnWordsForThePictures) {
  std::vector<std::string> english = {"Pick a category!", "Tap to try it on!", "All done? Tap next!"};
  for (int cc = 0; cc < 5; ++cc) english.push_back(shell::Message::Line(cc));
  for (auto kind : {CoverWords::Kind::Title, CoverWords::Kind::Subtitle})
    for (int v = 1; v <= CoverWords::kChoices; ++v) english.push_back(CoverWords::English(kind, v));
  for (const char* code : {"es", "pt", "fr", "de", "it", "ro", "ru", "tr", "ar", "hi", "ja"}) {
    ASSERT_TRUE(platform::Language::Set(code));
    for (const std::string& e : english) {
      // An empty line, such as a choice up to kChoices without words, ends the test at once.
      ASSERT_FALSE(e.empty());
      EXPECT_NE(platform::Language::Tr(e), e) << code << ": \"" << e << "\" is left in English";
    }
  }
}

}  // namespace
}  // namespace album
