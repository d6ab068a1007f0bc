// The soak test: a seeded random player plays the real game for a long run and the game must never
// crash (ASan and UBSan watch every step, LeakSanitizer the end), never leave a screen stuck in a
// transition, and never leave a save file that does not read. When the player quits through the exit
// dialog the game is started again on the same data folder, as a relaunch would.
//
// CI runs a short run of each case; scripts/soak.sh runs the long one (100,000 actions) through the
// same test with DRESSUP_SOAK_ACTIONS (and DRESSUP_SOAK_SEED to replay another seed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "RandomPlayer.h"
#include "album/SerilizeElements.h"
#include "app/GameRuntime.h"
#include "platform/adsdk/TestAdNetwork.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/RecordJson.h"
#include "shell/Tranzition.h"
#include "support/ScratchFolder.h"

namespace reliability {
namespace {

// A short run: a few seconds under the sanitizers, long enough for seed 1 to save a cover.
constexpr long kCiActions = 800;
// A transition with no ad on screen that has not finished after this much game time is stuck.
constexpr double kStuckSeconds = 20.0;
constexpr std::size_t kRecentActions = 25;

struct SoakCase {
  const char* name;
  unsigned seed;
  bool diskFull;  // every write the game makes fails, for the whole run
};

void PrintTo(const SoakCase& c, std::ostream* out) { *out << c.name; }

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

class SoakTest : public ::testing::TestWithParam<SoakCase> {
 protected:
  void SetUp() override { platform::ProcessState::ResetAll(); }
  void TearDown() override {
    app::GameRuntime::Shutdown();
    platform::ProcessState::ResetAll();
  }

  void Start() {
    if (GetParam().diskFull)
      platform::DataFolder::SetFaultHook(
          [](platform::DataFolder::WriteStep step) { return step != platform::DataFolder::WriteStep::WriteTemp; });
    app::Options options;
    options.mode = app::Options::Mode::Headless;
    options.seed = 1;
    options.assetsDir = DRESSUP_TEST_ASSETS;
    options.dataDir = dataDir;
    std::string error;
    ASSERT_TRUE(app::GameRuntime::Setup(options, error) && app::GameRuntime::Boot(error)) << error;
  }
  // The player left through the exit dialog: quit as the app does, then start again on the same data.
  void Relaunch() {
    app::GameRuntime::Quit();
    app::GameRuntime::Shutdown();
    platform::ProcessState::ResetAll();
    Start();
  }

  std::string Recent() const {
    std::ostringstream out;
    out << "seed " << seed << ", the last actions:";
    for (const std::string& a : recent) out << "\n  " << a;
    return out.str();
  }

  testing_support::ScratchFolder scratch{"soak"};
  const std::string dataDir = scratch.Path().string();
  unsigned seed = 0;
  std::deque<std::string> recent;
};

TEST_P(SoakTest, RandomPlayerNeverCrashesNorGetsStuckAndTheSaveFileAlwaysReads) {
  const long actions = EnvNumber("DRESSUP_SOAK_ACTIONS", kCiActions);
  seed = static_cast<unsigned>(EnvNumber("DRESSUP_SOAK_SEED", GetParam().seed));
  ASSERT_NO_FATAL_FAILURE(Start());
  RandomPlayer player(seed);
  auto& network = platform::adsdk::TestAdNetwork::Instance();
  std::set<std::string> screens;
  int relaunches = 0;
  long actionsWithSaveFile = 0;
  double waitingSince = -1;

  for (long i = 0; i < actions; ++i) {
    recent.push_back(std::to_string(i) + ": " + player.Act());
    if (recent.size() > kRecentActions) recent.pop_front();
    screens.insert(platform::Engine::ActiveScene() ? platform::Engine::ActiveScene()->Name() : "(none)");

    if (platform::Application::QuitRequested()) {
      ASSERT_NO_FATAL_FAILURE(Relaunch());
      ++relaunches;
      waitingSince = -1;
    }

    // Waiting for the player to close an ad is no fault; a transition that never ends is.
    const bool inTransition = shell::Tranzition::DO_NOT_SHOW_THE_BANNER() && !network.Screen().fullScreen;
    if (!inTransition) waitingSince = -1;
    else if (waitingSince < 0) waitingSince = platform::Time::Now();
    ASSERT_FALSE(inTransition && platform::Time::Now() - waitingSince > kStuckSeconds)
        << "a transition has not finished for " << kStuckSeconds << " s on " << platform::Engine::ActiveScene()->Name() << "; " << Recent();

    if (auto text = platform::DataFolder::ReadAll(album::SerilizeElements::kFileName)) {
      ++actionsWithSaveFile;
      ASSERT_TRUE(platform::RecordJson::Parse<album::Serilizer>(*text).has_value()) << "the save file does not read: " << *text << "\n"
                                                                                    << Recent();
    }
  }

  std::ostringstream summary;
  summary << GetParam().name << ": " << actions << " actions, seed " << seed << ", " << platform::Time::FrameCount()
          << " frames since the last start, " << relaunches << " relaunches, a save file present after " << actionsWithSaveFile
          << " actions; screens:";
  for (const std::string& s : screens) summary << " " << s;
  summary << "; actions:";
  for (const auto& [kind, count] : player.Tally()) summary << " " << kind << " " << count;
  std::cout << summary.str() << "\n";
  RecordProperty("summary", summary.str());
  // With the disk full nothing may ever land.
  if (GetParam().diskFull) {
    EXPECT_EQ(actionsWithSaveFile, 0) << summary.str();
  }
  // A player who never leaves the first screens tests little: a run of the case's own seed, at least
  // as long as CI's, must get round the game and, in normal play, as far as saving a cover (or the
  // save file was never checked). A replay with another seed or a shorter run only looks for faults.
  if (seed != GetParam().seed || actions < kCiActions) return;
  EXPECT_GE(screens.size(), 3u) << summary.str();
  if (!GetParam().diskFull) {
    EXPECT_GT(actionsWithSaveFile, 0) << "no cover was saved, so the save file was never checked; " << summary.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SoakTest, ::testing::Values(SoakCase{"RandomPlay", 3, false}, SoakCase{"DiskFullThroughout", 2, true}),
                         [](const ::testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
