// Scene files: what a valid file builds, and the message a broken one gets (file, object path, field).
#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

namespace loader_test {

// Small JSON scenes go through SceneLoader, and the tests check either the objects that come out
// or the text of the error. Door and Sign are component types made for these tests: Declare lists
// the fields and handlers a scene may name, and registration lets a scene ask for the class by
// "type". Tests of valid scenes hand the built scene to Engine::LoadSceneNow and read components
// back by object path. Tests of broken input end at the loader, which reports problems by throwing
// SceneError.
class Door : public platform::Behaviour {
 public:
  int opens = 0;
  int lastArg = 0;
  float speed = 1;
  platform::GameObject* target = nullptr;
  std::vector<platform::GameObject*> others;
  void Open() { ++opens; }
  void OpenTo(int n) { lastArg = n; }
  // The strings are what scenes write: field names as JSON keys, handler names after the dot in
  // "Door.OpenTo". Changing one breaks the scenes and expected messages below, though the class
  // still compiles. The counters opens and lastArg are not declared, so a scene cannot set them.
  static void Declare(platform::TypeBuilder<Door>& t) {
    t.Field("speed", &Door::speed).Field("target", &Door::target).Field("others", &Door::others);
    t.Handler("Open", &Door::Open).Handler("OpenTo", &Door::OpenTo);
  }
};
DRESSUP_REGISTER(Door)

// Words a scene gives, through a translator of the test's own: the registry knows no catalogue.
std::string Shout(const std::string& text) { return "<" + text + ">"; }
class Sign : public platform::Behaviour {
 public:
  std::string words;
  std::vector<std::string> lines;
  std::string code;
  // Translated applies to the Field just before it, so words and lines pass through Shout while
  // code keeps the text as written. In a list each element is translated by itself.
  static void Declare(platform::TypeBuilder<Sign>& t) {
    t.Field("words", &Sign::words).Translated(&Shout).Field("lines", &Sign::lines).Translated(&Shout);
    t.Field("code", &Sign::code);
  }
};
DRESSUP_REGISTER(Sign)

using nlohmann::json;

// Wraps an array of root objects in the two top-level keys, so each test spells out only its
// objects.
json Scene(json objects) { return json{{"name", "T"}, {"objects", std::move(objects)}}; }

class SceneLoaderTest : public testing_support::EngineFixture {};

TEST_F(SceneLoaderTest, TranslatedFieldsGoThroughTheTranslatorTheirClassGave) {
  // The same "Hello" is given to words and code, so a difference between them can only come from
  // how the fields were declared.
  const json scene = Scene(json::parse(R"([{"name": "Sign", "components": [
      {"type": "Sign", "words": "Hello", "lines": ["One", "Two"], "code": "Hello"}]}])"));
  platform::Scene* s = platform::Engine::LoadSceneNow(platform::SceneLoader::LoadJson(scene, "T.json", 0, {}));
  const auto* sign = s->Find("Sign")->GetComponent<Sign>();
  EXPECT_EQ(sign->words, "<Hello>");
  EXPECT_EQ(sign->lines, (std::vector<std::string>{"<One>", "<Two>"}));
  EXPECT_EQ(sign->code, "Hello");
}

TEST_F(SceneLoaderTest, BuildsObjectsFieldsReferencesAndBindings) {
  // Door comes before Item1 and Item2 in the file yet refers to both, so references can only be
  // resolved once the later objects exist.
  const json scene = Scene(json::parse(R"([
    {"name": "Canvas", "rect": {"anchorMin": [0,0], "anchorMax": [1,1], "size": [0,0]}, "children": [
      {"name": "Door", "components": [{"type": "Door", "speed": 2.5, "target": "Canvas/Item2",
                                       "others": ["Canvas/Item1", null]}]},
      {"name": "Item1"},
      {"name": "Item2"},
      {"name": "Item3", "rect": {"pos": [210, 0], "size": [90, 90]},
       "components": [{"type": "Image", "sprite": null},
                      {"type": "Button", "onClick": [{"target": "Canvas/Door", "method": "Door.OpenTo", "arg": 3},
                                                      {"target": "Canvas/Door", "method": "Door.Open"},
                                                      {"target": "Canvas/Door", "method": "GameObject.SetActive", "arg": true}]}]}
    ]}])"));
  auto built = platform::SceneLoader::LoadJson(scene, "T.json", 0, {});
  // The built scene is moved into the engine, so built must not be used after this; s is a plain
  // pointer to the loaded scene.
  platform::Scene* s = platform::Engine::LoadSceneNow(std::move(built));
  auto* door = s->Find("Canvas/Door")->GetComponent<Door>();
  EXPECT_FLOAT_EQ(door->speed, 2.5f);
  EXPECT_EQ(door->target, s->Find("Canvas/Item2"));
  // This must stop the test on a wrong size, since the next check indexes element 1. The null in
  // the JSON list keeps its place as a null pointer instead of being dropped, hence two entries.
  ASSERT_EQ(door->others.size(), 2u);
  EXPECT_EQ(door->others[1], nullptr);
  EXPECT_FLOAT_EQ(s->Find("Canvas/Item3")->LocalPosition().x, 210);
  // One Invoke runs the whole binding list: OpenTo receives its "arg" of 3, and Open takes opens
  // from 0 to 1.
  s->Find("Canvas/Item3")->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_EQ(door->lastArg, 3);
  EXPECT_EQ(door->opens, 1);
}

TEST_F(SceneLoaderTest, BrokenFilesNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* objects;
    const char* expected;
  };
  // Messages read as file, object path, then field. A binding error adds its index in the list, so
  // "[1] the same binding as [0]" points at the second onClick entry. An object without a name has
  // no path of its own and appears as <root>.
  const Case cases[] = {
      {R"([{"name": "A", "components": [{"type": "Nope"}]}])", "T.json: A: unknown component type \"Nope\""},
      {R"([{"name": "A", "components": [{"type": "Door", "sped": 1}]}])", "T.json: A: Door.sped: no such field"},
      {R"([{"name": "A", "components": [{"type": "Door", "speed": "fast"}]}])", "T.json: A: Door.speed: expects a number"},
      {R"([{"name": "A", "children": [{"name": "B", "components": [{"type": "Door", "target": "A/C"}]}]}])",
       "T.json: A/B: Door.target: no object at path \"A/C\""},
      {R"([{"name": "A", "components": [{"type": "Door"}, {"type": "Button", "onClick": [{"target": "A", "method": "Door.Close"}]}]}])",
       "T.json: A: Button.onClick: [0] binding: \"Door\" has no handler \"Close\""},
      {R"([{"name": "A", "components": [{"type": "Door"}, {"type": "Button", "onClick": [{"target": "A", "method": "Door.OpenTo"}]}]}])",
       "T.json: A: Button.onClick: [0] binding: Door.OpenTo takes an int; give \"arg\""},
      {R"([{"name": "A", "colour": 1}])", "T.json: A: unknown key \"colour\""},
      {R"([{"components": []}])", "T.json: <root>: every object needs a \"name\" string"},
      // Paths must name one object each, and a scene says each thing once.
      {R"([{"name": "A", "children": [{"name": "B/C"}]}])", "T.json: A/B/C: an object name cannot hold \"/\""},
      {R"([{"name": "A", "children": [{"name": "B"}, {"name": "B"}]}])", "T.json: A/B: two objects here are named \"B\""},
      {R"([{"name": "A"}, {"name": "A"}])", "T.json: A: two objects here are named \"A\""},
      {R"([{"name": "A", "components": [{"type": "Door"}, {"type": "Door"}]}])", "T.json: A: the component \"Door\" is listed twice"},
      {R"([{"name": "A", "components": [{"type": "Door"}, {"type": "Button", "onClick": [{"target": "A", "method": "Door.Open"},
                                                                                   {"target": "A", "method": "Door.Open"}]}]}])",
       "T.json: A: Button.onClick: [1] the same binding as [0]"},
      {R"([{"name": "A", "children": [{"name": "B", "rect": {"anchorMin": [0, -0.5], "anchorMax": [1, 1]}}]}])",
       "T.json: A/B: rect.anchorMin: anchors run from 0 to 1, got [0,-0.5]"},
      {R"([{"name": "A", "rect": {"anchor": [1.5, 0.5]}}])", "T.json: A: rect.anchor: anchors run from 0 to 1, got [1.5,0.5]"},
      {R"([{"name": "A", "rect": {"anchorMin": [1, 0], "anchorMax": [0, 1]}}])",
       "T.json: A: rect: anchorMin lies above or right of anchorMax"},
  };
  for (const Case& c : cases) {
    // A typing slip in a case's own JSON makes json::parse throw a different exception type, which
    // this catch lets through, so it fails the test instead of passing for a loader error.
    try {
      platform::SceneLoader::LoadJson(Scene(json::parse(c.objects)), "T.json", 0, {});
      // Reached only when the load succeeded. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.objects;
    } catch (const platform::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(SceneLoaderTest, StrictResourcesReportAMissingSprite) {
  const json scene = Scene(json::parse(R"([{"name": "A", "components": [{"type": "Image", "sprite": "Sprites/none/such"}]}])"));
  // The same scene is loaded twice and only the option differs: by default a sprite path that
  // leads nowhere is accepted, and with strictResources it is an error.
  EXPECT_NO_THROW(platform::SceneLoader::LoadJson(scene, "T.json", 0, {}));
  platform::SceneLoader::Options strict;
  strict.strictResources = true;
  EXPECT_THROW(platform::SceneLoader::LoadJson(scene, "T.json", 0, strict), platform::SceneError);
}

TEST_F(SceneLoaderTest, AFileThatIsNotJsonIsAnError) {
  const testing_support::ScratchFolder scratch("scene");
  // The text stops right after the colon, so the parser meets the end of the input where a value
  // is due. LoadFile has to report that as a SceneError, as another exception type would escape
  // the catch below.
  const std::string file = scratch.Write("broken-scene.json", "{\"name\": ").string();
  try {
    platform::SceneLoader::LoadFile(file, 0, {});
    ADD_FAILURE();
  } catch (const platform::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("is not valid JSON"), std::string::npos);
  }
}

}  // namespace loader_test
