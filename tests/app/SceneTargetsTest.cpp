// The content check's rule for where buttons lead: a transition binding must name a scene in the list.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/ContentCheckRun.h"
#include "app/SceneTargets.h"

namespace app {
namespace {

// A scene whose button Canvas/Background/Play has one click binding.
nlohmann::json SceneWith(const nlohmann::json& binding) {
  // In these nested braces a list of pairs that each start with a text becomes a JSON object, and
  // the extra braces around it make an array. A brace too few would turn a list of children into a
  // single object.
  return {{"name", "Menu"},
          {"objects",
           {{{"name", "Canvas"},
             {"children",
              {{{"name", "Background"},
                {"children", {{{"name", "Play"}, {"components", {{{"type", "Button"}, {"onClick", {binding}}}}}}}}}}}}}}};
}

TEST(SceneTargetsTest, ATransitionMustNameASceneInTheList) {
  struct Case {
    const char* what;
    nlohmann::json binding;
    bool refused;
  };
  // A null argument leaves the "arg" key out altogether, so the "no argument" case tests a missing
  // key and not a null value.
  const auto load = [](nlohmann::json arg) {
    nlohmann::json b = {{"target", "Canvas/Transition"}, {"method", SceneTargets::kLoadHandler}};
    if (!arg.is_null()) b["arg"] = arg;
    return b;
  };
  // The list is taken to have 6 scenes, so whole numbers from 0 to 5 pass and 6 is the first
  // refused. The last case carries 99 and still passes, because its method is not the load
  // handler.
  const Case cases[] = {
      {"the first scene", load(0), false},
      {"the last scene", load(5), false},
      {"one past the last", load(6), true},
      {"a negative index", load(-1), true},
      {"a text", load("2"), true},
      {"a fraction", load(1.5), true},
      {"no argument", load(nullptr), true},
      {"another handler", {{"target", "Canvas/X"}, {"method", "LoadRevista.ChangePhotoRevista"}, {"arg", 99}}, false},
  };
  for (const Case& c : cases) {
    // An empty text means no problem was found; otherwise the text has to name the button by its
    // full path.
    const std::string problem = SceneTargets::Problem(SceneWith(c.binding), 6);
    EXPECT_EQ(!problem.empty(), c.refused) << c.what << ": " << problem;
    if (c.refused) {
      EXPECT_NE(problem.find("\"Canvas/Background/Play\""), std::string::npos) << problem;
    }
  }
}

TEST(SceneTargetsTest, TheContentCheckRefusesTheGamesScenesWithABrokenTarget) {
  nlohmann::json menu = nlohmann::json::parse(std::ifstream(std::filesystem::path(DRESSUP_TEST_ASSETS) / "scenes" / "Menu.json"));
  // The dump has no spaces and "arg" sorts directly before "method", which is what lets the search
  // text below match character for character.
  std::string text = menu.dump();  // keys in sorted order
  const std::string from = "\"arg\":2,\"method\":\"Tranzition.LoadNextScene\"";
  const std::size_t at = text.find(from);
  // Without a match the replace below would throw, so a Menu scene that no longer has this binding
  // stops the test here.
  ASSERT_NE(at, std::string::npos);
  // Only the first match is changed, and the message expected below shows that it belongs to the
  // Play button.
  text.replace(at, from.size(), "\"arg\":9,\"method\":\"Tranzition.LoadNextScene\"");

  const testing_support::ContentCheck check = testing_support::CheckWithMenu("scene-targets", text);

  EXPECT_EQ(check.status, 1);
  EXPECT_NE(check.err.find("Menu.json: object \"Canvas/Background/Play\": Tranzition.LoadNextScene goes to scene 9"), std::string::npos)
      << check.err;
}

}  // namespace
}  // namespace app
