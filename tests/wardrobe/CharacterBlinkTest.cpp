/*
 * Checks when a dressed character blinks and winks, and which eyelid sprites she shows meanwhile.
 * The fixture seeds the random generator and starts the blink behaviour; Watch then steps frames
 * and turns the state of the eyes layer into a timed list of changes, from which BlinkStarts picks
 * the beginnings of blinks. Times are compared with a tolerance of a few frames, as a change can
 * only show on a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "wardrobe/CharacterBlink.h"
#include "wardrobe/WardrobeFixture.h"

namespace wardrobe {
namespace {

using namespace test_support;

constexpr double kFrame = 1.0 / 24;

// What the eyes layer showed from a given moment on.
struct EyeChange {
  double time;
  bool on;
  std::string sprite;
};

class CharacterBlinkTest : public WardrobeFixture {
 protected:
  void SetUp() override {
    WardrobeFixture::SetUp();
    // A fixed seed makes the drawn intervals the same from run to run.
    platform::Random::Seed(20240611);
    girl = DressedCharacter();
    blink = girl->AddComponent<CharacterBlink>();
    Go();
  }

  // Runs frames for `seconds` and lists every change of the eyes layer. `eachFrame` runs after
  // every frame (to press controls at given times or to check the timer).
  std::vector<EyeChange> Watch(double seconds, const std::function<void()>& eachFrame = {}) {
    // The state at the call is the baseline and is not listed, so an empty result means that
    // nothing changed while watching.
    std::vector<EyeChange> changes;
    platform::Image* eyes = LayerOf(girl, kEyes);
    bool on = eyes->Enabled();
    std::string sprite = SpriteOf(eyes);
    // The small margin keeps rounding in the summed frame times from adding one more frame.
    const double end = platform::Time::Now() + seconds - 1e-9;
    while (platform::Time::Now() < end) {
      Frame();
      if (eachFrame) eachFrame();
      if (eyes->Enabled() != on || SpriteOf(eyes) != sprite) {
        on = eyes->Enabled();
        sprite = SpriteOf(eyes);
        changes.push_back({platform::Time::Now(), on, sprite});
      }
    }
    return changes;
  }

  // A blink shows "-clipit1" twice, about 0.2 seconds apart, so a sighting within 0.5 seconds of
  // the last start is not counted: with sightings at 5.0, 5.2 and 11.0 the starts are 5.0 and
  // 11.0.
  static std::vector<double> BlinkStarts(const std::vector<EyeChange>& changes) {
    std::vector<double> starts;
    for (const auto& c : changes)
      if (c.on && c.sprite.ends_with("-clipit1") && (starts.empty() || c.time - starts.back() > 0.5)) starts.push_back(c.time);
    return starts;
  }

  platform::GameObject* girl = nullptr;
  CharacterBlink* blink = nullptr;
};

TEST_F(CharacterBlinkTest, BlinksComeAfterTheIntervalThenAtGapsOfFiveToEightSeconds) {
  std::vector<float> nextIntervals;
  bool wasOn = false;
  const auto changes = Watch(40, [&] {
    const bool on = LayerOf(girl, kEyes)->Enabled();
    // Sampled on the frame the eyelids appear, when the wait for the next blink has already been
    // drawn.
    if (on && !wasOn) nextIntervals.push_back(blink->blinkInterval);
    wasOn = on;
  });
  const auto starts = BlinkStarts(changes);
  ASSERT_GE(starts.size(), 4u);
  EXPECT_GE(starts[0], 5.0 - 1e-4);
  EXPECT_LE(starts[0], 5.0 + 2 * kFrame);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i] - starts[i - 1], 5.0 - kFrame) << i;
    EXPECT_LE(starts[i] - starts[i - 1], 8.0 + 2 * kFrame) << i;
  }
  for (float interval : nextIntervals) {
    EXPECT_GE(interval, 5.0f);
    EXPECT_LE(interval, 8.0f);
  }
  // Not always the same gap: the draw is random.
  EXPECT_NE(nextIntervals.front(), nextIntervals.back());

  // Each blink: frame 1, frame 2, frame 1, then the eyes close again, all within a few frames.
  const std::string pers = kDressup + "pers1";
  ASSERT_GE(changes.size(), 4u);
  EXPECT_EQ(changes[0].sprite, pers + "-clipit1");
  EXPECT_TRUE(changes[0].on);
  EXPECT_EQ(changes[1].sprite, pers + "-clipit2");
  EXPECT_EQ(changes[2].sprite, pers + "-clipit1");
  EXPECT_FALSE(changes[3].on);
  EXPECT_GE(changes[1].time - changes[0].time, 0.1 - 1e-6);
  EXPECT_GE(changes[3].time - changes[0].time, 0.3 - 1e-6);
  EXPECT_LE(changes[3].time - changes[0].time, 0.3 + 3 * kFrame);
}

TEST_F(CharacterBlinkTest, NoBlinkDuringAWinkAndTheNextComesThreeToSevenSecondsAfterIt) {
  Watch(4.0);
  blink->StartWink();
  EXPECT_TRUE(blink->Winking());
  EXPECT_TRUE(LayerOf(girl, kEyes)->Enabled());
  EXPECT_EQ(SpriteOf(girl, kEyes), kDressup + "pers1-wink");
  EXPECT_EQ(platform::Debug::Lines().back(), "Winking");

  // The wink starts at 4.0 and lasts 3 seconds, so this stops at 6.9, just before its end; the
  // blink due at 5.0 falls inside it.
  const auto during = Watch(2.9);
  EXPECT_TRUE(during.empty()) << during.front().sprite;
  EXPECT_LT(blink->blinkInterval, 0);  // the timer ran out meanwhile

  double end = 0;
  float after = 0;
  const auto rest = Watch(12, [&] {
    if (end == 0 && !blink->Winking()) {
      end = platform::Time::Now();
      after = blink->blinkInterval;
    }
  });
  ASSERT_GT(end, 0);
  EXPECT_GE(end, 7.0 - 1e-4);
  EXPECT_LE(end, 7.0 + 2 * kFrame);
  // The wait after a wink is a whole number of seconds.
  EXPECT_EQ(after, std::round(after));
  EXPECT_GE(after, 3);
  EXPECT_LE(after, 7);
  ASSERT_FALSE(rest.empty());
  EXPECT_FALSE(rest[0].on);  // the wink ends
  const auto starts = BlinkStarts(rest);
  ASSERT_FALSE(starts.empty());
  EXPECT_NEAR(starts[0] - end, after, 2 * kFrame);
}

TEST_F(CharacterBlinkTest, EyelidsFollowTheCurrentGirlAtEveryStep) {
  CharacterInit::CC = 3;
  // Shorter than one frame, so the blink starts on the very next one.
  blink->blinkInterval = 0.01f;
  Frame();
  EXPECT_EQ(SpriteOf(girl, kEyes), kDressup + "pers4-clipit1");
  // Changed in the middle of a blink: the second eyelid frame must already be the new girl's,
  // whose files are numbered CC + 1.
  CharacterInit::CC = 1;
  const auto changes = Watch(0.5);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes[0].sprite, kDressup + "pers2-clipit2");
}

}  // namespace
}  // namespace wardrobe
