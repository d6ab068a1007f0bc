// Inputs the fuzzers found that the game once failed on, kept as regression tests. Each must now get
// a clear refusal quickly instead of a crash, a hang or running out of memory.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Registry.h"
#include "platform/engine/SceneLoader.h"
#include "support/EngineFixture.h"

namespace reliability {
namespace {

using FuzzFindingsTest = testing_support::EngineFixture;

std::string DeepChain(int levels) {
  std::string text = "{\"name\":\"Deep\",\"objects\":[";
  for (int i = 0; i < levels; ++i) text += "{\"name\":\"a\",\"children\":[";
  text += "{\"name\":\"b\"}";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text + "]}";
}

// A scene of `count` objects side by side.
std::string FlatScene(int count) {
  std::string text = "{\"name\":\"Flat\",\"objects\":[";
  for (int i = 0; i < count; ++i) text += (i ? ",{\"name\":\"O" : "{\"name\":\"O") + std::to_string(i) + "\"}";
  return text + "]}";
}

TEST_F(FuzzFindingsTest, ScenesThatWouldExhaustTheLoaderAreRefusedWithTheirReason) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"more objects than a scene may hold", FlatScene(20001), "objects in one scene"},
      // Once a stack overflow: every level copied and walked the rest of the chain recursively.
      {"children nested thousands deep", DeepChain(3000), "X.json: nested more than 200 levels deep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const nlohmann::json scene = nlohmann::json::parse(c.text);
    try {
      platform::SceneLoader::LoadJson(scene, "X.json", 0, {});
      ADD_FAILURE() << "the scene was accepted";
    } catch (const platform::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST_F(FuzzFindingsTest, ScenesJustInsideTheLimitsStillLoad) {
  auto loaded = platform::SceneLoader::LoadJson(nlohmann::json::parse(FlatScene(20000)), "X.json", 0, {});
  EXPECT_NE(loaded->Find("O19999"), nullptr);
  EXPECT_NO_THROW(platform::SceneLoader::LoadJson(nlohmann::json::parse(DeepChain(90)), "X.json", 0, {}));
}

}  // namespace
}  // namespace reliability
