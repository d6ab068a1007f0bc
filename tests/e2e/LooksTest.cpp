// A girl's looks on the real screens: the surprise outfit and the undo of the dress-up screen, and
// the skin tones and hair colours of the girls' screen as they travel onto a saved cover and back
// into the album after a restart; save files written before tones and colours existed.
#include <array>

#include "e2e/E2eHarness.h"
#include "platform/storage/RecordJson.h"
#include "wardrobe/LookPalette.h"

namespace e2e {
// The save file as a reader that knows only the covers' values sees it. Outside the unnamed namespace:
// the record's reader and writer are inline functions, and one of each goes unused.
namespace looks_records {
struct ValuesOnly {
  std::vector<std::int32_t> Vec;
};
DRESSUP_RECORD(ValuesOnly, Vec)
struct CoversOfValues {
  std::vector<ValuesOnly> Poze;
};
DRESSUP_RECORD(CoversOfValues, Poze)
}  // namespace looks_records

namespace {

using looks_records::CoversOfValues;
using looks_records::ValuesOnly;

using namespace scripts;
using testing_support::SaveFile;
using Look = std::array<int, 16>;

const std::string kDressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
const std::string kSurprise = paths::kBg + "Surprise";
const std::string kUndo = paths::kBg + "Undo";
const std::string kGirl = paths::kBg + "Girl/";

// The first girl's live look and hair colour as a dump shows them.
struct Worn {
  Look look{};
  int hairColour = 0;
  int skinTone = 0;
  bool operator==(const Worn&) const = default;
};
Worn WornIn(const Dump& d, int girl = 0) {
  const auto& c = d.Json()["characters"][static_cast<std::size_t>(girl)];
  return Worn{c["IDP"][0].get<Look>(), c["HairColour"].get<int>(), c["SkinTone"].get<int>()};
}

// Every category worn, and nothing worn together that cannot be: a dress alone, or a blouse with
// exactly one of skirt, trousers and shorts.
void ExpectLawfulAndComplete(const Look& look) {
  auto item = [](int v) { return v >= 1 && v <= 10; };
  for (int c : {1, 7, 8, 9, 10, 11}) EXPECT_TRUE(item(look[static_cast<std::size_t>(c)])) << "category " << c << " is not worn";
  const int lowers = (look[4] != 0) + (look[5] != 0) + (look[6] != 0);
  if (look[2] != 0) {
    EXPECT_TRUE(item(look[2]));
    EXPECT_EQ(look[3], 0) << "a blouse over a dress";
    EXPECT_EQ(lowers, 0) << "a skirt, trousers or shorts under a dress";
  } else {
    EXPECT_TRUE(item(look[3])) << "no dress and no blouse";
    EXPECT_EQ(lowers, 1) << "not exactly one lower garment";
  }
}

int Plays(const Dump& d, const std::string& path) { return d.Component(path, "ParticleSystem")["plays"].get<int>(); }

TEST(LooksTest, SurprisesAreLawfulAndNewAndUndoWalksEveryStepBack) {
  Game game("surprise-undo");
  constexpr int kSurprises = 20;
  // Twenty surprises with an item tap before and after (the Cat1 taps choose a category, no change),
  // then every change taken back, one undo at a time.
  std::string script = AnswerAgeGate() + MenuToDressUp() + "DUMP\n" + Tap(paths::Category(2)) + Tap(paths::Item(3)) + "DUMP\n";
  for (int k = 0; k < kSurprises; ++k) script += Tap(kSurprise) + "DUMP\n";
  script += Tap(paths::Category(1)) + Tap(paths::Item(2)) + "DUMP\n";
  for (int k = 0; k < kSurprises + 2; ++k) script += Tap(kUndo) + "DUMP\n";
  script += Tap(kUndo) + "DUMP\n";
  const Session s = game.Play(script);
  ASSERT_EQ(s.status, 0) << s.Describe();
  const std::size_t changes = kSurprises + 2;
  ASSERT_EQ(s.dumps.size(), 1 + changes + changes + 1);

  const Dump& start = s.dumps[0];
  EXPECT_EQ(start.Scene(), "DressUp");
  EXPECT_FALSE(start.Pressable(kUndo)) << "nothing to undo on arrival";
  EXPECT_TRUE(start.Pressable(kSurprise));

  for (int k = 1; k <= kSurprises; ++k) {
    SCOPED_TRACE("surprise " + std::to_string(k));
    const Dump& before = s.dumps[static_cast<std::size_t>(k)];
    const Dump& after = s.dumps[static_cast<std::size_t>(k + 1)];
    const Worn worn = WornIn(after);
    ExpectLawfulAndComplete(worn.look);
    EXPECT_NE(worn, WornIn(before)) << "a surprise repeated the look";
    EXPECT_EQ(worn.skinTone, 0) << "a surprise never changes the skin tone";
    EXPECT_TRUE(after.Pressable(kUndo));
    EXPECT_GT(Plays(after, kGirl + "Sparkle0"), Plays(before, kGirl + "Sparkle0")) << "no sparkles";
    // What the dump says is worn is what is drawn, the hair in its colour.
    EXPECT_EQ(after.Sprite(kGirl + "Hair"),
              kDressup + "coafuri/E-coafura" + std::to_string(worn.look[1]) +
                  (worn.hairColour ? "-hair" + std::to_string(wardrobe::LookPalette::HairEntry(0, worn.hairColour)) : ""));
    EXPECT_EQ(after.Sprite(kGirl + "Body"), kDressup + "pers1");
  }

  // Undo k brings back the look from before change (changes - k + 1), drawn the same way.
  for (std::size_t k = 1; k <= changes; ++k) {
    SCOPED_TRACE("undo " + std::to_string(k));
    const Dump& undone = s.dumps[1 + changes + k - 1];
    const Dump& then = s.dumps[changes - k];
    EXPECT_EQ(WornIn(undone), WornIn(then));
    for (const char* layer : {"Body", "Hand", "Hair", "LowerBody", "Blouse", "Tights", "Shoes", "Bag", "Necklace", "Crown"}) {
      EXPECT_EQ(undone.ImageOn(kGirl + layer), then.ImageOn(kGirl + layer)) << layer;
      if (then.ImageOn(kGirl + layer)) {
        EXPECT_EQ(undone.Sprite(kGirl + layer), then.Sprite(kGirl + layer)) << layer;
      }
    }
  }
  const Dump& walkedBack = s.dumps[2 * changes];
  EXPECT_EQ(WornIn(walkedBack), WornIn(start));
  EXPECT_FALSE(walkedBack.Pressable(kUndo)) << "greyed once every change is taken back";
  EXPECT_EQ(WornIn(s.dumps.back()), WornIn(start)) << "an undo with nothing to undo changes nothing";

  // The same seed gives the same surprises.
  Game replay("surprise-replay");
  const Session again =
      replay.Play(AnswerAgeGate() + MenuToDressUp() + Tap(paths::Category(2)) + Tap(paths::Item(3)) + Taps(kSurprise, 3) + "DUMP\n");
  ASSERT_EQ(again.status, 0) << again.Describe();
  EXPECT_EQ(WornIn(again.dumps[0]), WornIn(s.dumps[4]));
}

TEST(LooksTest, TheUndoHistoryBelongsToTheVisitOfTheScreen) {
  Game game("undo-per-visit");
  const Session s = game.Play(AnswerAgeGate() + MenuToDressUp() + Tap(kSurprise) + Go(paths::kBack) + Go(paths::kNext) + "DUMP\n" +
                              Tap(kUndo) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  EXPECT_EQ(s.dumps[0].Scene(), "DressUp");
  EXPECT_FALSE(s.dumps[0].Pressable(kUndo)) << "a new visit starts with nothing to undo";
  ExpectLawfulAndComplete(WornIn(s.dumps[0]).look);
  EXPECT_EQ(WornIn(s.dumps[1]), WornIn(s.dumps[0])) << "the surprise of the last visit stays";
}

// Tone 3 and colour 2 of the first girl: palette entries of wardrobe::LookPalette, worked out by hand.
const std::string kToneThreeBody = kDressup + "pers1-skin3";
const std::string kColourTwoHair = kDressup + "coafuri/pers1-coafura0-hair1";

TEST(LooksTest, ACoverMadeWithToneThreeAndColourTwoShowsThemInTheAlbumAfterARestart) {
  Game game("tone-colour-cover");
  const std::string select = paths::kBg;
  const Session s =
      game.Play(AnswerAgeGate() + Go(paths::kPlay) + Tap(select + "Skin/Tone3") + Tap(select + "HairColour/Colour2") + "DUMP\n" +
                Go(paths::kNext) + "DUMP\n" + ShowDressUpNext() + GoPastAd(paths::kNext) + ThreePhotos() + GoPastAd(paths::kNext) +
                Tap(paths::Thumb(1)) + "DUMP\n" + Tap(paths::kSave) + GoPastAd(paths::kDone) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();

  const Dump& chosen = s.dumps[0];
  EXPECT_EQ(chosen.Scene(), "CharacterSelect");
  EXPECT_EQ(chosen.Sprite(kGirl + "Body"), kToneThreeBody);
  EXPECT_EQ(chosen.Sprite(kGirl + "Hand"), kToneThreeBody + "_mana");
  EXPECT_EQ(chosen.Sprite(kGirl + "Hair"), kColourTwoHair);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(chosen.Active(select + "Skin/Tone" + std::to_string(k) + "/Chosen"), k == 3) << "tone " << k;
    EXPECT_EQ(chosen.Active(select + "HairColour/Colour" + std::to_string(k) + "/Chosen"), k == 2) << "colour " << k;
  }
  EXPECT_EQ(chosen.Sprite(select + "Skin/Tone1"), "Sprites/ui/swatch-skin-pers1") << "her own tone first";
  EXPECT_EQ(chosen.Sprite(select + "Skin/Tone3"), "Sprites/ui/swatch-skin3");

  EXPECT_EQ(s.dumps[1].Sprite(kGirl + "Body"), kToneThreeBody) << "the dress-up screen";
  EXPECT_EQ(s.dumps[2].Sprite(paths::kBg + "Cover/Photo/Girl/Body"), kToneThreeBody) << "the cover being made";

  const std::string saved = game.ReadDataFile("Saves.json");
  EXPECT_NE(saved.find("],\"SkinTone\":2,\"HairColour\":1}"), std::string::npos) << saved;
  // A reader that knows only the covers' values reads the file as it always did.
  const auto plain = platform::RecordJson::Parse<CoversOfValues>(saved);
  ASSERT_TRUE(plain.has_value());
  ASSERT_EQ(plain->Poze.size(), 1u);
  EXPECT_EQ(plain->Poze[0].Vec.size(), 21u);

  const Session again = game.Play(FromSplash() + Tap(paths::kAlbum) + "DUMP\n");
  ASSERT_EQ(again.status, 0) << again.Describe();
  const Dump& album = again.dumps[0];
  ASSERT_TRUE(album.Active(paths::kAlbumView));
  EXPECT_EQ(album.Sprite(paths::kAlbumGirl + "/Body"), kToneThreeBody);
  EXPECT_EQ(album.Sprite(paths::kAlbumGirl + "/Hand"), kToneThreeBody + "_mana");
  EXPECT_EQ(album.Sprite(paths::kAlbumGirl + "/Hair"), kColourTwoHair);
}

TEST(LooksTest, SaveFilesWithoutTonesAndColoursLoadExactlyAsBefore) {
  Game game("old-save");
  // Written by the game before it had tones and colours: the second girl in a dress, the fifth
  // mirrored in a hairstyle; then a cover from elsewhere with tone and colour numbers it cannot have.
  const std::vector<SaveFile::Cover> old = {SaveFile::MakeCover({{0, 1}, {2, 3}, {12, 1}, {16, 2}, {20, 1}}),
                                            SaveFile::MakeCover({{0, 2}, {1, 4}, {3, 2}, {5, 1}, {17, 5}, {20, 4}})};
  const std::string text = SaveFile::Text(old);
  std::string withOdd = text;
  withOdd.insert(withOdd.size() - 2, ",{\"Vec\":[1,6,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2],\"SkinTone\":99,\"HairColour\":-4}");
  game.WriteDataFile("Saves.json", withOdd);

  const Session s = game.Play(AnswerAgeGate() + Tap(paths::kAlbum) + Cooldown() + "DUMP\n" + Tap(paths::kAlbumNext) + Cooldown() +
                              "DUMP\n" + Tap(paths::kAlbumNext) + "DUMP\n");
  ASSERT_EQ(s.status, 0) << s.Describe();
  ExpectAlbumShows(s.dumps[0], old[0]);
  ExpectAlbumShows(s.dumps[1], old[1]);
  // Numbers outside the choices draw her own tone and colour.
  ExpectAlbumShows(s.dumps[2], SaveFile::MakeCover({{0, 1}, {1, 6}, {20, 2}}));
  EXPECT_EQ(game.ReadDataFile("Saves.json"), withOdd) << "looking at the album writes nothing";
}

}  // namespace
}  // namespace e2e
