// The script fuzzer starts from the seeds in fuzz/seeds/Script; a seed that stops at a script error
// early would leave the fuzzer circling the first screens. Each must play to its end on the real game.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "e2e/E2eHarness.h"

namespace e2e {
namespace {

TEST(FuzzSeedsTest, EveryScriptSeedPlaysToItsEndWithoutAScriptError) {
  const std::filesystem::path seeds = std::filesystem::path(DRESSUP_SOURCE_DIR) / "fuzz" / "seeds" / "Script";
  int played = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path());
    const std::string script((std::istreambuf_iterator<char>(in)), {});
    Game game("fuzz-seed-" + entry.path().stem().string());
    const Session s = game.Play(script);
    EXPECT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(s.err.find("script:"), std::string::npos) << s.err;
    ++played;
  }
  EXPECT_GE(played, 3);
}

}  // namespace
}  // namespace e2e
