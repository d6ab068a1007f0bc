// The kept picture against the album itself: an album view laid out as the menu holds it, drawn by
// LoadReviste from a saved cover with the generated art, on screen through the desktop backend's
// offscreen window, and kept as a picture through the real renderer. The picture, decoded from its
// file, must show what the album shows over the cover's rectangle.
#ifdef DRESSUP_HAS_SDL
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "album/KeepCoverPicture.h"
#include "album/LoadReviste.h"
#include "backends/sdl/OffscreenShot.h"
#include "platform/calendar/Calendar.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SubtreeRenderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PicturesFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/PictureDigest.h"
#include "support/ScratchFolder.h"

namespace album {
namespace {

namespace fs = std::filesystem;

using testing_support::PictureDigest;

class KeepCoverPictureAlbumTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    EngineFixture::SetUp();  // the generated art
    ASSERT_TRUE(platform::DataFolder::SetRoot((scratch / "data").string()));
    platform::PicturesFolder::SetFolder((scratch / "pictures").string());
    platform::Calendar::SetNow({2026, 5, 4, 17, 30, 5});
  }
  static platform::GameObject* Stretched(platform::GameObject* o) {
    auto* r = o->AddComponent<platform::RectTransform>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->sizeDelta = {0, 0};
    return o;
  }
  static platform::GameObject* Placed(platform::GameObject* o, platform::Vector2 pos, platform::Vector2 size) {
    o->AddComponent<platform::RectTransform>()->sizeDelta = size;
    o->SetLocalPosition({pos.x, pos.y, 0});
    return o;
  }
  static platform::Image* Layer(platform::GameObject* o, bool on = true) {
    auto* image = o->AddComponent<platform::Image>();
    image->raycastTarget = false;
    image->SetEnabled(on);
    return image;
  }

  // The album view as the menu lays it out, filled by LoadReviste with cover 0 of the save file.
  void OpenAlbumWith(const std::string& saves) {
    ASSERT_TRUE(platform::DataFolder::WriteAtomic("Saves.json", saves));
    platform::GameObject* view = Stretched(Root("AlbumView"));
    Layer(Stretched(view->CreateChild("Shade")))->color = {0.2f, 0.1f, 0.3f, 1};
    platform::GameObject* frame = Placed(view->CreateChild("Frame"), {0, 90}, {900, 1300});
    cover = Placed(frame->CreateChild("Cover"), {0, 50}, {900, 1200});
    Layer(cover);
    std::vector<platform::Image*> decor;
    decor.push_back(Layer(Stretched(cover->CreateChild("Walls"))));
    decor.push_back(Layer(Placed(cover->CreateChild("Floor"), {0, -372}, {900, 456})));
    decor.push_back(Layer(Stretched(cover->CreateChild("Lights"))));
    platform::GameObject* girl = Placed(cover->CreateChild("Personaj"), {0, -90}, {480, 880});
    std::vector<platform::Image*> layers;
    for (const char* name : {"Body", "Eyes", "Tights", "Shoes", "LowerBody", "Hand", "Bag", "Blouse", "Necklace", "Hair", "Crown"}) {
      const std::string n = name;  // the album switches the garments on; body, hand and hair always show
      layers.push_back(Layer(Stretched(girl->CreateChild(name)), n == "Body" || n == "Hand" || n == "Hair"));
    }
    for (const char* name : {"Confetti", "FrameLayer", "Filter", "Subtitle", "Title"})
      decor.push_back(Layer(Stretched(cover->CreateChild(name)), false));
    platform::GameObject* keepButton = Placed(view->CreateChild("Keep"), {-300, -640}, {200, 200});
    Layer(keepButton)->raycastTarget = true;
    keepButton->AddComponent<platform::Button>();
    keep = keepButton->AddComponent<KeepCoverPicture>();
    keep->cover = cover;

    platform::GameObject* albumButton = Placed(Root("Album"), {0, 0}, {10, 10});
    albumButton->AddComponent<platform::Button>();
    auto* album = albumButton->AddComponent<LoadReviste>();
    album->Personaj = girl;
    // Hair, lower body, blouse, tights, shoes, bag, necklace, crown, then the decor and overlays.
    for (int k : {9, 4, 7, 2, 3, 6, 8, 10}) album->Imagini.push_back(layers[static_cast<std::size_t>(k)]);
    for (platform::Image* image : decor) album->Imagini.push_back(image);
    Go();
    album->Initialize();
    Frame();
  }

  testing_support::ScratchFolder scratch{"keep-album"};
  platform::GameObject* cover = nullptr;
  KeepCoverPicture* keep = nullptr;
};

TEST_F(KeepCoverPictureAlbumTest, ThePictureShowsWhatTheAlbumShowsOverTheCover) {
  // Facing mirrored, hair 3, a dress, blouse 2, shoes, crown, walls 2, floor 1, lights 1, confetti,
  // frame 3, title 2, subtitle 1, filter 1, the third girl.
  OpenAlbumWith("{\"Poze\":[{\"Vec\":[2,3,2,2,0,0,0,0,1,0,0,1,2,1,1,1,3,2,1,1,2]}]}");

  // The album on screen, one canvas unit to the pixel.
  std::string error;
  auto screen = sdlbackend::OffscreenShot::Create(1080, 1920, error);
  ASSERT_TRUE(screen) << error;
  const auto frame = screen->Capture(error);
  ASSERT_TRUE(frame) << error;

  keep->Keep();
  ASSERT_EQ(keep->Object()->GetComponent<KeepCoverPicture>(), keep);
  const fs::path file = scratch / "pictures" / "Cover 2026-05-04 17.30.05.png";
  ASSERT_TRUE(fs::exists(file));
  SDL_Surface* picture = IMG_Load(file.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 900) << "portrait, at the cover's full size";
  EXPECT_EQ(picture->h, 1200);

  // The cover's rectangle on the screen: x 90..990, y 220..1420 from the top.
  const SDL_FRect at = screen->Drawer().View().ToPixels(cover->Rect()->WorldRect());
  const SDL_Rect onScreen{static_cast<int>(at.x + 0.5f), static_cast<int>(at.y + 0.5f), 900, 1200};
  const auto shown = PictureDigest::Of(frame.get(), onScreen, error);
  ASSERT_TRUE(shown) << error;
  const auto kept = PictureDigest::Of(picture, {0, 0, 900, 1200}, error);
  SDL_FreeSurface(picture);
  ASSERT_TRUE(kept) << error;

  ASSERT_EQ(kept->blocks.size(), shown->blocks.size());
  EXPECT_EQ(kept->Differing(*shown), 0) << "blocks of the picture that differ from the album on screen";
  EXPECT_GT(kept->Colours(), 12u) << "the picture holds the drawn cover, not a blank";
}

}  // namespace
}  // namespace album
#endif  // DRESSUP_HAS_SDL
