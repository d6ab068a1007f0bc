// The layers stay apart: the engine and the backends never include the program (src/app), the
// engine never includes a backend, the game's behaviours include neither, the platform's folders
// stand on each other in one order (the base layer, platform/core, on nothing), the game's runtime
// calls up into no host program, and SDL appears only in the SDL backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Rule {
  std::vector<std::string> folders;  // folders or files under src/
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
    std::vector<fs::path> files;
    if (fs::is_regular_file(root)) files.push_back(root);
    else
      for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(entry.path());
    for (const fs::path& file : files) {
      std::ifstream in(file);
      int n = 0;
      for (std::string line; std::getline(in, line);) {
        ++n;
        std::smatch m;
        if (std::regex_search(line, m, include) && std::regex_search(m[1].str(), forbidden))
          found.push_back(fs::relative(file, DRESSUP_SOURCE_DIR).string() + ":" + std::to_string(n) + ": " + line);
      }
    }
  }
  return found;
}

// The platform's folders, bottom first. A folder includes its own layer's headers only from itself,
// and otherwise only folders of the layers below it; so the engine takes translation through its own
// seam (TypeBuilder::Translated) and the resources' records (sprites, sound clips) sit under it.
const std::vector<std::vector<std::string>> kPlatformLayers = {
    {"core"},                              // the base: Debug, ProcessState, Math, Time, ...
    {"storage", "device", "assets"},       // the data folder, the device's services, resources by path
    {"i18n", "engine"},                    // languages; the scene engine and its registry
    {"calendar", "audio", "ui", "adsdk"},  // what stands on the engine or on the languages
    {"backend"},                           // the contract of a backend and the frame step
};

// One rule per platform folder: what it may not include.
std::vector<Rule> PlatformLayerRules() {
  std::vector<Rule> rules;
  std::string below;  // "core|storage|..." of the layers under the one in hand
  for (const auto& layer : kPlatformLayers) {
    for (const std::string& folder : layer) {
      const std::string allowed = below.empty() ? folder : below + "|" + folder;
      rules.push_back({{"platform/" + folder},
                       "^\"platform/(?!(" + allowed + ")/)",
                       "platform/" + folder + " includes only " + allowed + " of the platform"});
    }
    for (const std::string& folder : layer) below += (below.empty() ? "" : "|") + folder;
  }
  return rules;
}

TEST(LayersTest, EveryPlatformFolderHasALayer) {
  std::vector<std::string> missing;
  for (const auto& entry : fs::directory_iterator(fs::path(DRESSUP_SOURCE_DIR) / "src" / "platform")) {
    if (!entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    bool found = false;
    for (const auto& layer : kPlatformLayers)
      for (const auto& folder : layer) found = found || folder == name;
    if (!found) missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << "give each new platform folder its place in kPlatformLayers: " << ::testing::PrintToString(missing);
}

TEST(LayersTest, NoLayerIncludesWhatLiesAboveIt) {
  std::vector<Rule> rules = {
      {{"platform", "backends"}, R"(^"app/)", "the program is the composition root; nothing below it knows it"},
      {{"platform"}, R"(^"backends/)", "the engine reaches a backend only through platform/backend/Backend.h"},
      {{"wardrobe", "album", "shell", "ads"}, R"(^"(app|backends)/)", "the game's behaviours run on any backend"},
      {{"app/GameRuntime.h", "app/GameRuntime.cpp"},
       R"(^"(backends/|app/(DesktopProgram|WebProgram|ScriptDriver)\.h))",
       "the runtime is given what the host knows (the program folder, the options); it calls no host"},
      {{"platform", "app", "wardrobe", "album", "shell", "ads", "backends/headless"}, R"(^[<"]SDL)", "SDL stays in backends/sdl"},
  };
  for (Rule& rule : PlatformLayerRules()) rules.push_back(std::move(rule));
  for (const Rule& rule : rules) {
    SCOPED_TRACE(rule.why);
    const auto found = Offenders(rule);
    std::string list;
    for (const auto& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << list;
  }
}

}  // namespace
