// A clean engine with stand-in art for every wardrobe sprite, and builders for small dressed
// characters. The stand-in art is a folder of tiny PNG headers (enough for the resource loader),
// written once per test run, so the tests do not depend on the generated art being built.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "wardrobe/CharacterInit.h"

namespace wardrobe::test_support {

inline const std::string kDressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
inline const std::string kItems = "Sprites/PREZENTARE ELEMENTE/";

// Layer indices of a dressed character, back to front.
enum LayerIndex { kBody, kEyes, kTights, kShoes, kLowerBody, kHand, kBag, kBlouse, kNecklace, kHair, kCrown, kLayerCount };

class StandInArt {
 public:
  static const std::string& Root() {
    static StandInArt art;
    return art.root_;
  }

 private:
  StandInArt() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dressup-wardrobe-art-XXXXXX").string();
    if (::mkdtemp(pattern.data())) root_ = pattern;
    else ADD_FAILURE() << "cannot make a folder for the stand-in art";
    for (const std::string& path : Paths()) Write(path);
  }
  ~StandInArt() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  static std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (int n = 1; n <= 5; ++n) {
      const std::string pers = kDressup + "pers" + std::to_string(n);
      for (const char* suffix : {"", "_mana", "-clipit1", "-clipit2", "-wink"}) paths.push_back(pers + suffix);
      paths.push_back(kDressup + "coafuri/pers" + std::to_string(n) + "-coafura0");
    }
    const std::array<std::string, 11> worn = {"coafuri/E-coafura", "rochii/E-rochie", "bluze/E-bluza",
                                              "fuste/E-fusta", "pantaloni/E-pantaloni", "pantalonasi/E-pantalonasi",
                                              "colanti/E-colanti", "pantofi/E-pantofi", "posete/E-poseta",
                                              "coliere/E-colier", "coronite/E-coronita"};
    const std::array<std::string, 11> items = {"B-coafura", "B-rochie", "B-bluza", "B-fusta", "B-pantaloni", "B-pantalonasi",
                                               "B-colanti", "B-pantofi", "B-poseta", "B-colier", "B-coronita"};
    for (int v = 1; v <= 12; ++v) {
      for (const std::string& w : worn) paths.push_back(kDressup + w + std::to_string(v));
      for (const std::string& i : items) paths.push_back(kItems + i + std::to_string(v));
      paths.push_back("Buttons/category" + std::to_string(v) + "-on");
      paths.push_back("Buttons/category" + std::to_string(v) + "-off");
    }
    for (const char* name : {"Amelia", "Elle", "Lydia", "Mia", "Violet"})
      paths.push_back(std::string("Sprites/butoane&co/") + name + "LS");
    return paths;
  }

  void Write(const std::string& path) const {
    const std::filesystem::path file = std::filesystem::path(root_) / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    // PNG signature and the start of an IHDR chunk declaring a 4 x 4 picture.
    static const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                             'I',  'H', 'D', 'R', 0,    0,    0,    4,    0, 0, 0, 4};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
  }

  std::string root_;
};

class WardrobeFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    platform::Resources::SetRoot(StandInArt::Root());
  }

  // A dressed character: eleven image layers as children, the eyes layer switched off.
  platform::GameObject* DressedCharacter(const std::string& name = "Character") {
    platform::GameObject* o = Root(name);
    for (int k = 0; k < kLayerCount; ++k) o->CreateChild("layer" + std::to_string(k))->AddComponent<platform::Image>();
    LayerOf(o, kEyes)->SetEnabled(false);
    return o;
  }

  static platform::Image* LayerOf(const platform::GameObject* dressed, int index) {
    return dressed->Child(static_cast<std::size_t>(index))->GetComponent<platform::Image>();
  }
  static std::string SpriteOf(const platform::Image* image) { return image && image->sprite ? image->sprite->path : ""; }
  static std::string SpriteOf(const platform::GameObject* dressed, int index) { return SpriteOf(LayerOf(dressed, index)); }
  static bool IsOn(const platform::GameObject* dressed, int index) { return LayerOf(dressed, index)->Enabled(); }

  // Row `row` of the look grid of character `index` (the current one by default).
  static std::array<std::int32_t, 16>& Look(int index = -1, int row = 0) {
    const int who = index < 0 ? CharacterInit::CC : index;
    return CharacterInit::Personaje.Caracter[static_cast<std::size_t>(who)].IDP[static_cast<std::size_t>(row)];
  }
};

}  // namespace wardrobe::test_support
