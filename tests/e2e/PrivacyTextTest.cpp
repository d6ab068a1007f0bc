// The privacy text the settings panel shows, for a child and for a grown-up: both say where a kept
// picture goes and that it stays there after the cover and the game are gone.
#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;

struct Reader {
  const char* name;
  int birthYear;
};

void PrintTo(const Reader& row, std::ostream* os) { *os << row.name; }

class PrivacyTextTest : public testing::TestWithParam<Reader> {};

TEST_P(PrivacyTextTest, SaysThatKeptPicturesGoToTheSharedFolderAndStay) {
  Game game(std::string("privacy-text-") + GetParam().name);
  const Session s = game.Play(AnswerAgeGate(GetParam().birthYear) + Tap(paths::kSettingsButton) + Moment() + Tap(paths::kPolicyButton) +
                              "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ASSERT_TRUE(s.dumps[0].Active(paths::kSettingsPolicy));
  const std::string text = s.dumps[0].Component(paths::kPolicyText, "RichText")["text"].get<std::string>();
  EXPECT_NE(text.find("<b>Pictures you keep</b>"), std::string::npos) << text;
  EXPECT_NE(text.find("pictures folder"), std::string::npos) << text;
  EXPECT_NE(text.find("stays there"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Readers, PrivacyTextTest, testing::Values(Reader{"Child", 2019}, Reader{"GrownUp", 2007}),
                         [](const testing::TestParamInfo<Reader>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
