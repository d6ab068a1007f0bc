// Small things a child meets on the screens: the dress-up hint speaks of the next button only once it
// is there, a saved cover shows that it was saved, and on a child's account the consent button is
// disabled with a small lock that says why.
#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

using namespace scripts;

const std::string kHintNext = paths::kBg + "Hints/Hint3";  // "All done? Tap next!"

TEST(ChildScreensTest, TheHintToTapNextWaitsForTheNextButton) {
  Game game("hint-next");
  // Both earlier hints have had their time (4 s each and 0.8 s to close) before the Next button shows.
  const Session s = game.Play(AnswerAgeGate() + MenuToDressUp() + Wait(12) + "DUMP\n" + Taps(paths::Category(1), 2) + "DUMP\n" +
                              Tap(paths::Category(1)) + Moment() + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  for (int k = 0; k < 2; ++k) {
    EXPECT_FALSE(s.dumps[k].Active(paths::kNext)) << k;
    EXPECT_FALSE(s.dumps[k].Active(kHintNext)) << "the hint speaks of a button that is not there (" << k << ")";
  }
  EXPECT_TRUE(s.dumps[2].Active(paths::kNext));
  EXPECT_TRUE(s.dumps[2].Active(kHintNext));
}

TEST(ChildScreensTest, ASavedCoverShowsThatItWasSaved) {
  Game game("saved-sign");
  const std::string sign = paths::kBg + "SavedSign";
  const Session s = game.Play(AnswerAgeGate() + MenuToMagazine() + Tap(paths::Thumb(1)) + "DUMP\n" + Tap(paths::kSave) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  EXPECT_FALSE(s.dumps[0].Active(sign));
  ASSERT_TRUE(s.dumps[1].Saves().has_value());
  EXPECT_TRUE(s.dumps[1].Active(sign));
  EXPECT_EQ(s.dumps[1].Sprite(sign), "Sprites/ui/cover-saved");
}

struct Account {
  const char* name;
  int birthYear;
  bool child;
};

void PrintTo(const Account& row, std::ostream* os) { *os << row.name; }

class ConsentLockTest : public testing::TestWithParam<Account> {};

TEST_P(ConsentLockTest, TheConsentButtonIsLockedOnlyOnAChildsAccount) {
  Game game(std::string("consent-lock-") + GetParam().name);
  const std::string lock = paths::kPrivacySettings + "/Lock";
  const Session s = game.Play(AnswerAgeGate(GetParam().birthYear) + Tap(paths::kSettingsButton) + Moment() + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  const Dump& d = s.dumps[0];
  EXPECT_EQ(d.Pressable(paths::kPrivacySettings), !GetParam().child);
  EXPECT_EQ(d.Active(lock), GetParam().child);
}

INSTANTIATE_TEST_SUITE_P(Accounts, ConsentLockTest, testing::Values(Account{"Child", 2019, true}, Account{"GrownUp", 2007, false}),
                         [](const testing::TestParamInfo<Account>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
