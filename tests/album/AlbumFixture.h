// Shared set-up for the album tests: a clean engine, a fresh data folder for the save file, and a
// resource folder of stand-in sprites and songs for every path the album screens load (made once per
// run), so layer sprites can be checked by path without the generated art. Also builds the scene
// pieces the screens expect: dressed characters, podiums and photo frames.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "wardrobe/LoadCharacterDressup.h"

namespace album::testing {

namespace fs = std::filesystem;

// A folder of stand-in resources, removed when the test run ends.
class FakeResources {
 public:
  static const std::string& Root() {
    static FakeResources instance;
    return instance.root_;
  }

 private:
  FakeResources() {
    std::string pattern = (fs::temp_directory_path() / "dressup-album-res-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    root_ = pattern;
    const std::string dressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
    const std::vector<std::string> numbered = {
        dressup + "coafuri/E-coafura", dressup + "rochii/E-rochie",   dressup + "bluze/E-bluza",
        dressup + "fuste/E-fusta",     dressup + "pantaloni/E-pantaloni", dressup + "pantalonasi/E-pantalonasi",
        dressup + "colanti/E-colanti", dressup + "pantofi/E-pantofi", dressup + "posete/E-poseta",
        dressup + "coliere/E-colier",  dressup + "coronite/E-coronita",
        "Sprites/decorat/pereti/pereti", "Sprites/decorat/podele/podea", "Sprites/decorat/lumini/lumini",
        "Sprites/decorat/confetti/confetti", "Sprites/revista/rame/ramaRevista", "Sprites/revista/titluri/titlu",
        "Sprites/revista/subtitlu/subtitlu", "Sprites/revista/filtre/filtru"};
    for (const std::string& prefix : numbered)
      for (int v = 0; v <= 12; ++v) Sprite(prefix + std::to_string(v));
    for (int n = 1; n <= 5; ++n) {
      Sprite(dressup + "pers" + std::to_string(n));
      Sprite(dressup + "pers" + std::to_string(n) + "_mana");
      Sprite(dressup + "coafuri/pers" + std::to_string(n) + "-coafura0");
    }
    for (const char* button : {"Pereti", "Podele", "Lumini", "Confetti", "FrameRevista", "Titluri", "Subtitluri", "Filtre"})
      for (const char* state : {"On", "Off"}) Sprite(std::string("Sprites/butoane&co/btn") + button + state);
    for (const char* song : {"Sounds/melodie-principala", "Sounds/melodie-podium"}) Write(std::string(song) + ".wav", "RIFF");
  }
  ~FakeResources() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }

  // A PNG header of a 1 x 1 picture: all the resource loader reads.
  void Sprite(const std::string& path) const {
    Write(path + ".png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01", 24));
  }
  void Write(const std::string& file, const std::string& bytes) const {
    const fs::path p = fs::path(root_) / file;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }

  std::string root_;
};

class AlbumFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    std::string pattern = (fs::temp_directory_path() / "dressup-album-data-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    ASSERT_TRUE(platform::DataFolder::SetRoot(dataDir.string()));
    platform::Resources::SetRoot(FakeResources::Root());
  }
  void TearDown() override {
    EngineFixture::TearDown();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
  }

  // The save file's bytes as they lie on disk, bypassing the data folder; none when it is missing.
  std::optional<std::string> DataFile(const std::string& name = "Saves.json") const {
    std::ifstream in(dataDir / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void PutDataFile(const std::string& text, const std::string& name = "Saves.json") const {
    std::ofstream(dataDir / name, std::ios::binary) << text;
  }

  // A cover whose values are all 0 except the given ones (index, value).
  static std::vector<int> Cover(std::initializer_list<std::pair<int, int>> values) {
    std::vector<int> vec(21, 0);
    for (auto [index, value] : values) vec[static_cast<std::size_t>(index)] = value;
    return vec;
  }
  // The save-file text of these covers.
  static std::string SaveText(const std::vector<std::vector<int>>& covers) {
    std::string text = "{\"Poze\":[";
    for (std::size_t c = 0; c < covers.size(); ++c) {
      text += c ? ",{\"Vec\":[" : "{\"Vec\":[";
      for (std::size_t i = 0; i < covers[c].size(); ++i) text += (i ? "," : "") + std::to_string(covers[c][i]);
      text += "]}";
    }
    return text + "]}";
  }
  // n distinct covers; cover k holds k + 100 in value 1 (its hairstyle), which names it in checks.
  static std::vector<std::vector<int>> NumberedCovers(int n) {
    std::vector<std::vector<int>> covers;
    for (int k = 0; k < n; ++k) covers.push_back(Cover({{1, k + 100}}));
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

  fs::path dataDir;
};

}  // namespace album::testing
