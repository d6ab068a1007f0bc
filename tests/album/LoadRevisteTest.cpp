/*
 * Tests the album of saved covers: opening it, paging through it, deleting behind a question, and
 * drawing one cover on its layers. Covers come from Saves.json through SerilizeElements into the
 * static list LoadReviste::S, and NrCurent is the position of the one on show. The component reads
 * the file when it becomes live, so tests write the file before Build() and then call
 * Initialize(), which opens the album at cover 0. Deletions are checked twice, once in the file
 * and once on screen, because the two can differ when the disk refuses or another save has landed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "AlbumFixture.h"
#include "album/LoadReviste.h"
#include "album/SerilizeElements.h"
#include "platform/assets/DataArrival.h"
#include "platform/core/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataFolder.h"

namespace album {
namespace {

const std::string kDressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";

class LoadRevisteTest : public testing::AlbumFixture {
 protected:
  // The album screen: the album button, and the album view (three levels above the girl) with its
  // sixteen layers and three buttons.
  void Build() {
    view = Root("AlbumView");
    // Keep this depth: Personaj, Stage, Panel, AlbumView. No field of the component is set to the
    // view itself, yet the last delete has to close it.
    platform::GameObject* holder = view->CreateChild("Panel")->CreateChild("Stage");
    platform::GameObject* girl = DressedCharacter(holder, "Personaj");
    platform::GameObject* albumButton = Root("AlbumButton");
    albumButton->AddComponent<platform::Button>();
    album = albumButton->AddComponent<LoadReviste>();
    album->Personaj = girl;
    for (int k = 0; k < 16; ++k) album->Imagini.push_back(ImageObject(view, "Layer" + std::to_string(k)));
    album->Prev = ButtonObject(view, "Prev");
    album->Next = ButtonObject(view, "Next");
    album->Delete = ButtonObject(view, "Delete");
    question = view->CreateChild("DeleteQuestion");
    question->SetActive(false);
    album->DeleteQuestion = question;
    album->ConfirmDelete = ButtonObject(question, "ConfirmDelete");
    album->CancelDelete = ButtonObject(question, "CancelDelete");
    album->QuestionPersonaj = DressedCharacter(question, "SmallPersonaj");
    for (int k = 0; k < 16; ++k) album->QuestionImagini.push_back(ImageObject(question, "SmallLayer" + std::to_string(k)));
    // Comes last, so that the fields are set by the time the component becomes live and reads the
    // covers.
    Go();
  }
  // Opens the album view with covers 0 .. n-1 in the file; cover k has frame k + 1.
  void OpenWithCovers(int n) {
    std::vector<std::vector<int>> covers;
    // Value 16 is the frame. Frame 0 would draw nothing, so cover 0 gets frame 1, cover 1 gets
    // frame 2, and so on.
    for (int k = 0; k < n; ++k) covers.push_back(SaveFile::MakeCover({{16, k + 1}}));
    PutDataFile(SaveFile::Text(covers));
    Build();
    album->Initialize();
  }
  bool Pressable() const { return album->Object()->GetComponent<platform::Button>()->interactable; }
  bool ArrowsShown() const { return album->Prev->Object()->ActiveSelf() && album->Next->Object()->ActiveSelf(); }
  bool ArrowsHidden() const { return !album->Prev->Object()->ActiveSelf() && !album->Next->Object()->ActiveSelf(); }
  platform::Image* Layer(int k) const { return album->Imagini[static_cast<std::size_t>(k)]; }
  // The cover on show, by its frame number.
  int FrameOnShow() const {
    // Layer 12 holds the frame. A path ending in ramaRevista3 gives 3 - 1 = 2, the position that
    // OpenWithCovers gave the cover. The result is -1 when the layer shows no frame picture.
    const std::string path = SpriteOf(Layer(12));
    const std::string prefix = "Sprites/revista/rame/ramaRevista";
    return path.rfind(prefix, 0) == 0 ? std::stoi(path.substr(prefix.size())) - 1 : -1;
  }
  // The click is only queued; the frame that follows delivers it, so its effect can be checked as
  // soon as this returns.
  void Click(platform::Button* button) {
    platform::Engine::QueueClickOn(button->Object());
    Frame();
  }
  // The bin, then the tick.
  void DeleteOnShow() {
    Click(album->Delete);
    Click(album->ConfirmDelete);
  }
  // Subtracts 1 just as FrameOnShow does, so the file and the screen can be compared by the same
  // numbers. The list is empty when the file cannot be read. Vec[16] needs no length check,
  // because the reader fills short covers up to 21 values.
  std::vector<int> FramesInFile() const {
    std::vector<int> frames;
    if (auto list = SerilizeElements::LoadData())
      for (const Serilizer2& cover : list->Poze) frames.push_back(cover.Vec[16] - 1);
    return frames;
  }

  platform::GameObject* view = nullptr;
  platform::GameObject* question = nullptr;
  LoadReviste* album = nullptr;
};

TEST_F(LoadRevisteTest, AlbumButtonIsPressableOnlyWithSavedCovers) {
  // The two flags part ways for a well-formed file without covers: the list is read, so S has a
  // value, but there is nothing to open. An empty or damaged file leaves S without a value.
  struct Case {
    const char* what;
    std::optional<std::string> file;
    bool listRead;
    bool pressable;
  };
  Go();
  for (const Case& c : {Case{"no file", std::nullopt, false, false}, Case{"empty file", "", false, false},
                        Case{"damaged file", "{\"Poze\":[{", false, false}, Case{"no covers", "{\"Poze\":[]}", true, false},
                        Case{"one cover", SaveFile::Text({SaveFile::MakeCover({})}), true, true}}) {
    SCOPED_TRACE(c.what);
    platform::DataFolder::Delete("Saves.json");
    if (c.file) PutDataFile(*c.file);
    platform::GameObject* button = Root(std::string("Album ") + c.what);
    button->AddComponent<platform::Button>();
    button->AddComponent<LoadReviste>();  // live at once: reads the covers now

    EXPECT_EQ(button->GetComponent<platform::Button>()->interactable, c.pressable);
    EXPECT_EQ(LoadReviste::S.has_value(), c.listRead);
  }
}

// In the browser the pictures the covers are drawn from may still be arriving: the album opens once
// they are in, never with a cover half drawn.
TEST_F(LoadRevisteTest, AlbumButtonWaitsForThePicturesOfTheCovers) {
  // The pictures are announced as expected but not yet arrived. A saved cover is in the file, so
  // the missing pictures are all that holds the button back.
  platform::DataArrival::Expect({{"rest", {LoadReviste::kAlbumData}}});
  PutDataFile(SaveFile::Text({SaveFile::MakeCover({})}));
  Build();
  Frame();
  EXPECT_FALSE(Pressable());
  platform::DataArrival::Arrived("rest");
  // One frame after the arrival is enough for the button to follow, with no other call to the
  // album.
  Frame();
  EXPECT_TRUE(Pressable());
}

TEST_F(LoadRevisteTest, OneCoverHidesTheArrows) {
  OpenWithCovers(1);
  EXPECT_TRUE(Pressable());
  EXPECT_TRUE(ArrowsHidden());
  EXPECT_EQ(FrameOnShow(), 0);
}

TEST_F(LoadRevisteTest, PagingThroughThreeCoversWrapsAtBothEnds) {
  OpenWithCovers(3);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(FrameOnShow(), 0);

  // Prev from cover 0 wraps to 2, the last one, and Next from 2 wraps to 0. Two more steps forward
  // end at 2 again.
  Click(album->Prev);
  EXPECT_EQ(LoadReviste::NrCurent, 2);
  EXPECT_EQ(FrameOnShow(), 2);
  Click(album->Next);
  EXPECT_EQ(LoadReviste::NrCurent, 0);
  Click(album->Next);
  Click(album->Next);
  EXPECT_EQ(FrameOnShow(), 2);

  // Opening again starts over at cover 0.
  album->Initialize();
  EXPECT_EQ(FrameOnShow(), 0);
  // This step proves that the position was reset and not just the picture: from the earlier
  // position 2, Next would have wrapped to 0.
  Click(album->Next);
  EXPECT_EQ(FrameOnShow(), 1);
}

TEST_F(LoadRevisteTest, DeleteRemovesTheCoverOnShowAndReturnsToTheFirst) {
  OpenWithCovers(3);
  // Moves off cover 0, so that deleting the cover on show and deleting the first one give
  // different results.
  album->NextItem();

  Click(album->Delete);
  EXPECT_TRUE(question->ActiveSelf()) << "the bin asks first";
  // The bin only opens the question; until the tick is clicked the file keeps its three covers.
  EXPECT_EQ(FramesInFile(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(SpriteOf(album->QuestionImagini[12]), "Sprites/revista/rame/ramaRevista2") << "the cover on show, small";
  Click(album->ConfirmDelete);

  EXPECT_FALSE(question->ActiveSelf());
  // The numbers are the frames the covers were made with, not their new positions. The cover
  // numbered 2 now stands at position 1.
  EXPECT_EQ(FramesInFile(), (std::vector<int>{0, 2}));
  EXPECT_EQ(LoadReviste::NrCurent, 0);
  EXPECT_EQ(FrameOnShow(), 0);
  EXPECT_TRUE(ArrowsShown());

  // Shows the cover numbered 2 at position 1. Deleting it leaves a single cover, and that is when
  // the arrows disappear.
  album->NextItem();
  DeleteOnShow();
  EXPECT_EQ(FramesInFile(), std::vector<int>{0});
  EXPECT_EQ(FrameOnShow(), 0);
  EXPECT_TRUE(ArrowsHidden());
  EXPECT_TRUE(view->ActiveSelf());
}

TEST_F(LoadRevisteTest, LastDeleteRemovesTheFileAndClosesTheAlbum) {
  OpenWithCovers(1);

  DeleteOnShow();

  // The album removes the file altogether instead of leaving an empty list in it, and the folder
  // listing shows that nothing else stays behind.
  EXPECT_FALSE(DataFile().has_value());
  EXPECT_TRUE(platform::DataFolder::List().empty());
  EXPECT_FALSE(Pressable());
  EXPECT_FALSE(view->ActiveSelf());
}

TEST_F(LoadRevisteTest, RefusedDeleteLeavesTheViewAsItWas) {
  OpenWithCovers(2);
  album->NextItem();
  const std::string damaged = "{\"Poze\":[{\"Vec\":";
  // The damage comes after the album has read its list, so the album still holds two covers while
  // the deletion in the file has to fail.
  PutDataFile(damaged);
  // Empties the log, so that the single line counted at the end belongs to this deletion.
  platform::Debug::Clear();

  // Calls the handler directly, without going through the question.
  album->DeleteCharacter();

  EXPECT_EQ(DataFile(), damaged);
  EXPECT_EQ(LoadReviste::NrCurent, 1);
  EXPECT_EQ(FrameOnShow(), 1);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_TRUE(view->ActiveSelf());
  EXPECT_EQ(platform::Debug::Lines().size(), 1u);
}

TEST_F(LoadRevisteTest, ListReadBeforeAnotherSaveNeverDeletesAFileThatStillHoldsCovers) {
  OpenWithCovers(1);
  // A cover lands in the file while the album still holds its earlier list of one.
  PutDataFile(SaveFile::Text({SaveFile::MakeCover({{16, 1}}), SaveFile::MakeCover({{16, 5}})}));

  // By its own list the album is deleting its last cover, which would normally remove the file.
  // The file holds two, so only position 0 may go, leaving the cover with frame 5, counted here as
  // 5 - 1 = 4.
  album->DeleteCharacter();

  EXPECT_EQ(FramesInFile(), std::vector<int>{4});
  EXPECT_TRUE(view->ActiveSelf());
  EXPECT_TRUE(Pressable());
  // The cover that arrived from the file is now on show, although the album did not have it in its
  // list before.
  EXPECT_EQ(FrameOnShow(), 4);
}

TEST_F(LoadRevisteTest, FacingIsSetFromEachCoverNotToggled) {
  // Only facing 2 mirrors the girl, so the x scales run -1, 1, 1. If each cover merely flipped the
  // sign, the third would be -1 again.
  PutDataFile(SaveFile::Text({SaveFile::MakeCover({{0, 2}}), SaveFile::MakeCover({{0, 1}}), SaveFile::MakeCover({{0, 0}})}));
  Build();
  album->Initialize();
  EXPECT_EQ(album->Personaj->LocalScale().x, -1.0f);
  album->NextItem();
  EXPECT_EQ(album->Personaj->LocalScale().x, 1.0f);
  album->NextItem();
  EXPECT_EQ(album->Personaj->LocalScale().x, 1.0f);
}

TEST_F(LoadRevisteTest, CoverIsDrawnFromItsOwnValuesOnTheSixteenLayers) {
  Build();
  Serilizer2 cover;
  // The values are chosen so that a picture leads back to its source. Skirt 4 (value 4) and
  // trousers 5 (value 5) are both set, and layer 1 shows the skirt.
  cover.Vec = {1, 3, 0, 2, 4, 5, 0, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 2};
  album->ShowRevista(cover);

  const platform::GameObject* girl = album->Personaj;
  // Value 20 is the character index and the sprites count from 1, so index 2 is drawn as pers3.
  EXPECT_EQ(SpriteOf(ChildImage(girl, 0)), kDressup + "pers3");
  EXPECT_EQ(SpriteOf(ChildImage(girl, 5)), kDressup + "pers3_mana");
  // The last three layers run filter, subtitle, title, while the record holds title, subtitle,
  // filter at 17, 18 and 19. Layer 13 therefore shows value 19, which is 8, and layer 15 shows
  // value 17, which is 6.
  const std::pair<int, std::string> shown[] = {
      {0, kDressup + "coafuri/E-coafura3"},      {1, kDressup + "fuste/E-fusta4"},        {2, kDressup + "bluze/E-bluza2"},
      {3, kDressup + "colanti/E-colanti6"},      {4, kDressup + "pantofi/E-pantofi7"},    {5, kDressup + "posete/E-poseta8"},
      {6, kDressup + "coliere/E-colier9"},       {7, kDressup + "coronite/E-coronita10"}, {8, "Sprites/decorat/pereti/pereti1"},
      {9, "Sprites/decorat/podele/podea2"},      {10, "Sprites/decorat/lumini/lumini3"},  {11, "Sprites/decorat/confetti/confetti4"},
      {12, "Sprites/revista/rame/ramaRevista5"}, {13, "Sprites/revista/filtre/filtru8"},  {14, "Sprites/revista/subtitlu/subtitlu7"},
      {15, "Sprites/revista/titluri/titlu6"},
  };
  for (const auto& [layer, path] : shown) {
    EXPECT_EQ(SpriteOf(Layer(layer)), path) << "layer " << layer;
    EXPECT_TRUE(Layer(layer)->Enabled()) << "layer " << layer;
  }

  // A bare cover: own hair, every garment, the confetti and the overlays off, decor sprites of 0.
  album->ShowRevista(Serilizer2{});
  EXPECT_EQ(SpriteOf(ChildImage(girl, 0)), kDressup + "pers1");
  // Hair 0 is the character's own hair, whose file name carries the character (pers1) where other
  // hair has the prefix E.
  EXPECT_EQ(SpriteOf(Layer(0)), kDressup + "coafuri/pers1-coafura0");
  // Layers 8 to 10 are absent from this list because walls, floor and lights have a picture for 0.
  // Confetti, layer 11, has none and goes off.
  for (int layer : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15}) EXPECT_FALSE(Layer(layer)->Enabled()) << "layer " << layer;
  EXPECT_EQ(SpriteOf(Layer(8)), "Sprites/decorat/pereti/pereti0");
  EXPECT_TRUE(Layer(8)->Enabled());
}

// Four kinds of garment share layer 1, and the lowest record index with a value wins: 2 dress, 4
// skirt, 5 trousers, 6 shorts. The first three cases each set two neighbours in that order, so {4,
// 2} with {5, 1} must draw skirt 2.
TEST_F(LoadRevisteTest, LowerBodyTakesTheFirstGarmentInItsOrder) {
  Build();
  struct Case {
    std::vector<std::pair<int, int>> values;
    std::string sprite;
  };
  for (const Case& c :
       {Case{{{2, 3}, {4, 2}}, kDressup + "rochii/E-rochie3"}, Case{{{4, 2}, {5, 1}}, kDressup + "fuste/E-fusta2"},
        Case{{{5, 1}, {6, 4}}, kDressup + "pantaloni/E-pantaloni1"}, Case{{{6, 4}}, kDressup + "pantalonasi/E-pantalonasi4"}}) {
    SCOPED_TRACE(c.sprite);
    Serilizer2 cover;
    for (auto [index, value] : c.values) cover.Vec[static_cast<std::size_t>(index)] = value;
    album->ShowRevista(cover);
    EXPECT_TRUE(Layer(1)->Enabled());
    EXPECT_EQ(SpriteOf(Layer(1)), c.sprite);
  }
}

TEST_F(LoadRevisteTest, OddValuesDrawWhatExistsAndNeverCrash) {
  Build();
  const int big = std::numeric_limits<std::int32_t>::max();
  // These vectors are too short, too long, empty, or full of the largest and smallest 32-bit
  // numbers. They are put straight into the cover, without the reader that would bring them to 21
  // values, so ShowRevista has to cope with the length itself. Nothing is compared; each call just
  // has to return.
  for (const std::vector<std::int32_t>& vec :
       {std::vector<std::int32_t>{2, 3}, std::vector<std::int32_t>(30, 1), std::vector<std::int32_t>{}, std::vector<std::int32_t>(21, big),
        std::vector<std::int32_t>(21, -big - 1)}) {
    Serilizer2 cover;
    cover.Vec = vec;
    album->ShowRevista(cover);
  }
  Serilizer2 cover;
  // There is no body picture for character index 9, so that sprite ends up null, but the walls are
  // still drawn: one missing picture does not stop the rest.
  cover.Vec[20] = 9;
  cover.Vec[12] = 2;
  album->ShowRevista(cover);
  EXPECT_EQ(ChildImage(album->Personaj, 0)->sprite, nullptr);
  EXPECT_EQ(SpriteOf(Layer(8)), "Sprites/decorat/pereti/pereti2");

  // Handlers with nothing to show do nothing.
  LoadReviste::S.reset();
  album->Initialize();
  album->NextItem();
  album->PrevItem();
  album->DeleteCharacter();
  EXPECT_EQ(LoadReviste::NrCurent, 0);
}

}  // namespace
}  // namespace album
