// Shared set-up for the album tests: a clean engine, a fresh data folder for the save file, and a
// resource folder of stand-in sprites and songs for every path the album screens load (made once per
// run), so layer sprites can be checked by path without the generated art. Also builds the scene
// pieces the screens expect: dressed characters, podiums and photo frames.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "album/LoadPodium.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/ScratchFolder.h"
#include "support/StandInArt.h"
#include "wardrobe/LoadCharacterDressup.h"

namespace album::testing {

namespace fs = std::filesystem;

class AlbumFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(platform::DataFolder::SetRoot(dataDir.Path().string()));
    platform::Resources::SetRoot(testing_support::StandInArt::Root());
  }

  // The save file's bytes as they lie on disk, bypassing the data folder; none when it is missing.
  std::optional<std::string> DataFile(const std::string& name = "Saves.json") const { return dataDir.Read(name); }
  void PutDataFile(const std::string& text, const std::string& name = "Saves.json") const { dataDir.Write(name, text); }

  // Covers and the save file's text for them.
  using SaveFile = testing_support::SaveFile;

  // n distinct covers; cover k holds k + 100 in value 1 (its hairstyle), which names it in checks.
  static std::vector<std::vector<int>> NumberedCovers(int n) {
    std::vector<std::vector<int>> covers;
    for (int k = 0; k < n; ++k) covers.push_back(SaveFile::MakeCover({{1, k + 100}}));
    return covers;
  }

  // A child of parent (or a root) carrying an Image.
  platform::Image* ImageObject(platform::GameObject* parent, const std::string& name) {
    platform::GameObject* o = parent ? parent->CreateChild(name) : Root(name);
    return o->AddComponent<platform::Image>();
  }
  // A button object with its own Image (the picture the screens set).
  platform::Button* ButtonObject(platform::GameObject* parent, const std::string& name) {
    platform::Image* image = ImageObject(parent, name);
    return image->Object()->AddComponent<platform::Button>();
  }
  // A dressed character: eleven image layers as children, with LoadCharacterDressup.
  platform::GameObject* DressedCharacter(platform::GameObject* parent, const std::string& name) {
    platform::GameObject* o = parent ? parent->CreateChild(name) : Root(name);
    for (int layer = 0; layer < 11; ++layer) ImageObject(o, "Layer" + std::to_string(layer));
    o->AddComponent<wardrobe::LoadCharacterDressup>();
    return o;
  }
  // A podium: four decor layers; a photo frame also holds a dressed character as child 4.
  album::LoadPodium* Podium(platform::GameObject* parent, const std::string& name, bool photoFrame) {
    platform::GameObject* o = parent ? parent->CreateChild(name) : Root(name);
    for (const char* layer : {"Walls", "Floor", "Lights", "Confetti"}) ImageObject(o, layer);
    if (photoFrame) DressedCharacter(o, "Character");
    return o->AddComponent<album::LoadPodium>();
  }

  static platform::Image* ImageOf(const platform::GameObject* o) { return o ? o->GetComponent<platform::Image>() : nullptr; }
  static platform::Image* ChildImage(const platform::GameObject* o, std::size_t child) {
    return ImageOf(o ? o->ChildOrNull(child) : nullptr);
  }
  // The resource path of the image's sprite, or "" when it has none.
  static std::string SpriteOf(const platform::Image* image) { return image && image->sprite ? image->sprite->path : ""; }
  static std::string SpriteOf(const platform::Button* button) { return SpriteOf(ImageOf(button->Object())); }

  testing_support::ScratchFolder dataDir{"album-data"};
};

}  // namespace album::testing
