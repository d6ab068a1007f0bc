// Pictures of a part of the scene from the desktop backend: installed for the whole program, the
// subtree's pixels at the size asked (scaled when asked), PNGs with nothing but the image in them.
#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "SdlFixture.h"
#include "backends/sdl/SdlSubtreeRenderer.h"
#include "platform/engine/SubtreeRenderer.h"
#include "platform/ui/Image.h"

namespace sdltest {
namespace {

using platform::Rect;
using sdlbackend::SdlSubtreeRenderer;
using Size = platform::SubtreeRenderer::Size;

// Any two of these colours differ by at least 160 in some channel, far beyond the tolerance of 6
// in `Near`, so a probe can't take one layer for another.
constexpr SDL_Color kRed{230, 20, 20, 255};
constexpr SDL_Color kBlue{20, 40, 220, 255};
constexpr SDL_Color kGreen{20, 200, 60, 255};
constexpr SDL_Color kYellow{240, 220, 30, 255};

// A PNG chunk: length, type, data, and a CRC (not checked by what reads these here).
std::string Chunk(const std::string& type, const std::string& data) {
  // The length is big-endian and counts the data alone, not the type or CRC: seven bytes of data
  // give 0, 0, 0, 7 and a chunk of 19 bytes.
  std::string c;
  for (int shift = 24; shift >= 0; shift -= 8) c += static_cast<char>((data.size() >> shift) & 0xff);
  return c + type + data + "CRC!";
}

// Builds one known scene and looks at it in two ways: through `SubtreeRenderer::Render`, whose PNG
// is decoded and probed from its top-left corner, and through the fixture's `Draw` and `At`, which
// probe the window's frame from the canvas's bottom-left.
class SdlSubtreeRendererTest : public SdlFixture {
 protected:
  // Each name becomes a PNG file of its own, stretched to `r`, so names must differ within a test.
  // With a parent, `r` counts from the parent's bottom-left corner.
  platform::Image* Picture(const std::string& name, const Rect& r, SDL_Color c, platform::GameObject* parent = nullptr) {
    platform::GameObject* o = parent ? parent->CreateChild(name) : Root(name);
    Place(o, r);
    auto* image = o->AddComponent<platform::Image>();
    image->sprite = MakeSprite(name, 16, 16, c);
    return image;
  }
  // A 400 x 600 "cover" at (300, 600): red, with a blue square in its top-left quarter; behind it a
  // green backdrop, and a yellow badge over its bottom-right corner that is not part of it.
  void BuildCover() {
    // On the canvas the cover spans x 300 to 700 and y 600 to 1200, the square x 300 to 500 and y
    // 900 to 1200. The badge, x 650 to 750 and y 550 to 650, covers the cover's last 50 x 50 units
    // at the bottom right.
    Picture("Backdrop", {0, 0, 1080, 1920}, kGreen);
    cover = Picture("Cover", {300, 600, 400, 600}, kRed)->Object();
    Picture("Square", {0, 300, 200, 300}, kBlue, cover);
    Picture("Badge", {650, 550, 100, 100}, kYellow);
    Go();
    Frame();
  }
  // Goes by the surface's own pixel size and pitch, since a decoded PNG may have three or four
  // bytes a pixel. Alpha is left at 0, which `Near` ignores. The point must lie inside the
  // picture, as nothing clamps it.
  static SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Color c{};
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    SDL_memcpy(&v, p, s->format->BytesPerPixel);
    SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
    return c;
  }
  SdlSubtreeRenderer::Picture Decode(const std::string& png) const {
    // The stream reads the string's own bytes without copying them; the 1 passed to IMG_Load_RW
    // closes it after decoding. A failed decode gives a null picture, so tests assert it before
    // probing.
    SDL_RWops* in = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    return SdlSubtreeRenderer::Picture(IMG_Load_RW(in, 1), SDL_FreeSurface);
  }

  // Null until `BuildCover` has run; the scene owns the object.
  platform::GameObject* cover = nullptr;
};

TEST_F(SdlSubtreeRendererTest, TheBackendAnswersForTheWholeProgram) {
  // The cast gives null both for no renderer and for one of another type, so one check covers
  // both.
  EXPECT_NE(dynamic_cast<SdlSubtreeRenderer*>(platform::SubtreeRenderer::Current()), nullptr);
}

TEST_F(SdlSubtreeRendererTest, TheSubtreeFillsThePictureAtTheSizeAsked) {
  BuildCover();
  struct Case {
    Size size;
  };
  // The cover's own size, half of it and 2.25 times it. All keep its 2:3 shape, so the cover can
  // fill the picture without bars or distortion.
  for (const Case& c : {Case{{400, 600}}, Case{{200, 300}}, Case{{900, 1350}}}) {
    SCOPED_TRACE(std::to_string(c.size.width) + " x " + std::to_string(c.size.height));
    std::string png, error;
    ASSERT_TRUE(platform::SubtreeRenderer::Render(*cover, c.size, png, error)) << error;
    const auto picture = Decode(png);
    ASSERT_TRUE(picture) << IMG_GetError();
    ASSERT_EQ(picture->w, c.size.width);
    ASSERT_EQ(picture->h, c.size.height);
    const auto at = [&](float fx, float fy) {  // fractions of the picture, from its top-left corner
      return PixelAt(picture.get(), static_cast<int>(fx * static_cast<float>(c.size.width)),
                     static_cast<int>(fy * static_cast<float>(c.size.height)));
    };
    EXPECT_TRUE(Near(at(0.25f, 0.25f), kBlue)) << Show(at(0.25f, 0.25f));
    EXPECT_TRUE(Near(at(0.75f, 0.25f), kRed)) << Show(at(0.75f, 0.25f));
    EXPECT_TRUE(Near(at(0.25f, 0.75f), kRed)) << Show(at(0.25f, 0.75f));
    // A picture shifted or with a margin would show something else this close to the edge.
    EXPECT_TRUE(Near(at(0.02f, 0.98f), kRed)) << "the picture's corners are the cover's";
    EXPECT_TRUE(Near(at(0.98f, 0.02f), kRed));
  }
}

// Compares the decode count before and after a render to prove that the window's textures are
// shared, then checks that the window's own frame has not suffered from it.
TEST_F(SdlSubtreeRendererTest, APictureOfTheScreenOnShowIsDrawnFromThePicturesTheWindowHolds) {
  BuildCover();
  Draw();
  const auto& textures = shot->Drawer().Textures();
  // Read after `Draw`, when the window has already loaded the scene's pictures; before it, the
  // render's own decodes could not be told apart.
  const int decoded = textures.Decodes(), held = textures.HeldFiles();
  // One file each for backdrop, cover, square and badge.
  ASSERT_EQ(held, 4);
  std::string png, error;
  ASSERT_TRUE(platform::SubtreeRenderer::Render(*cover, {400, 600}, png, error)) << error;
  EXPECT_EQ(textures.Decodes(), decoded) << "the cover's pictures were decoded again for the kept picture";
  EXPECT_EQ(textures.HeldFiles(), held);
  const auto picture = Decode(png);
  ASSERT_TRUE(picture);
  // Picture point (100, 150) is canvas (300 + 100, 1200 - 150) = (400, 1050), the middle of the
  // square, probed again in the window's frame below.
  EXPECT_TRUE(Near(PixelAt(picture.get(), 100, 150), kBlue)) << Show(PixelAt(picture.get(), 100, 150));
  EXPECT_TRUE(Near(PixelAt(picture.get(), 300, 150), kRed)) << Show(PixelAt(picture.get(), 300, 150));
  // The window's next frame is the same frame as before, drawn without decoding anything.
  Frame();
  Draw();
  EXPECT_EQ(textures.Decodes(), decoded);
  EXPECT_TRUE(Near(At(800, 1700), kGreen)) << Show(At(800, 1700));
  // The badge's middle, right on the cover's corner: the window must still show what the render
  // left out.
  EXPECT_TRUE(Near(At(700, 600), kYellow)) << Show(At(700, 600));
  EXPECT_TRUE(Near(At(400, 1050), kBlue)) << Show(At(400, 1050));
  EXPECT_TRUE(Near(At(600, 700), kRed)) << Show(At(600, 700));

  // With no window, the picture is drawn all the same, by a renderer of its own.
  shot.reset();
  ASSERT_TRUE(platform::SubtreeRenderer::Render(*cover, {400, 600}, png, error)) << error;
  const auto alone = Decode(png);
  ASSERT_TRUE(alone);
  EXPECT_TRUE(Near(PixelAt(alone.get(), 100, 150), kBlue)) << Show(PixelAt(alone.get(), 100, 150));
  EXPECT_TRUE(Near(PixelAt(alone.get(), 380, 580), kRed)) << Show(PixelAt(alone.get(), 380, 580));
}

TEST_F(SdlSubtreeRendererTest, NothingButTheSubtreeIsInThePicture) {
  BuildCover();
  std::string png, error;
  ASSERT_TRUE(platform::SubtreeRenderer::Render(*cover, {400, 600}, png, error)) << error;
  const auto picture = Decode(png);
  ASSERT_TRUE(picture);
  // This point is canvas (680, 620), inside the badge, so it would be yellow if the badge were
  // drawn.
  const SDL_Color corner = PixelAt(picture.get(), 380, 580);
  EXPECT_TRUE(Near(corner, kRed)) << "the badge over the corner is not the cover's: " << Show(corner);
}

TEST_F(SdlSubtreeRendererTest, ThePngHoldsTheImageChunksOnly) {
  BuildCover();
  std::string png, error;
  ASSERT_TRUE(platform::SubtreeRenderer::Render(*cover, {40, 60}, png, error)) << error;
  std::vector<std::string> types;
  // Starts after the 8-byte signature. A chunk takes 12 bytes besides its data, for length, type
  // and CRC, so the 13-byte IHDR leads from 8 to 33. The loop condition keeps the header reads
  // inside the string.
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::size_t length = static_cast<unsigned char>(png[at]) << 24 | static_cast<unsigned char>(png[at + 1]) << 16 |
                               static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]);
    // Pixel data may be split over several IDAT chunks in a row, so neighbours of one type count
    // once.
    if (types.empty() || types.back() != png.substr(at + 4, 4)) types.push_back(png.substr(at + 4, 4));
    at += 12 + length;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

TEST_F(SdlSubtreeRendererTest, AncillaryChunksAreDroppedAndBrokenBytesRefused) {
  const std::string signature("\x89PNG\r\n\x1a\n", 8);
  // The contents are placeholders with a made-up CRC: the accepted cases pass only if chunks are
  // copied by type and length, without decoding or checking them.
  const std::string ihdr = Chunk("IHDR", std::string(13, '\1')), idat = Chunk("IDAT", "pixels"), iend = Chunk("IEND", "");
  struct Case {
    const char* what;
    std::string in;
    bool ok;
    std::string out;
  };
  const Case cases[] = {
      {"text, time, gamma and a profile",
       signature + ihdr + Chunk("tEXt", "Software\0SDL") + Chunk("tIME", "1234567") + Chunk("gAMA", "1234") + idat +
           Chunk("iCCP", "profile") + iend,
       true, signature + ihdr + idat + iend},
      {"already bare", signature + ihdr + idat + iend, true, signature + ihdr + idat + iend},
      {"not a PNG", "GIF89a" + ihdr, false, ""},
      {"cut short", signature + ihdr + idat.substr(0, 6), false, ""},
      {"no end", signature + ihdr + idat, false, ""},
  };
  for (const Case& c : cases) {
    // The function edits its argument in place, so it gets a copy. After a refusal the bytes are
    // left unchecked, and callers can't count on them.
    std::string png = c.in;
    EXPECT_EQ(SdlSubtreeRenderer::KeepImageChunksOnly(png), c.ok) << c.what;
    if (c.ok) {
      EXPECT_EQ(png, c.out) << c.what;
    }
  }
}

}  // namespace
}  // namespace sdltest
