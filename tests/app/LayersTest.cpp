// The layers stay apart: the engine and the backends never include the program (src/app), the
// engine never includes a backend, the base layer (platform/core) includes no other platform folder,
// and SDL appears only in the SDL backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rule {
  std::vector<std::string> folders;  // under src/
  std::string forbidden;             // a regex on #include lines
  std::string why;
};

// "file:line: text" of every include line under `folders` that matches `forbidden`.
std::vector<std::string> Offenders(const Rule& rule) {
  const std::regex include(R"(^\s*#\s*include\s*(["<][^">]+[">]))");
  const std::regex forbidden(rule.forbidden);
  std::vector<std::string> found;
  for (const std::string& folder : rule.folders) {
    const fs::path root = fs::path(DRESSUP_SOURCE_DIR) / "src" / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      int n = 0;
      for (std::string line; std::getline(in, line);) {
        ++n;
        std::smatch m;
        if (std::regex_search(line, m, include) && std::regex_search(m[1].str(), forbidden))
          found.push_back(fs::relative(entry.path(), DRESSUP_SOURCE_DIR).string() + ":" + std::to_string(n) + ": " + line);
      }
    }
  }
  return found;
}

TEST(LayersTest, NoLayerIncludesWhatLiesAboveIt) {
  const std::vector<Rule> rules = {
      {{"platform", "backends"}, R"(^"app/)", "the program is the composition root; nothing below it knows it"},
      {{"platform"}, R"(^"backends/)", "the engine reaches a backend only through platform/backend/Backend.h"},
      {{"platform/core"}, R"(^"platform/(?!core/))", "the base layer stands on nothing else of the platform"},
      {{"platform", "app", "wardrobe", "album", "shell", "ads", "backends/headless"}, R"(^[<"]SDL)", "SDL stays in backends/sdl"},
  };
  for (const Rule& rule : rules) {
    SCOPED_TRACE(rule.why);
    const auto found = Offenders(rule);
    std::string list;
    for (const auto& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << list;
  }
}

}  // namespace
