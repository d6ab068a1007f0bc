// Checks the placeholder art and music the build generates into the assets folder: every
// resource the game loads is there, layers that stack share one canvas, trimmed sprites agree
// with the sprite manifest, buttons are large enough to tap, the songs are Ogg Vorbis and the click
// PCM, each of the right length, and
// the sprites the art notes promise to scene authors exist at their documented sizes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/ProcessState.h"
#include "wardrobe/CharacterSelect.h"
#include "wardrobe/LookPalette.h"
#include "wardrobe/OutfitComposer.h"

namespace {

namespace fs = std::filesystem;

// Sprite paths below are relative to this folder and carry no extension; the checks append ".png"
// themselves. The folder is absent in a build without the art, which is what the tests look for
// before they skip.
const fs::path kResources = fs::path(DRESSUP_TEST_ASSETS) / "Resources";
const std::string kDressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
const std::string kButtons = "Sprites/butoane&co/";

struct Size {
  int w = 0;
  int h = 0;
  bool operator==(const Size&) const = default;
};

// Reads only the first 24 bytes: the 8-byte signature, the length and name of the first chunk,
// then width at byte 16 and height at byte 20. A missing file, one shorter than 24 bytes or one
// with another signature gives nullopt, so callers also use this as an existence check. Pixels are
// not decoded.
std::optional<Size> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  if (header[0] != 0x89 || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return std::nullopt;
  // PNG stores its numbers high byte first: the bytes 00 00 03 84 give 3 * 256 + 132 = 900.
  auto be32 = [&](int at) {
    return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
  };
  return Size{be32(16), be32(20)};
}

// Prefix followed by each number from `first` to `last`, then `suffix`.
void Numbered(std::vector<std::string>& out, const std::string& prefix, int first, int last, const std::string& suffix = "") {
  // Both ends are included: 0 to 5 appends six names, 1 to 8 eight.
  for (int v = first; v <= last; ++v) out.push_back(prefix + std::to_string(v) + suffix);
}

const std::vector<std::string> kNames = {"Amelia", "Elle", "Lydia", "Mia", "Violet"};
// Folder and file stem of a category, which often differ: the first pair gives
// "coafuri/E-coafura1". ItemPictures uses the stem alone.
const std::vector<std::pair<std::string, std::string>> kCategories = {
    {"coafuri", "coafura"},     {"rochii", "rochie"},           {"bluze", "bluza"},      {"fuste", "fusta"},
    {"pantaloni", "pantaloni"}, {"pantalonasi", "pantalonasi"}, {"colanti", "colanti"},  {"pantofi", "pantofi"},
    {"posete", "poseta"},       {"coliere", "colier"},          {"coronite", "coronita"}};
// Same categories in the same order as kCategories, but spelled as the button files spell them;
// the capital matters on a file system that tells cases apart.
const std::vector<std::string> kCategoryButtons = {"Coafura", "Rochie",  "Bluza",  "Fusta",  "Pantaloni", "Pantalonasi",
                                                   "Colanti", "Pantofi", "Poseta", "Colier", "Coronita"};
constexpr int kItems = 10;

// These layers are drawn over one another, so LayersThatStackShareOneCanvas takes this whole list
// as one group and measures it against its first entry, the body of girl 1. A sprite that does not
// share the character's canvas must not be added here.
std::vector<std::string> GirlLayers() {
  std::vector<std::string> out;
  for (int n = 1; n <= 5; ++n) {
    const std::string p = kDressup + "pers" + std::to_string(n);
    for (const char* suffix : {"", "_mana", "-clipit1", "-clipit2", "-wink"}) out.push_back(p + suffix);
    // Hairstyle 0 is the girl's own hair, so it is named after her; styles 1 to 10 are shared by
    // the girls and come from kCategories below.
    out.push_back(kDressup + "coafuri/pers" + std::to_string(n) + "-coafura0");
  }
  for (const auto& [folder, item] : kCategories) Numbered(out, kDressup + folder + "/E-" + item, 1, kItems);
  // Every girl in every skin tone and hair colour she can take, as the game composes them: body,
  // arms and eyelids in each tone, her own hair and every hairstyle in each colour.
  for (int girl = 0; girl < wardrobe::LookPalette::kGirls; ++girl)
    for (int choice = 1; choice < wardrobe::LookPalette::kChoices; ++choice) {
      // The composer numbers girls from 1, the palette loop from 0. Choice 0 is left out because
      // it uses the plain files listed above. Giving tone and colour the same number is enough:
      // the body's name depends on the tone and the hair's on the colour, so no pairing needs a
      // file of its own.
      const wardrobe::OutfitComposer::Girl g{girl + 1, choice, choice};
      for (const char* suffix : {"", "-clipit1", "-clipit2", "-wink"}) out.push_back(wardrobe::OutfitComposer::BodySprite(g) + suffix);
      out.push_back(wardrobe::OutfitComposer::HandSprite(g));
      // Starts at 0 to take in her own hair, which is recoloured too: eleven sprites for each girl
      // and colour.
      for (int hairstyle = 0; hairstyle <= kItems; ++hairstyle) out.push_back(wardrobe::OutfitComposer::HairSprite(g, hairstyle));
    }
  return out;
}

// The swatches of the girls' screen, for every girl and choice.
std::vector<std::string> Swatches() {
  std::vector<std::string> out;
  for (int girl = 0; girl < wardrobe::LookPalette::kGirls; ++girl)
    for (int choice = 0; choice < wardrobe::LookPalette::kChoices; ++choice) {
      // Here the girl counts from 0, unlike in OutfitComposer::Girl, and choice 0 is included
      // because the default tone and colour have swatches too.
      out.push_back(wardrobe::CharacterSelect::SkinSwatchSprite(girl, choice));
      out.push_back(wardrobe::CharacterSelect::HairSwatchSprite(girl, choice));
    }
  return out;
}

std::vector<std::string> ItemPictures() {
  std::vector<std::string> out;
  for (const auto& category : kCategories) Numbered(out, "Sprites/PREZENTARE ELEMENTE/B-" + category.second, 1, kItems);
  return out;
}

// A button has one picture for its selected state and one for the other. The 11 categories and the
// 8 names added here make 19 buttons, so 38 paths.
std::vector<std::string> ChoiceButtons() {
  std::vector<std::string> out, names = kCategoryButtons;
  for (const char* n : {"Pereti", "Podele", "Lumini", "Confetti", "FrameRevista", "Titluri", "Subtitluri", "Filtre"}) names.push_back(n);
  for (const auto& n : names) {
    out.push_back(kButtons + "btn" + n + "On");
    out.push_back(kButtons + "btn" + n + "Off");
  }
  return out;
}

std::vector<std::string> PodiumLayers() {
  std::vector<std::string> out;
  Numbered(out, "Sprites/decorat/pereti/pereti", 0, 5);
  Numbered(out, "Sprites/decorat/podele/podea", 0, 5);
  Numbered(out, "Sprites/decorat/lumini/lumini", 0, 5);
  // Confetti has no picture 0, unlike the walls, floors and lights: 6 + 6 + 6 + 5 = 23 layers.
  Numbered(out, "Sprites/decorat/confetti/confetti", 1, 5);
  return out;
}

std::vector<std::string> CoverLayers() {
  std::vector<std::string> out;
  Numbered(out, "Sprites/revista/rame/ramaRevista", 1, 8);
  Numbered(out, "Sprites/revista/titluri/titlu", 1, 8);
  Numbered(out, "Sprites/revista/subtitlu/subtitlu", 1, 8);
  Numbered(out, "Sprites/revista/filtre/filtru", 1, 8);
  return out;
}

// Never throws on bad content: a file that cannot be opened gives a null value, and one that does
// not parse gives a discarded value because exceptions are turned off. Neither is an object, so
// the fixture's one is_object check catches both.
nlohmann::json Manifest() {
  std::ifstream in(kResources / "sprites.json");
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// The size a sprite has on screen: its full canvas when trimmed, else the PNG's own size.
std::optional<Size> CanvasSize(const nlohmann::json& manifest, const std::string& path) {
  // The manifest is keyed by the same extensionless path. The key is looked up first because
  // reading a missing key from a const json object is undefined.
  if (manifest.is_object() && manifest.contains(path)) {
    const auto& size = manifest[path]["size"];
    return Size{size[0].get<int>(), size[1].get<int>()};
  }
  return PngSize(kResources / (path + ".png"));
}

class GeneratedArt : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a failed ASSERT in SetUp keeps the test body from running, so the tests of this
    // fixture can rely on the folder and on manifest_ being an object.
    if (!fs::is_directory(kResources)) GTEST_SKIP() << "this build does not generate the art (DRESSUP_ART is off)";
    manifest_ = Manifest();
    ASSERT_TRUE(manifest_.is_object()) << "sprites.json is missing or damaged";
  }
  nlohmann::json manifest_;
};

TEST_F(GeneratedArt, EveryResourceTheGameLoadsExists) {
  std::vector<std::string> sprites = GirlLayers();
  for (const auto& list : {ItemPictures(), ChoiceButtons(), PodiumLayers(), CoverLayers(), Swatches()}) {
    sprites.insert(sprites.end(), list.begin(), list.end());
  }
  for (const auto& name : kNames) {
    sprites.push_back(kButtons + name + "LS");
    sprites.push_back(kButtons + "norisor" + name);
  }
  sprites.push_back("Sprites/ui/flash");
  sprites.push_back("Sprites/ui/black");
  // Problems are collected and reported together, so one run shows the full list instead of
  // stopping at the first missing file.
  std::ostringstream missing;
  for (const auto& path : sprites) {
    if (!PngSize(kResources / (path + ".png"))) missing << "  " << path << ".png\n";
  }
  for (const char* sound : {"Sounds/melodie-principala.ogg", "Sounds/melodie-podium.ogg", "Sounds/click.wav"}) {
    if (!fs::exists(kResources / sound)) missing << "  " << sound << "\n";
  }
  EXPECT_TRUE(missing.str().empty()) << "missing or not a PNG:\n" << missing.str();
}

TEST_F(GeneratedArt, LayersThatStackShareOneCanvas) {
  const struct {
    const char* what;
    std::vector<std::string> layers;
  } groups[] = {{"dressed character", GirlLayers()}, {"podium", PodiumLayers()}, {"magazine cover", CoverLayers()}};
  for (const auto& group : groups) {
    // CanvasSize is used rather than PngSize because a trimmed layer's PNG is smaller than the
    // canvas it is placed on; comparing the files themselves would fail for correct art.
    const auto first = CanvasSize(manifest_, group.layers.front());
    ASSERT_TRUE(first) << group.layers.front();
    for (const auto& path : group.layers) {
      const auto size = CanvasSize(manifest_, path);
      ASSERT_TRUE(size) << path;
      EXPECT_EQ(*size, *first) << group.what << " layer " << path << " is " << size->w << "x" << size->h;
    }
  }
}

TEST_F(GeneratedArt, TrimmedSpritesMatchTheManifest) {
  ASSERT_FALSE(manifest_.empty()) << "the dressed-character layers are expected to be trimmed";
  for (const auto& [path, entry] : manifest_.items()) {
    // Has to stay fatal and come before the reads below, which index both arrays without checking.
    ASSERT_TRUE(entry.contains("size") && entry.contains("trim")) << path;
    // "size" is canvas width and height; "trim" is left, top, width and height of the kept part,
    // in canvas pixels.
    const int fw = entry["size"][0], fh = entry["size"][1];
    const int x = entry["trim"][0], y = entry["trim"][1], w = entry["trim"][2], h = entry["trim"][3];
    // Touching the edge is allowed: a trim of 10, 20, 100, 50 fits a 110x70 canvas exactly, while
    // a canvas of 109x70 fails since 10 + 100 > 109.
    EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= fw && y + h <= fh) << path << " trim lies outside its canvas";
    const auto stored = PngSize(kResources / (path + ".png"));
    ASSERT_TRUE(stored) << path << " is listed but has no PNG";
    EXPECT_EQ(*stored, (Size{w, h})) << path << " holds different pixels than its trim says";
  }
}

TEST_F(GeneratedArt, PicturesAreSquareAndButtonsAreLargeEnoughToTap) {
  for (const auto& path : ItemPictures()) {
    const auto size = PngSize(kResources / (path + ".png"));
    ASSERT_TRUE(size) << path;
    EXPECT_EQ(size->w, size->h) << path << " item pictures sit on square buttons";
  }
  std::vector<std::string> touchable = ChoiceButtons();
  // Round buttons are found by scanning, so a new "btn-" picture is checked without being named
  // here. The other tappable sprites follow no such prefix and are added by hand below.
  for (const auto& entry : fs::directory_iterator(kResources / "Sprites/ui")) {
    const std::string name = entry.path().stem().string();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (name.rfind("btn-", 0) == 0) touchable.push_back("Sprites/ui/" + name);
  }
  // The scan must have added something to the 38 choice buttons; otherwise a renamed prefix would
  // leave the round ones unchecked and the test green.
  ASSERT_GT(touchable.size(), ChoiceButtons().size()) << "no round buttons under Sprites/ui";
  Numbered(touchable, "Sprites/ui/digit-", 0, 9);
  for (const char* name : {"delete-mark", "slider-handle", "icon-shield"}) touchable.push_back(std::string("Sprites/ui/") + name);
  for (const auto& path : touchable) {
    const auto size = PngSize(kResources / (path + ".png"));
    ASSERT_TRUE(size) << path;
    // The shorter side decides: 120x300 passes, 300x119 does not.
    EXPECT_GE(std::min(size->w, size->h), 120) << path << " is too small to tap";
  }
}

// The path has no extension, as the loader expects; `vorbis` decides which file must exist and
// which must not. Both length limits are inclusive.
struct SoundCase {
  const char* path;
  bool vorbis;
  double minSeconds;
  double maxSeconds;
};

class GeneratedSound : public ::testing::TestWithParam<SoundCase> {
 protected:
  // The test body points the process-wide resource root at the generated folder, so state is reset
  // on both sides of a case.
  void SetUp() override { platform::ProcessState::ResetAll(); }
  void TearDown() override { platform::ProcessState::ResetAll(); }
};

// A song is Ogg Vorbis (and no PCM copy is left beside it, which the loader would take first), the
// click plain PCM; the length is the one the game's loader reads from the file.
TEST_P(GeneratedSound, HasItsFormatAndLength) {
  if (!fs::is_directory(kResources)) GTEST_SKIP() << "this build does not generate the art";
  const SoundCase& c = GetParam();
  const fs::path ogg = kResources / (std::string(c.path) + ".ogg"), wav = kResources / (std::string(c.path) + ".wav");
  ASSERT_EQ(fs::exists(ogg), c.vorbis) << c.path;
  ASSERT_EQ(fs::exists(wav), !c.vorbis) << c.path;
  std::ifstream in(c.vorbis ? ogg : wav, std::ios::binary);
  // 44 bytes is the whole header of a plain PCM WAV file, and reaches far enough into an Ogg file
  // to show the codec name.
  unsigned char h[44] = {};
  ASSERT_TRUE(in.read(reinterpret_cast<char*>(h), sizeof h));
  const std::string head(reinterpret_cast<char*>(h), sizeof h);
  if (c.vorbis) {
    EXPECT_EQ(head.substr(0, 4), "OggS");
    // The first Ogg page has a 27-byte header and one segment-table byte, then the packet's type
    // byte at 28, so the codec name starts at 29.
    EXPECT_EQ(head.substr(29, 6), "vorbis");
  } else {
    // WAV stores numbers low byte first, the reverse of PNG: the bytes 44 AC give 0xAC44 = 44100.
    auto le16 = [&](int at) { return h[at] | (h[at + 1] << 8); };
    auto le32 = [&](int at) { return static_cast<std::uint32_t>(le16(at) | (le16(at + 2) << 16)); };
    EXPECT_EQ(head.substr(0, 4), "RIFF");
    // Also proves that the format chunk comes first, which the fixed offsets below depend on.
    EXPECT_EQ(head.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le16(20), 1) << "PCM";
    EXPECT_EQ(le16(34), 16) << "16-bit";
    EXPECT_TRUE(le16(22) == 1 || le16(22) == 2);
    EXPECT_TRUE(le32(24) == 22050 || le32(24) == 44100);
    // Nothing may follow the samples: 22050 bytes of data mean a file of exactly 22094.
    EXPECT_EQ(fs::file_size(wav), 44u + le32(40)) << "data size in the header";
  }
  platform::Resources::SetRoot(kResources.string());
  const auto clip = platform::Resources::LoadAudioClip(c.path);
  ASSERT_TRUE(clip);
  EXPECT_GE(clip->length, c.minSeconds);
  EXPECT_LE(clip->length, c.maxSeconds);
}

INSTANTIATE_TEST_SUITE_P(Sounds, GeneratedSound,
                         ::testing::Values(SoundCase{"Sounds/melodie-principala", true, 8, 20},
                                           SoundCase{"Sounds/melodie-podium", true, 8, 20}, SoundCase{"Sounds/click", false, 0.01, 0.5}));

TEST(ArtNotes, EverySpriteTheyListExistsAtItsSize) {
  if (!fs::is_directory(kResources)) GTEST_SKIP() << "this build does not generate the art";
  // Read from the source tree, since the notes are not part of the generated assets.
  std::ifstream in(fs::path(DRESSUP_SOURCE_DIR) / "docs/art.md");
  ASSERT_TRUE(in) << "docs/art.md is missing";
  // rows like: | `Sprites/ui/logo` | 900x520 | ...
  const std::regex row(R"(\|\s*`(Sprites/ui/[^`]+)`\s*\|\s*(\d+)x(\d+)\s*\|)");
  std::string line;
  int listed = 0;
  while (std::getline(in, line)) {
    std::smatch m;
    // Headings, prose and table rows for other folders do not match and are passed over.
    if (!std::regex_search(line, m, row)) continue;
    ++listed;
    const auto size = PngSize(kResources / (m[1].str() + ".png"));
    ASSERT_TRUE(size) << m[1] << " is listed but was not generated";
    EXPECT_EQ(*size, (Size{std::stoi(m[2]), std::stoi(m[3])})) << m[1];
  }
  // Without a minimum, a change in the table's layout would match no row and the test would pass
  // having checked nothing.
  EXPECT_GT(listed, 40) << "the art notes list the screen sprites in a table";
}

}  // namespace
