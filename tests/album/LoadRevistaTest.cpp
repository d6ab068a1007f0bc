/*
 * Tests the cover editor, which puts a cover together from one of three photos and four overlays:
 * frame, title, subtitle and filter. The choices go into the current character's IDR record, where
 * values 0 to 15 are a copy of the picked photo's IDP row and 16 to 19 hold the overlays. Opening
 * the editor draws the thumbnails and clears those twenty values, so tests fill the grid before
 * Build() and make their choices after it. The handlers are then called directly, and the record,
 * layers and button sprites are compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AlbumFixture.h"
#include "album/LoadRevista.h"
#include "platform/audio/AudioSource.h"
#include "shell/SoundManager.h"
#include "wardrobe/CharacterInit.h"

namespace album {
namespace {

using wardrobe::CharacterInit;

class LoadRevistaTest : public testing::AlbumFixture {
 protected:
  // The cover editor as its scene opens it: overlays off, cover photo hidden, hint images on.
  void Build() {
    // The order in which children are added matters, since the tests find the layers by position:
    // 0 photo, 1 frame, 2 filter, 3 subtitle, 4 title, 5 hint. The canvas also carries an image of
    // its own.
    platform::GameObject* canvas = ImageObject(nullptr, "Cover")->Object();
    Podium(canvas, "Photo", true)->Object()->SetActive(false);
    for (const char* layer : {"Frame", "Filter", "Subtitle", "Title"}) ImageObject(canvas, layer)->SetEnabled(false);
    ImageObject(canvas, "Hint");
    editor = canvas->AddComponent<LoadRevista>();
    // Contents counts from 0 and photo slots from 1, so Contents[0] shows row 1 of the grid.
    for (int k = 1; k <= 3; ++k) editor->Contents.push_back(Podium(nullptr, "Thumb" + std::to_string(k), true)->Object());
    editor->BCoperta = ButtonObject(nullptr, "FrameButton");
    editor->BTitlu = ButtonObject(nullptr, "TitleButton");
    editor->BSubtitlu = ButtonObject(nullptr, "SubtitleButton");
    editor->BFiltre = ButtonObject(nullptr, "FilterButton");
    Go();
    Frame();  // Start
  }
  platform::GameObject* Canvas() const { return editor->Object(); }
  auto& Record() { return CharacterInit::Current().IDR; }
  auto& Grid() { return CharacterInit::Current().IDP; }

  LoadRevista* editor = nullptr;
};

TEST_F(LoadRevistaTest, OpeningReturnsToTheMainSongDrawsThePhotosAndClearsTheCover) {
  platform::AudioSource* music = Root("Music")->AddComponent<platform::AudioSource>();
  shell::SoundManager::musicSource = music;
  // The podium song is started first, so the clip check below proves that opening the editor
  // changed the music.
  shell::SoundManager::PlayPodiumSong();
  CharacterInit::CC = 3;
  // Slot n gets hair n (column 1) and walls n (column 12), so a thumbnail drawn from the wrong row
  // would be noticed.
  for (int slot = 1; slot <= 3; ++slot) Grid()[static_cast<std::size_t>(slot)] = {0, slot, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, slot, 0, 0, 0};
  // Starting from 6 everywhere shows both that values 0 to 19 are cleared and that the clearing
  // stops before value 20.
  Record().fill(6);

  Build();

  ASSERT_TRUE(music->clip);
  EXPECT_EQ(music->clip->path, "Sounds/melodie-principala");
  for (int k = 0; k < 3; ++k) {
    platform::GameObject* thumb = editor->Contents[static_cast<std::size_t>(k)];
    // Child 4 of a thumbnail is the dressed character, and the hair is that character's child
    // image 9. The decor layers are children of the thumbnail itself.
    EXPECT_EQ(SpriteOf(ChildImage(thumb->Child(4), 9)), "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/coafuri/E-coafura" + std::to_string(k + 1));
    EXPECT_EQ(SpriteOf(ChildImage(thumb, 0)), "Sprites/decorat/pereti/pereti" + std::to_string(k + 1));
    // Body sprites are numbered from 1, so character index 3 is drawn as pers4.
    EXPECT_EQ(SpriteOf(ChildImage(thumb->Child(4), 0)), "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/pers4");
  }
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Record()[static_cast<std::size_t>(i)], 0) << "index " << i;
  EXPECT_EQ(Record()[20], 6);
}

TEST_F(LoadRevistaTest, PickingAPhotoReplacesOnlyThePhotoPartOfTheCover) {
  // Value 0 of a photo row is the facing: 2 is mirrored and 1 is not. Row 2 therefore gives an x
  // scale of -1 below, and row 3 turns it back to 1.
  Grid()[2] = {2, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
  Grid()[3] = {1, 4, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 0};
  Build();
  editor->ChangeCoperta();  // a frame chosen before any photo
  editor->ChangeFiltru();
  editor->ChangeFiltru();

  editor->ChangePhotoRevista(2);
  // The first pick hides the canvas's own image and the hint, and makes the photo active.
  EXPECT_FALSE(ImageOf(Canvas())->Enabled());
  EXPECT_FALSE(ChildImage(Canvas(), 5)->Enabled());
  EXPECT_TRUE(Canvas()->Child(0)->ActiveSelf());
  EXPECT_EQ(Canvas()->Child(0)->Child(4)->LocalScale().x, -1.0f);

  editor->ChangePhotoRevista(3);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Record()[static_cast<std::size_t>(i)], Grid()[3][static_cast<std::size_t>(i)]);
  // The one frame step and two filter steps made before any photo sit right behind the sixteen
  // copied values, and must survive both picks.
  EXPECT_EQ(Record()[16], 1);
  EXPECT_EQ(Record()[19], 2);
  EXPECT_TRUE(ChildImage(Canvas(), 1)->Enabled());
  EXPECT_EQ(SpriteOf(ChildImage(Canvas(), 1)), "Sprites/revista/rame/ramaRevista1");
  EXPECT_EQ(Canvas()->Child(0)->Child(4)->LocalScale().x, 1.0f);
  EXPECT_EQ(SpriteOf(ChildImage(Canvas()->Child(0), 1)), "Sprites/decorat/podele/podea5");

  // Photos run from 1 to 3, so 0 and 4 are ignored and value 1 is still the 4 copied from row 3.
  editor->ChangePhotoRevista(0);
  editor->ChangePhotoRevista(4);
  EXPECT_EQ(Record()[1], 4);
}

// The index is a position in the record and the child a position on the canvas, and the two run in
// different orders: the title is value 17 on child 4, while the filter is value 19 on child 2.
struct OverlayCase {
  const char* name;
  void (LoadRevista::*step)();
  int index;
  std::size_t child;
  const char* prefix;
  platform::Button* LoadRevista::*button;
  const char* onSprite;
  const char* offSprite;
};
const OverlayCase kOverlayCases[] = {
    {"frame", &LoadRevista::ChangeCoperta, 16, 1, "Sprites/revista/rame/ramaRevista", &LoadRevista::BCoperta,
     "Sprites/butoane&co/btnFrameRevistaOn", "Sprites/butoane&co/btnFrameRevistaOff"},
    {"title", &LoadRevista::ChangeTitlu, 17, 4, "Sprites/revista/titluri/titlu", &LoadRevista::BTitlu, "Sprites/butoane&co/btnTitluriOn",
     "Sprites/butoane&co/btnTitluriOff"},
    {"subtitle", &LoadRevista::ChangeSubtitlu, 18, 3, "Sprites/revista/subtitlu/subtitlu", &LoadRevista::BSubtitlu,
     "Sprites/butoane&co/btnSubtitluriOn", "Sprites/butoane&co/btnSubtitluriOff"},
    {"filter", &LoadRevista::ChangeFiltru, 19, 2, "Sprites/revista/filtre/filtru", &LoadRevista::BFiltre, "Sprites/butoane&co/btnFiltreOn",
     "Sprites/butoane&co/btnFiltreOff"},
};

TEST_F(LoadRevistaTest, EachOverlayStepsThroughNineValuesAndWraps) {
  Build();
  for (const OverlayCase& c : kOverlayCases) {
    SCOPED_TRACE(c.name);
    platform::Image* layer = ChildImage(Canvas(), c.child);
    for (int press = 1; press <= 9; ++press) {
      std::invoke(c.step, editor);
      // The record was cleared on opening, so press 8 gives 8 and press 9 gives 9 % 9 = 0.
      const int value = press % 9;
      ASSERT_EQ(Record()[static_cast<std::size_t>(c.index)], value);
      // An overlay has no picture for 0: its layer is switched off, and the sprite is compared
      // only for the other values.
      EXPECT_EQ(layer->Enabled(), value != 0);
      if (value != 0) {
        EXPECT_EQ(SpriteOf(layer), c.prefix + std::to_string(value));
      }
      EXPECT_EQ(SpriteOf(editor->*c.button), value != 0 ? c.onSprite : c.offSprite);
    }
  }
}

TEST_F(LoadRevistaTest, OverlaysWorkWithoutButtons) {
  Build();
  // Cleared after Build(), so the step finds no button to redraw and must still update the record
  // and the layer.
  editor->BTitlu = nullptr;
  editor->ChangeTitlu();
  EXPECT_EQ(Record()[17], 1);
  EXPECT_TRUE(ChildImage(Canvas(), 4)->Enabled());
}

}  // namespace
}  // namespace album
