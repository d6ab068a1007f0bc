// Sprite files on their way to textures: every kind of PNG shows its own colours and transparency
// (plain RGB and RGBA files are written straight into textures made from their headers, the others
// are converted the general way), damaged files behind a sound header are reported once and draw
// nothing, a new screen's many pictures are decoded once each, together, and land in place, and
// over the memory budget the pictures drawn longest ago are dropped (never those the frame draws)
// and decoded again, in their own colours, when they are shown again. Pictures wanted ahead (the
// next screen's, the album's neighbouring covers) are decoded before the frame that shows them
// (into textures made from pages mapped for them ahead), once each, kept whatever the budget while wanted, waited for when shown before they are ready, and
// a quick back-and-forth between wishes decodes nothing twice and leaves nothing behind. A large
// picture drawn only smaller keeps just its copy and draws the same frames; drawn larger again, in a
// picture of part of the screen or on a screen that wants it ahead, it is decoded whole again.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "SdlFixture.h"
#include "backends/sdl/MappedBlocks.h"
#include "platform/assets/PicturesAhead.h"
#include "platform/core/Debug.h"
#include "platform/engine/SubtreeRenderer.h"
#include "platform/ui/Image.h"

namespace sdltest {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr SDL_Color kGreen{20, 200, 60, 255};  // the panel behind every picture

void PutBe32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBe32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream holding `raw` uncompressed (stored blocks), as a PNG's pixel data may be.
Bytes Stored(const Bytes& raw) {
  Bytes z{0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n)), z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n)), z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
  PutBe32(z, b << 16 | a);
  return z;
}

// A PNG of `width` x `height` whose left half has the sample bytes `left` and right half `right`
// (one pixel's samples each, in the file's colour type and depth), with optional PLTE and tRNS data.
// `cut` ends the file after its header; `garbage` replaces the pixel data.
struct Png {
  int width = 8, height = 4;
  std::uint8_t depth = 8, colourType = 2;
  Bytes left{}, right{}, palette{}, transparency{};
  bool cut = false, garbage = false;

  Bytes Encode() const {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    PutBe32(header, static_cast<std::uint32_t>(width));
    PutBe32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {depth, colourType, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    if (cut) return out;
    if (!palette.empty()) PutChunk(out, "PLTE", palette);
    if (!transparency.empty()) PutChunk(out, "tRNS", transparency);
    Bytes raw;
    for (int y = 0; y < height; ++y) {
      raw.push_back(0);  // no row filter
      for (int x = 0; x < width; ++x) raw.insert(raw.end(), (x < width / 2 ? left : right).begin(), (x < width / 2 ? left : right).end());
    }
    PutChunk(out, "IDAT", garbage ? Bytes(64, 0x5a) : Stored(raw));
    PutChunk(out, "IEND", {});
    return out;
  }
};

class TextureCacheTest : public SdlFixture {
 protected:
  platform::SpriteRef Write(const std::string& name, const Png& png) {
    const Bytes bytes = png.Encode();
    std::ofstream(resources / "Sprites" / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->path = "Sprites/" + name;
    sprite->file = (resources / "Sprites" / (name + ".png")).string();
    sprite->width = png.width;
    sprite->height = png.height;
    sprite->trim = {0, 0, static_cast<float>(png.width), static_cast<float>(png.height)};
    return sprite;
  }
  void Display(const std::string& name, const platform::Rect& r, platform::SpriteRef sprite) {
    Place(Root(name), r)->AddComponent<platform::Image>()->sprite = std::move(sprite);
  }
  // A drawer with a cache of its own, for each case of a table.
  void FreshShot() {
    std::string error;
    shot = sdlbackend::OffscreenShot::Create(kWidth, kHeight, error);
    ASSERT_TRUE(shot) << error;
  }
  void GreenPanel() {
    Place(Root("Panel"), {0, 0, 1080, 1920})->AddComponent<platform::Image>()->color = {20 / 255.0f, 200 / 255.0f, 60 / 255.0f, 1};
  }
  // Frames drawn one after another, the last one kept for the probes.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Frame();
      Draw();
    }
  }
  // The last frame drawn, byte for byte.
  std::string Pixels() const {
    return {static_cast<const char*>(picture->pixels), static_cast<std::size_t>(picture->pitch) * static_cast<std::size_t>(picture->h)};
  }
  // Frames enough for a picture drawn at one size to get its fitted copy and then keep only that.
  static constexpr int kUntilReduced = sdlbackend::TextureCache::kFitAfterFrames + sdlbackend::TextureCache::kReduceAfterFrames + 4;
  static constexpr SDL_Color kRed{230, 20, 20, 255}, kBlue{20, 40, 220, 255};
  // A 600 x 600 picture (1.4 MB held whole), red on its left half and blue on its right.
  platform::SpriteRef LargePicture(const std::string& name) {
    return Write(name, Png{.width = 600, .height = 600, .left = {kRed.r, kRed.g, kRed.b}, .right = {kBlue.r, kBlue.g, kBlue.b}});
  }
};

TEST_F(TextureCacheTest, EveryKindOfPngShowsItsColoursAndTransparency) {
  struct Case {
    const char* name;
    Png png;
    SDL_Color left, right;  // as drawn over the green panel
  };
  const Case cases[] = {
      {"rgb", {.colourType = 2, .left = {230, 20, 20}, .right = {20, 40, 220}}, {230, 20, 20, 255}, {20, 40, 220, 255}},
      {"rgba", {.colourType = 6, .left = {230, 20, 20, 255}, .right = {20, 40, 220, 128}}, {230, 20, 20, 255}, {20, 120, 140, 255}},
      {"rgb with a transparent colour",
       {.colourType = 2, .left = {230, 20, 20}, .right = {20, 40, 220}, .transparency = {0, 20, 0, 40, 0, 220}},
       {230, 20, 20, 255},
       kGreen},
      {"grey", {.colourType = 0, .left = {40}, .right = {200}}, {40, 40, 40, 255}, {200, 200, 200, 255}},
      {"palette with a see-through entry",
       {.colourType = 3, .left = {0}, .right = {1}, .palette = {230, 20, 20, 20, 40, 220}, .transparency = {255, 0}},
       {230, 20, 20, 255},
       kGreen},
      {"16-bit rgb",
       {.depth = 16, .colourType = 2, .left = {230, 0, 20, 0, 20, 0}, .right = {20, 0, 40, 0, 220, 0}},
       {230, 20, 20, 255},
       {20, 40, 220, 255}},
  };
  GreenPanel();
  float y = 100;
  for (const Case& c : cases) {
    Display(c.name, {100, y, 800, 200}, Write(c.name, c.png));
    y += 300;
  }
  Go();
  Frame();
  Draw();
  y = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Near(At(300, y + 100), c.left)) << "left half " << Show(At(300, y + 100));
    EXPECT_TRUE(Near(At(700, y + 100), c.right)) << "right half " << Show(At(700, y + 100));
    EXPECT_TRUE(Near(At(950, y + 100), kGreen)) << "beside the picture " << Show(At(950, y + 100));
    y += 300;
  }
  EXPECT_EQ(shot->Drawer().Textures().Decodes(), static_cast<int>(std::size(cases)));
}

TEST_F(TextureCacheTest, DamagedPixelsBehindASoundHeaderDrawNothingAndAreReportedOnce) {
  struct Case {
    const char* name;
    Png png;
  };
  const Case cases[] = {
      {"garbage", {.width = 64, .height = 64, .colourType = 2, .left = {230, 20, 20}, .right = {230, 20, 20}, .garbage = true}},
      {"cut-short", {.width = 64, .height = 64, .colourType = 6, .left = {230, 20, 20, 255}, .right = {230, 20, 20, 255}, .cut = true}},
  };
  GreenPanel();
  // With a sound picture beside them, so the damaged ones are decoded together with another file.
  Display("Sound", {100, 1500, 200, 200}, Write("sound", {.colourType = 2, .left = {20, 40, 220}, .right = {20, 40, 220}}));
  float x = 100;
  for (const Case& c : cases) {
    Display(c.name, {x, 100, 400, 400}, Write(c.name, c.png));
    x += 500;
  }
  Go();
  Frame();
  Draw();
  Frame();
  Draw();
  EXPECT_TRUE(Near(At(200, 1600), {20, 40, 220, 255})) << Show(At(200, 1600));
  x = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Near(At(x + 200, 300), kGreen)) << Show(At(x + 200, 300));
    int reports = 0;
    for (const auto& line : platform::Debug::Lines()) reports += line.find(std::string(c.name) + ".png") != std::string::npos;
    EXPECT_EQ(reports, 1);
    x += 500;
  }
}

TEST_F(TextureCacheTest, ANewScreensPicturesAreDecodedOnceEachAndLandInPlace) {
  // More files than a machine has decoding threads, opaque and see-through mixed, one file shown twice.
  constexpr int kFiles = 12;
  auto colour = [](int i) {
    return SDL_Color{static_cast<Uint8>(20 * i), static_cast<Uint8>(240 - 15 * i), static_cast<Uint8>(i % 2 ? 200 : 30), 255};
  };
  std::vector<platform::SpriteRef> sprites;
  for (int i = 0; i < kFiles; ++i) {
    const SDL_Color c = colour(i);
    Png png{.width = 16 + i, .height = 8, .colourType = static_cast<std::uint8_t>(i % 2 ? 6 : 2)};
    png.left = png.right = i % 2 ? Bytes{c.r, c.g, c.b, 255} : Bytes{c.r, c.g, c.b};
    sprites.push_back(Write("tile" + std::to_string(i), png));
  }
  for (int i = 0; i < kFiles; ++i)
    Display("Tile" + std::to_string(i), {static_cast<float>(i % 4) * 270, static_cast<float>(i / 4) * 300, 200, 200}, sprites[i]);
  Display("Again", {0, 1500, 200, 200}, sprites[5]);
  Go();
  Frame();
  Draw();
  for (int i = 0; i < kFiles; ++i) {
    SCOPED_TRACE(i);
    const SDL_Color got = At(static_cast<float>(i % 4) * 270 + 100, static_cast<float>(i / 4) * 300 + 100);
    EXPECT_TRUE(Near(got, colour(i))) << Show(got) << " instead of " << Show(colour(i));
  }
  EXPECT_TRUE(Near(At(100, 1600), colour(5))) << Show(At(100, 1600));
  EXPECT_EQ(shot->Drawer().Textures().Decodes(), kFiles);
  Frame();
  Draw();
  EXPECT_EQ(shot->Drawer().Textures().Decodes(), kFiles);
}

TEST_F(TextureCacheTest, OverTheBudgetThePicturesDrawnLongestAgoAreDroppedAndDecodedAgainWhenShown) {
  // Two screens of two 64 x 64 pictures each, drawn stretched long enough to get fitted copies too.
  // A screen holds its two pictures and their copies at 100 x 100 output pixels.
  constexpr long long kScreen = 2 * 4LL * (64 * 64 + 100 * 100);
  const SDL_Color colours[2][2] = {{{230, 20, 20, 255}, {20, 40, 220, 255}}, {{240, 220, 30, 255}, {200, 30, 200, 255}}};
  struct Case {
    const char* name;
    long long budget;
    int heldOnTheSecond;    // files held while the second screen is up
    int decodesComingBack;  // files decoded again when the first screen comes back
  };
  const Case cases[] = {
      {"both screens fit", 4 * kScreen, 4, 0},
      {"one screen and a bit fit", kScreen * 5 / 4, 2, 2},
      {"nothing fits", 0, 2, 2},
  };
  GreenPanel();
  Go();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(FreshShot());
    shot->Drawer().Textures().SetBudget(c.budget);
    platform::GameObject* pictures[2][2];
    for (int s = 0; s < 2; ++s)
      for (int k = 0; k < 2; ++k) {
        const std::string name = "case" + std::to_string(n) + "screen" + std::to_string(s) + "picture" + std::to_string(k);
        pictures[s][k] = Place(Root(name, false), {100 + 500.0f * k, 800, 400, 400});
        pictures[s][k]->AddComponent<platform::Image>()->sprite = MakeSprite(name, 64, 64, colours[s][k]);
      }
    auto show = [&](int s) {
      for (int k = 0; k < 2; ++k) {
        pictures[s][k]->SetActive(true);
        pictures[1 - s][k]->SetActive(false);
      }
      for (int f = 0; f <= sdlbackend::TextureCache::kFitAfterFrames; ++f) {
        Frame();
        Draw();
      }
      for (int k = 0; k < 2; ++k)
        EXPECT_TRUE(Near(At(300 + 500.0f * k, 1000), colours[s][k]))
            << "screen " << s << " picture " << k << " " << Show(At(300 + 500.0f * k, 1000));
    };
    const auto& textures = shot->Drawer().Textures();
    show(0);
    EXPECT_GT(textures.FittedCopies(), 0);
    EXPECT_EQ(textures.Decodes(), 2);
    show(1);
    EXPECT_EQ(textures.Decodes(), 4) << "the screen on show is never dropped";
    EXPECT_EQ(textures.HeldFiles(), c.heldOnTheSecond);
    show(0);
    EXPECT_EQ(textures.Decodes(), 4 + c.decodesComingBack);
    for (auto& screen : pictures)
      for (platform::GameObject* o : screen) o->SetActive(false);
    ++n;
  }
}

TEST_F(TextureCacheTest, RoomIsMadeBeforeANewScreensPicturesDecode) {
  // The old screen shows four 64 x 64 pictures; the next one shows the last of them and two new ones.
  constexpr long long kPicture = 4LL * 64 * 64;
  struct Case {
    const char* name;
    long long budget;
    long long heldWhileDecoding, heldAfter;
  };
  const Case cases[] = {
      {"what stays and what comes fit the budget", 4 * kPicture, 2 * kPicture, 4 * kPicture},
      {"the new screen alone needs more than the budget", 2 * kPicture, 1 * kPicture, 3 * kPicture},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sdlbackend::TextureCache cache(shot->Renderer());
    cache.SetBudget(c.budget);
    std::vector<platform::SpriteRef> sprites;
    for (int i = 0; i < 6; ++i)
      sprites.push_back(Write("room" + std::to_string(n++),
                              {.width = 64, .height = 64, .colourType = 6, .left = {230, 20, 20, 255}, .right = {20, 40, 220, 128}}));
    cache.Preload({sprites[0].get(), sprites[1].get(), sprites[2].get(), sprites[3].get()});
    for (int i = 0; i < 4; ++i) cache.Get(*sprites[i]);
    cache.EndFrame();
    ASSERT_EQ(cache.HeldBytes(), 4 * kPicture);
    long long heldWhileDecoding = -1;
    cache.Preload({sprites[3].get(), sprites[4].get(), sprites[5].get()}, [&] { heldWhileDecoding = cache.HeldBytes(); });
    EXPECT_EQ(heldWhileDecoding, c.heldWhileDecoding) << "the old screen's pictures were still held while the new ones decoded";
    EXPECT_EQ(cache.HeldBytes(), c.heldAfter);
    for (int i = 3; i < 6; ++i) EXPECT_NE(cache.Get(*sprites[i])->texture, nullptr);
    EXPECT_EQ(cache.Decodes(), 6) << "the picture both screens show was decoded again";
  }
}

TEST_F(TextureCacheTest, PicturesWantedAheadAreReadyWhenShownAndDecodedOnce) {
  struct Case {
    const char* name;
    bool readyFirst;  // the pictures are shown once decoded ahead, or in the very frame they are wanted
    int shownAfter;   // frames between the wish and the show (some files are then under way)
  };
  const Case cases[] = {{"shown once ready", true, 3}, {"shown as they are wanted", false, 0}, {"shown while under way", false, 1}};
  GreenPanel();
  Go();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(FreshShot());
    EXPECT_EQ(sdlbackend::mappedblocks::Held(), 0) << "the drawer before gave back the pages of its textures";
    auto& textures = shot->Drawer().Textures();
    textures.SetBudget(0);  // nothing is kept for its own sake
    constexpr int kFiles = 8;
    std::vector<platform::SpriteRef> sprites;
    std::vector<platform::GameObject*> shown;
    std::vector<SDL_Color> colours;
    for (int i = 0; i < kFiles; ++i) {
      colours.push_back({static_cast<Uint8>(25 * i), static_cast<Uint8>(220 - 20 * i), static_cast<Uint8>(i % 2 ? 210 : 40), 255});
      Png png{.width = 300, .height = 300, .colourType = static_cast<std::uint8_t>(i % 2 ? 6 : 2)};
      png.left = png.right = i % 2 ? Bytes{colours[i].r, colours[i].g, colours[i].b, 255} : Bytes{colours[i].r, colours[i].g, colours[i].b};
      sprites.push_back(Write("ahead" + std::to_string(n) + "-" + std::to_string(i), png));
      shown.push_back(Place(Root("Ahead" + std::to_string(n) + "-" + std::to_string(i), false),
                            {static_cast<float>(i % 4) * 270, static_cast<float>(i / 4) * 300, 200, 200}));
      shown.back()->AddComponent<platform::Image>()->sprite = sprites.back();
    }
    platform::PicturesAhead::Want("scene", sprites);
    if (c.readyFirst) {
      Frame();
      Draw();  // the drawer hands the wish to the cache
      textures.FinishAhead();
      EXPECT_EQ(textures.DecodesAhead(), kFiles);
      EXPECT_EQ(textures.HeldFiles(), kFiles);
#ifdef __linux__
      EXPECT_EQ(sdlbackend::mappedblocks::Held(), kFiles) << "each texture made ahead took the pages mapped for it";
#endif
    }
    for (int f = 0; f < c.shownAfter; ++f) {
      Frame();
      Draw();
    }
    EXPECT_EQ(textures.HeldFiles(), textures.DecodesAhead()) << "kept whatever the budget while wanted";
    for (platform::GameObject* o : shown) o->SetActive(true);
    Frame();
    Draw();
    for (int i = 0; i < kFiles; ++i) {
      SCOPED_TRACE(i);
      const SDL_Color got = At(static_cast<float>(i % 4) * 270 + 100, static_cast<float>(i / 4) * 300 + 100);
      EXPECT_TRUE(Near(got, colours[i])) << Show(got) << " instead of " << Show(colours[i]);
    }
    if (c.readyFirst) {
      EXPECT_EQ(textures.Decodes(), kFiles) << "the frame that showed them decoded nothing";
    }
    textures.FinishAhead();
    for (int f = 0; f < 3; ++f) {
      Frame();
      Draw();
    }
    EXPECT_EQ(textures.Decodes(), kFiles) << "each file decoded once";
    EXPECT_EQ(textures.AheadPending(), 0);
    for (platform::GameObject* o : shown) o->SetActive(false);
    ++n;
  }
}

// The window holds the wishes until its first frame is on screen: that frame decodes nothing ahead.
TEST_F(TextureCacheTest, PicturesWishedWhileHeldWaitUntilLetGo) {
  GreenPanel();
  Go();
  auto& drawer = shot->Drawer();
  std::vector<platform::SpriteRef> sprites;
  for (int i = 0; i < 3; ++i)
    sprites.push_back(
        Write("held" + std::to_string(i), {.width = 32, .height = 32, .colourType = 2, .left = {200, 30, 30}, .right = {30, 30, 200}}));
  drawer.HoldAhead(true);
  platform::PicturesAhead::Want("scene", sprites);
  for (int f = 0; f < 2; ++f) {
    Frame();
    Draw();
  }
  EXPECT_EQ(drawer.Textures().AheadPending(), 0);
  EXPECT_EQ(drawer.Textures().Decodes(), 0);
  drawer.HoldAhead(false);
  Frame();
  Draw();
  drawer.Textures().FinishAhead();
  EXPECT_EQ(drawer.Textures().DecodesAhead(), 3);
}

TEST_F(TextureCacheTest, PicturesWantedAheadTakeNoMoreThanTheAllowanceAndTheRestFollowAsRoomIsMade) {
  GreenPanel();
  Go();
  auto& textures = shot->Drawer().Textures();
  constexpr long long kPicture = 4LL * 300 * 300;
  textures.SetBudget(0);
  textures.SetAheadAllowance(3 * kPicture);  // three of the pictures at a time
  constexpr int kFiles = 6;
  std::vector<platform::SpriteRef> sprites;
  std::vector<platform::GameObject*> shown;
  for (int i = 0; i < kFiles; ++i) {
    Png png{.width = 300, .height = 300, .colourType = 2};
    png.left = png.right = Bytes{static_cast<std::uint8_t>(40 * i), 200, 90};
    sprites.push_back(Write("allowance-" + std::to_string(i), png));
    shown.push_back(
        Place(Root("Allowance" + std::to_string(i), false), {static_cast<float>(i % 3) * 320, static_cast<float>(i / 3) * 320, 200, 200}));
    shown.back()->AddComponent<platform::Image>()->sprite = sprites.back();
  }
  platform::PicturesAhead::Want("scene", sprites);
  for (int f = 0; f < 3; ++f) {
    Frame();
    Draw();
    textures.FinishAhead();
  }
  EXPECT_EQ(textures.DecodesAhead(), 3) << "the first three named, no more";
  EXPECT_LE(textures.HeldBytes(), 3 * kPicture);
  // The first three drawn: they now count against the budget, and pictures not drawn make way for
  // the rest, which are decoded ahead in turn.
  for (int i = 0; i < 3; ++i) shown[static_cast<std::size_t>(i)]->SetActive(true);
  Frame();
  Draw();
  for (int i = 0; i < 3; ++i) shown[static_cast<std::size_t>(i)]->SetActive(false);
  for (int f = 0; f < 3; ++f) {
    Frame();
    Draw();
    textures.FinishAhead();
  }
  EXPECT_EQ(textures.DecodesAhead(), kFiles);
  EXPECT_LE(textures.HeldBytes(), 3 * kPicture);
  for (int i = 3; i < kFiles; ++i) shown[static_cast<std::size_t>(i)]->SetActive(true);
  Frame();
  Draw();
  for (int i = 3; i < kFiles; ++i) {
    const SDL_Color got = At(static_cast<float>(i % 3) * 320 + 100, 420);
    EXPECT_TRUE(Near(got, {static_cast<Uint8>(40 * i), 200, 90, 255})) << i << ": " << Show(got);
  }
  EXPECT_EQ(textures.Decodes(), kFiles) << "each file decoded once, ahead";
  platform::PicturesAhead::Want("scene", {});
}

TEST_F(TextureCacheTest, AQuickBackAndForthBetweenWishesDecodesNothingTwiceAndLeavesNothingBehind) {
  GreenPanel();
  Go();
  std::vector<platform::SpriteRef> screens[2];
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 6; ++i) {
      Png png{.width = 400, .height = 400, .colourType = 2};
      png.left = png.right = Bytes{static_cast<std::uint8_t>(40 * i), static_cast<std::uint8_t>(100 * s), 90};
      screens[s].push_back(Write("screen" + std::to_string(s) + "-" + std::to_string(i), png));
    }
  auto& textures = shot->Drawer().Textures();
  for (int turn = 0; turn < 12; ++turn) {
    platform::PicturesAhead::Want("scene", screens[turn % 2]);
    Frame();
    Draw();
  }
  platform::PicturesAhead::Want("scene", screens[0]);
  Frame();
  Draw();
  textures.FinishAhead();
  EXPECT_EQ(textures.AheadPending(), 0);
  EXPECT_LE(textures.Decodes(), 12) << "no file decoded twice";
  EXPECT_EQ(textures.Decodes(), textures.HeldFiles()) << "every file decoded is held (the budget is ample)";
  EXPECT_GE(textures.HeldFiles(), 6) << "the screen wanted last is all there";
  // A wish under way when the renderer goes (the game quits on a transition).
  platform::PicturesAhead::Want("scene", screens[1]);
  Frame();
  Draw();
  shot.reset();
  platform::PicturesAhead::Want("scene", {});
}

TEST_F(TextureCacheTest, AFileThatCannotBeDecodedAheadIsLeftToItsFirstDrawWhichReportsIt) {
  Png damaged{.width = 40, .height = 40, .colourType = 2, .garbage = true};
  platform::SpriteRef sprite = Write("damaged", damaged);
  GreenPanel();
  Go();
  auto& textures = shot->Drawer().Textures();
  platform::PicturesAhead::Want("scene", {sprite});
  Frame();
  Draw();
  textures.FinishAhead();
  EXPECT_EQ(textures.HeldFiles(), 0);
  EXPECT_TRUE(platform::Debug::Lines().empty());
  Display("Damaged", {100, 100, 400, 400}, sprite);
  Frame();
  Draw();
  Frame();
  Draw();
  EXPECT_TRUE(Near(At(300, 300), kGreen)) << Show(At(300, 300));
  const auto& lines = platform::Debug::Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("damaged") != std::string::npos; }), 1);
}

TEST_F(TextureCacheTest, ALargePictureDrawnOnlySmallerKeepsJustItsCopyAndDrawsTheSameFrames) {
  GreenPanel();
  platform::GameObject* shown = Place(Root("Large"), {100, 800, 600, 600});  // 150 x 150 output pixels
  shown->AddComponent<platform::Image>()->sprite = LargePicture("large");
  Go();
  auto& textures = shot->Drawer().Textures();
  Frames(sdlbackend::TextureCache::kFitAfterFrames + 2);
  ASSERT_EQ(textures.FittedCopies(), 1);
  const std::string withTheFile = Pixels();
  Frames(kUntilReduced);
  EXPECT_EQ(textures.ReducedFiles(), 1);
  EXPECT_EQ(textures.HeldBytes(), 4LL * 150 * 150) << "only the copy is held";
  EXPECT_TRUE(Pixels() == withTheFile) << "the frame changed when the file's picture went";
  EXPECT_EQ(textures.Decodes(), 1);

  // Drawn larger than its copy: decoded whole again in that frame, and kept whole from then on.
  Place(shown, {0, 0, 1080, 1080});
  Frames(1);
  EXPECT_EQ(textures.Decodes(), 2);
  EXPECT_TRUE(Near(At(270, 540), kRed)) << Show(At(270, 540));
  EXPECT_TRUE(Near(At(810, 540), kBlue)) << Show(At(810, 540));
  Frames(kUntilReduced);
  EXPECT_EQ(textures.ReducedFiles(), 0);
  EXPECT_EQ(textures.Decodes(), 2);
}

TEST_F(TextureCacheTest, AReducedPictureIsDecodedWholeBeforeItIsDrawnLarger) {
  struct Case {
    const char* name;
    bool ahead;  // wanted ahead by the screen to come, else drawn in a picture of part of the screen
  };
  GreenPanel();
  Go();
  int n = 0;
  for (const Case& c : {Case{"wanted ahead, no longer drawn", true}, Case{"a picture of part of the screen", false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(FreshShot());
    auto& textures = shot->Drawer().Textures();
    const platform::SpriteRef sprite = LargePicture("reduced" + std::to_string(n));
    platform::GameObject* shown = Place(Root("Reduced" + std::to_string(n++)), {100, 800, 600, 600});
    shown->AddComponent<platform::Image>()->sprite = sprite;
    std::string wholePng, png, error;
    ASSERT_TRUE(platform::SubtreeRenderer::Render(*shown, {600, 600}, wholePng, error)) << error;
    Frames(kUntilReduced);
    ASSERT_EQ(textures.ReducedFiles(), 1);
    const int decodes = textures.Decodes();
    if (c.ahead) {
      shown->SetActive(false);
      Frames(2);
      platform::PicturesAhead::Want("scene", {sprite});
      Frames(1);
      textures.FinishAhead();
      EXPECT_EQ(textures.DecodesAhead(), 1);
      EXPECT_EQ(textures.ReducedFiles(), 0);
      shown->SetActive(true);
      Place(shown, {0, 0, 1080, 1080});
      Frames(1);
      EXPECT_EQ(textures.Decodes(), decodes + 1) << "the frame that drew it larger decoded it again";
      EXPECT_TRUE(Near(At(270, 540), kRed)) << Show(At(270, 540));
      EXPECT_TRUE(Near(At(810, 540), kBlue)) << Show(At(810, 540));
      platform::PicturesAhead::Want("scene", {});
    } else {
      ASSERT_TRUE(platform::SubtreeRenderer::Render(*shown, {600, 600}, png, error)) << error;
      EXPECT_TRUE(png == wholePng) << "the picture was drawn from the small copy";
      EXPECT_EQ(textures.Decodes(), decodes + 1);
    }
    shown->SetActive(false);
  }
}

}  // namespace
}  // namespace sdltest
