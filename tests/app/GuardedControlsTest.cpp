// The content check's rule for the controls behind the grown-ups' gate: every web link and every way
// into the consent choices keeps its gate, and the check names the control that lost it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/ContentCheckRun.h"
#include "app/GuardedControls.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Reads the file anew on each call, so a caller can edit its scene without touching another's. A
// missing or malformed file makes parse throw, which fails the test.
Json Menu() { return Json::parse(std::ifstream(fs::path(DRESSUP_TEST_ASSETS) / "scenes" / "Menu.json")); }

// The object at a path of the scene ("Canvas/Background/More").
Json& At(Json& scene, const std::string& path) {
  Json* list = &scene["objects"];
  Json* found = nullptr;
  std::size_t from = 0;
  while (from <= path.size()) {
    // The last name has no slash after it, so its end is the path's length.
    // "Canvas/Background/More" is 22 long: from goes 0, 7, 18 and then 23, which ends the loop.
    const std::size_t slash = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, slash - from);
    found = nullptr;
    // Of siblings with the same name the last one wins, as the search does not stop at a match.
    for (Json& o : *list)
      if (o.value("name", "") == name) found = &o;
    if (!found) throw std::runtime_error("no " + path);
    from = slash + 1;
    // Steps down only while a name is left, because [] would add an empty "children" to the object
    // being returned. An object without children gives a null, which loops zero times, and the
    // next name then throws.
    if (from <= path.size()) list = &(*found)["children"];
  }
  // A reference into the caller's scene, so an edit made through it changes that scene.
  return *found;
}

void DropGate(Json& object) {
  auto& components = object["components"];
  for (auto it = components.begin(); it != components.end(); ++it)
    if ((*it)["type"] == "GrownUpGate") {
      // Erasing invalidates the iterator, so the function returns at once and removes one gate at
      // most.
      components.erase(it);
      return;
    }
}

// Leaves the component in place but disabled, to show that the check looks at more than whether a
// gate is present.
void SwitchGateOff(Json& object) {
  for (Json& c : object["components"])
    if (c["type"] == "GrownUpGate") c["enabled"] = false;
}

TEST(GuardedControlsTest, EveryLinkAndTheWayToTheConsentKeepTheirGate) {
  const std::string settings = "Canvas/Background/DeTestat/Settings/";
  struct Case {
    const char* what;
    std::string path;
    std::function<void(Json&)> edit;
    std::string says;  // "" for a scene that passes
  };
  const Case cases[] = {
      {"the game's menu as it is", "", nullptr, ""},
      {"the store link's gate removed", "Canvas/Background/More", DropGate,
       "object \"Canvas/Background/More\": GoToLink opens a web address without a grown-ups' gate"},
      {"the rate prompt's gate switched off", "Canvas/Background/Rate/Card/Yes", SwitchGateOff,
       "object \"Canvas/Background/Rate/Card/Yes\": GoToLink opens a web address"},
      {"the privacy text's links ungated", settings + "PolicyPage/Scroll/Content", DropGate,
       "object \"" + settings + "PolicyPage/Scroll/Content\": TMPHyperlink opens a web address"},
      {"the consent page opened without the gate", settings + "MainPage/PrivacySettings", DropGate,
       "object \"" + settings + "MainPage/PrivacySettings\": opens the consent choices (" + settings + "ConsentPage)"},
      {"a button inside the gated consent page", settings + "ConsentPage/WithdrawConsent", nullptr, ""},
  };
  for (const Case& c : cases) {
    Json scene = Menu();
    // Rows without an edit skip the lookup; the first has an empty path, which At would take as a
    // search for an object without a name.
    if (c.edit) c.edit(At(scene, c.path));
    const std::string problem = GuardedControls::Problem(scene);
    if (c.says.empty()) {
      EXPECT_EQ(problem, "") << c.what;
    } else {
      // Compares only the start of the message, so a row may leave out its ending, as the rate
      // prompt's does.
      EXPECT_EQ(problem.rfind(c.says, 0), 0u) << c.what << ": " << problem;
    }
  }
}

// Takes the same kind of edit through the real program, to cover the exit status and the file name
// put before the problem.
TEST(GuardedControlsTest, TheContentCheckNamesTheUngatedLink) {
  Json menu = Menu();
  DropGate(At(menu, "Canvas/Background/Privacy"));

  const testing_support::ContentCheck check = testing_support::CheckWithMenu("guarded-controls", menu.dump(1));

  EXPECT_EQ(check.status, 1);
  // Searches all of stderr, so other output around the message does no harm.
  EXPECT_NE(check.err.find("Menu.json: object \"Canvas/Background/Privacy\": GoToLink opens a web address without a grown-ups' gate"),
            std::string::npos)
      << check.err;
}

}  // namespace
}  // namespace app
