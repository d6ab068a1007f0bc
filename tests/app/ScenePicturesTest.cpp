// What a screen shows when it is entered, read from its scene file: the sprites on the objects that
// start active (any field, arrays too), not those of inactive objects or switched-off components,
// except the transition cover's, which shows whenever the player leaves; and the classes of the
// behaviours on show, which may add pictures chosen while playing; and the inactive object a
// behaviour on show says it shows on entering (the age gate's panel), while it will.
#include <gtest/gtest.h>

#include "app/ScenePictures.h"
#include "platform/assets/PicturesAhead.h"

namespace {

// Two inactive objects give pictures here, Transition and the Spinner inside it, because they
// belong to the cover. Hidden is inactive too but is no cover, so its own sprite and that of
// Inside, which is not itself switched off, both stay out.
TEST(ScenePicturesTest, TheSpritesOfTheObjectsThatStartActiveAndOfTheTransitionCover) {
  // CanvasScript's bannerBG and CharacterSelect's Names hold pictures under field names other than
  // "sprite", one as a text and one as an array. Girl's null sprite and Label's "Hello" must add
  // nothing.
  const auto scene = nlohmann::json::parse(R"({
    "name": "Test",
    "objects": [
      {"name": "Camera", "components": [{"type": "CanvasScript", "bannerBG": "Sprites/ui/black"}]},
      {"name": "Canvas", "children": [
        {"name": "Background", "components": [{"type": "Image", "sprite": "Sprites/ui/bg"}], "children": [
          {"name": "Girl", "components": [{"type": "CharacterSelect", "Names": ["Sprites/names/a", "Sprites/names/b"]},
                                          {"type": "Image", "sprite": null}]},
          {"name": "Hidden", "active": false, "components": [{"type": "Image", "sprite": "Sprites/ui/hidden"}],
           "children": [{"name": "Inside", "components": [{"type": "Image", "sprite": "Sprites/ui/inside"}]}]},
          {"name": "Off", "components": [{"type": "Image", "enabled": false, "sprite": "Sprites/ui/off"}]},
          {"name": "Label", "components": [{"type": "Text", "text": "Hello"}]},
          {"name": "Transition", "active": false, "components": [{"type": "Tranzition"}, {"type": "Image", "sprite": "Sprites/ui/transition"}],
           "children": [{"name": "Spinner", "active": false, "components": [{"type": "LoadPodium"}, {"type": "Image", "sprite": "Sprites/ui/spin"}]}]},
          {"name": "Again", "components": [{"type": "Image", "sprite": "Sprites/ui/bg"}]}
        ]}
      ]}
    ]
  })");
  std::vector<std::string> types;
  // After the cover's two pictures the rest follow in scene order, parents before children.
  // Background and Again both use Sprites/ui/bg, which is named once, at its first place.
  EXPECT_EQ(app::ScenePictures::Named(scene, &types),
            (std::vector<std::string>{"Sprites/ui/transition", "Sprites/ui/spin", "Sprites/ui/black", "Sprites/ui/bg", "Sprites/names/a",
                                      "Sprites/names/b"}))
      << "the transition cover's first, each once";
  // Tranzition and LoadPodium are missing although their objects' pictures are in the list above:
  // the cover counts for pictures, not for behaviours on show. Image stands once, where it is
  // first met.
  EXPECT_EQ(types, (std::vector<std::string>{"CanvasScript", "Image", "CharacterSelect", "Text"}))
      << "only the behaviours on show when the screen is entered";
}

TEST(ScenePicturesTest, TheInactiveObjectABehaviourShowsOnEnteringIsNamedWithWhatItHolds) {
  // The condition below captures nothing, so the flag has to be static for it to be read, and it
  // stays alive as long as the registration may ask.
  static bool shows = true;
  platform::PicturesAhead::AddShowsObject("TestGate", "panel", [] { return shows; });
  const auto scene = nlohmann::json::parse(R"({
    "objects": [
      {"name": "Canvas", "children": [
        {"name": "Gate", "components": [{"type": "TestGate", "panel": "Canvas/Gate/Panel"}], "children": [
          {"name": "Panel", "active": false, "components": [{"type": "Image", "sprite": "Sprites/ui/panel"}], "children": [
            {"name": "Card", "components": [{"type": "Image", "sprite": "Sprites/ui/card"}, {"type": "Image", "sprite": "Sprites/ui/panel"}]},
            {"name": "Hint", "active": false, "components": [{"type": "Image", "sprite": "Sprites/ui/hint"}]}
          ]}
        ]},
        {"name": "Asleep", "active": false, "components": [{"type": "TestGate", "panel": "Canvas/Gate/Panel"}]},
        {"name": "Lost", "components": [{"type": "TestGate", "panel": "Canvas/Nowhere"}]},
        {"name": "Other", "components": [{"type": "Image", "sprite": "Sprites/ui/other", "panel": "Canvas/Gate/Panel"}]}
      ]}
    ]
  })");
  using Shown = std::vector<std::pair<std::string, std::vector<std::string>>>;
  // Gate alone qualifies: Asleep is inactive, Lost names a path that does not exist, and Other has
  // a "panel" field on a type that was never registered. Panel is read although it is inactive
  // itself, while Hint inside it is skipped. Card repeats Panel's sprite, so three sprites give
  // two paths.
  EXPECT_EQ(app::ScenePictures::ShownObjects(scene), (Shown{{"TestGate", {"Sprites/ui/panel", "Sprites/ui/card"}}}))
      << "only a behaviour on show, only an object that is there, its inactive parts left out, each path once";
  EXPECT_EQ(platform::PicturesAhead::ShownObjectField("TestGate"), "panel");
  // A type that was never registered answers with an empty field name.
  EXPECT_EQ(platform::PicturesAhead::ShownObjectField("Image"), "");
  // The flag changes after the registration, so the answer has to come from calling the condition
  // each time and not from a value kept when it was added.
  for (bool now : {true, false}) {
    shows = now;
    EXPECT_EQ(platform::PicturesAhead::ShowsObjectNow("TestGate"), now);
  }
}

TEST(ScenePicturesTest, AFileThatIsNoSceneNamesNothing) {
  // Each text is valid JSON with the wrong shape one level deeper: the root is an array, then
  // "objects" is a number, then the list holds a number, a text and an object whose "children" is
  // a number.
  for (const char* text : {"[]", "{\"objects\": 3}", "{\"objects\": [1, \"x\", {\"children\": 2}]}"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(app::ScenePictures::Named(nlohmann::json::parse(text)).empty());
  }
  // A file that cannot be opened gives an empty result too, not an exception.
  EXPECT_TRUE(app::ScenePictures::Of("/no/such/scene.json").empty());
}

}  // namespace
