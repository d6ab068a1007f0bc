/*
 * Builds the complete list of sprites and sounds to generate, without painting or rendering
 * anything itself. Small helpers turn a path, a size and a painter into an Asset, and each Add
 * function appends its group to the one vector that Catalog::All passes along. The painting
 * closures run only after these functions have returned, so they capture locals by value and take
 * references only to the static tables of Cast. Sizes given here are drawing sizes; a scale set
 * afterwards changes the pixels stored, not the coordinates the painter uses.
 */
#include "Catalog.h"

#include <cmath>
#include <string>
#include <tuple>

#include "AppIconPainter.h"
#include "ButtonPainter.h"
#include "Cast.h"
#include "Figure.h"
#include "FlagPainter.h"
#include "GirlPainter.h"
#include "HairPainter.h"
#include "MagazinePainter.h"
#include "StagePainter.h"
#include "Synth.h"
#include "UiPainter.h"
#include "Wardrobe.h"
#include "wardrobe/LookPalette.h"

namespace artgen {
namespace {

// The folder prefixes end in a slash, so a file name is appended directly.
const std::string kDressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
const std::string kButtons = "Sprites/butoane&co/";
const std::string kUi = "Sprites/ui/";
constexpr int kChoiceTile = 160;  // category and decor buttons
constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;

// For painters that take the Canvas itself. Kind, scale and quickDecode keep their defaults, and
// callers that need other values change the returned Asset before or after adding it to the list.
Asset Drawing(std::string path, int w, int h, std::function<void(Canvas&)> paint, bool crop = false) {
  Asset a;
  a.path = std::move(path);
  a.width = w;
  a.height = h;
  a.crop = crop;
  a.paint = std::move(paint);
  return a;
}

// Sets only the render side: width and height stay 0 and paint stays empty. The vorbis flag also
// decides the extension, so a song ends in ".ogg" and an effect in ".wav".
Asset Audio(std::string path, std::function<Sound()> render, bool vorbis = false) {
  Asset a;
  a.path = std::move(path);
  a.kind = Asset::Kind::kSound;
  a.vorbis = vorbis;
  a.render = std::move(render);
  return a;
}

// The "On" and "Off" pictures of a choice button.
void OnOff(std::vector<Asset>& out, const std::string& name, const std::function<void(Canvas&, bool)>& paint) {
  // The painter is copied into both closures, because the reference passed in may be to a
  // temporary that is gone by the time the tile is painted. "btnPereti" gives "btnPeretiOn" and
  // "btnPeretiOff".
  for (bool on : {true, false}) {
    out.push_back(Drawing(kButtons + name + (on ? "On" : "Off"), kChoiceTile, kChoiceTile, [paint, on](Canvas& c) { paint(c, on); }));
  }
}

// For painters that draw with a Pen. Crop has no default here, so each caller must decide whether
// the empty margin may be trimmed.
Asset Sprite(std::string path, int w, int h, bool crop, std::function<void(Pen&)> paint) {
  Asset a;
  a.path = std::move(path);
  a.width = w;
  a.height = h;
  a.crop = crop;
  // Wraps the Pen painter as a Canvas painter. The Pen is created when the asset is painted, since
  // it needs the cairo context of a canvas that does not exist yet while the list is built.
  a.paint = [paint = std::move(paint)](Canvas& canvas) {
    Pen pen(canvas.Context());
    paint(pen);
  };
  return a;
}

// All layers of a figure are drawn on the same full-size canvas, so they share one coordinate
// system and line up when stacked. They are cropped because each usually covers a small part of
// it.
Asset Layer(std::string path, std::function<void(Pen&)> paint) {
  return Sprite(std::move(path), Figure::kWidth, Figure::kHeight, true, std::move(paint));
}

// The layers drawn from a girl's skin: body, arms and eyelids, under `stem` ("pers1", "pers1-skin3").
void AddSkin(std::vector<Asset>& out, const std::string& stem, const Girl& g) {
  // The girl is captured by value here and in the lines below: AddGirls also passes a recoloured
  // local copy, which ends with its loop pass, long before these closures run.
  out.push_back(Layer(kDressup + stem, [g](Pen& p) { GirlPainter::Body(p, g); }));
  out.push_back(Layer(kDressup + stem + "_mana", [g](Pen& p) { GirlPainter::Arms(p, g); }));
  out.push_back(Layer(kDressup + stem + "-clipit1", [g](Pen& p) { GirlPainter::Lids(p, g, Eyelids::kHalfClosed); }));
  out.push_back(Layer(kDressup + stem + "-clipit2", [g](Pen& p) { GirlPainter::Lids(p, g, Eyelids::kClosed); }));
  out.push_back(Layer(kDressup + stem + "-wink", [g](Pen& p) { GirlPainter::Lids(p, g, Eyelids::kWink); }));
}

// Each girl in her own skin and hair, and in every other tone and colour she can take (the same
// shapes, other colours: see wardrobe::LookPalette for which palette entries each girl has).
void AddGirls(std::vector<Asset>& out) {
  for (int i = 0; i < Cast::kCount; ++i) {
    // Indices count from 0 and file names from 1, hence i + 1 for the name. The palette lookups
    // below take the zero-based i.
    const Girl& g = Cast::Girls()[static_cast<std::size_t>(i)];
    const std::string n = std::to_string(i + 1);
    AddSkin(out, "pers" + n, g);
    // Capturing by reference is fine here because g lies in the static table of Cast, not in this
    // loop.
    out.push_back(Layer(kDressup + "coafuri/pers" + n + "-coafura0", [&g](Pen& p) { HairPainter::Paint(p, g.hair); }));
    // Starts at 1 because the girl's own look has just been added without a suffix.
    for (int choice = 1; choice < wardrobe::LookPalette::kChoices; ++choice) {
      // SkinEntry gives a palette entry counted from 1, so the colour is at skin - 1. The file is
      // named after the entry, not the choice: entry 3 for the first girl gives "pers1-skin3",
      // "pers1-skin3_mana" and so on.
      const int skin = wardrobe::LookPalette::SkinEntry(i, choice);
      Girl toned = g;
      toned.skin = Cast::SkinTones()[static_cast<std::size_t>(skin - 1)];
      AddSkin(out, "pers" + n + "-skin" + std::to_string(skin), toned);
      const int hair = wardrobe::LookPalette::HairEntry(i, choice);
      // Copies the whole style and replaces only its main colour, so the cut and the other
      // settings stay the girl's own. The closure below captures this copy by value because it
      // ends with the loop pass.
      HairStyle style = g.hair;
      style.colour = Cast::HairColours()[static_cast<std::size_t>(hair - 1)];
      out.push_back(Layer(kDressup + "coafuri/pers" + n + "-coafura0-hair" + std::to_string(hair),
                          [style](Pen& p) { HairPainter::Paint(p, style); }));
    }
  }
}

// The swatches of the girls' screen: her own tone and colour, and each palette entry.
void AddSwatches(std::vector<Asset>& out) {
  constexpr int kSwatch = 150;
  for (int i = 0; i < Cast::kCount; ++i) {
    const Girl& g = Cast::Girls()[static_cast<std::size_t>(i)];
    const std::string n = std::to_string(i + 1);
    out.push_back(Drawing(kUi + "swatch-skin-pers" + n, kSwatch, kSwatch, [&g](Canvas& c) { UiPainter::SkinSwatch(c, g.skin); }));
    out.push_back(Drawing(kUi + "swatch-hair-pers" + n, kSwatch, kSwatch, [&g](Canvas& c) { UiPainter::HairSwatch(c, g.hair.colour); }));
  }
  // Both palettes have six elements and are indexed without a bounds check, so kEntries must not
  // exceed six.
  for (int p = 1; p <= wardrobe::LookPalette::kEntries; ++p) {
    const Colour skin = Cast::SkinTones()[static_cast<std::size_t>(p - 1)];
    const Colour hair = Cast::HairColours()[static_cast<std::size_t>(p - 1)];
    out.push_back(
        Drawing(kUi + "swatch-skin" + std::to_string(p), kSwatch, kSwatch, [skin](Canvas& c) { UiPainter::SkinSwatch(c, skin); }));
    out.push_back(
        Drawing(kUi + "swatch-hair" + std::to_string(p), kSwatch, kSwatch, [hair](Canvas& c) { UiPainter::HairSwatch(c, hair); }));
  }
  out.push_back(Drawing(kUi + "swatch-ring", kSwatch, kSwatch, UiPainter::SwatchRing));
}

void AddWardrobe(std::vector<Asset>& out) {
  for (int c = 1; c <= Wardrobe::kCategories; ++c) {
    // Categories and items are counted from 1 in file names and in the Wardrobe calls; only the
    // table lookup subtracts 1.
    const Category& category = Wardrobe::Categories()[static_cast<std::size_t>(c - 1)];
    for (int v = 1; v <= Wardrobe::kItems; ++v) {
      const std::string n = std::to_string(v);
      // Each item gives two pictures: "E-" is the layer worn on the figure, cropped like the other
      // layers, and "B-" is the square picture of the item, kept at its full tile size.
      out.push_back(Layer(kDressup + category.folder + "/E-" + category.item + n, [c, v](Pen& p) { Wardrobe::PaintWorn(p, c, v); }));
      out.push_back(Drawing("Sprites/PREZENTARE ELEMENTE/B-" + category.item + n, Wardrobe::kTile, Wardrobe::kTile,
                            [c, v](Canvas& canvas) { Wardrobe::PaintPicture(canvas, c, v); }));
      // a hairstyle is worn in whatever hair colour the girl has
      for (int p = 1; c == 1 && p <= wardrobe::LookPalette::kEntries; ++p) {
        // The test on c sits in the loop condition, so the loop ends at once for every category
        // but the first. These recoloured layers come on top of the plain "E-" layer added above,
        // with the palette entry as suffix, such as "-hair4".
        const Colour colour = Cast::HairColours()[static_cast<std::size_t>(p - 1)];
        out.push_back(Layer(kDressup + category.folder + "/E-" + category.item + n + "-hair" + std::to_string(p),
                            [v, colour](Pen& pen) { Wardrobe::PaintHairstyle(pen, v, colour); }));
      }
    }
    // the category button shows one typical item of the category
    static constexpr int kTypical[Wardrobe::kCategories] = {1, 1, 1, 1, 1, 4, 3, 1, 1, 2, 1};
    // The table holds item numbers counted from 1, one per category: category 6 shows item 4,
    // category 7 item 3 and category 10 item 2. If kCategories grows, add a value too, because C++
    // fills the places left over with 0, which is not an item number.
    const int typical = kTypical[c - 1];
    OnOff(out, "btn" + category.button, [c, typical](Canvas& canvas, bool on) {
      // The tile decides where its picture goes and hands that square to the inner closure, which
      // fits the item into it. The same item is shown in both states; only the tile around it
      // changes.
      ButtonPainter::Tile(
          canvas, on, [c, typical](cairo_t* cr, double x, double y, double size) { Wardrobe::PaintFitted(cr, c, typical, x, y, size); });
    });
  }
}

void AddGirlPlates(std::vector<Asset>& out) {
  for (const Girl& g : Cast::Girls()) {
    // These files are named after the girl rather than her number ("AmeliaLS", "norisorAmelia"),
    // so changing a name in Cast also changes the resource paths.
    out.push_back(Drawing(kButtons + g.name + "LS", 520, 170, [&g](Canvas& c) { UiPainter::NamePlate(c, g); }));
    out.push_back(Drawing(kButtons + "norisor" + g.name, 640, 400, [&g](Canvas& c) { UiPainter::Bubble(c, g); }));
  }
}

void AddPodium(std::vector<Asset>& out) {
  const int w = StagePainter::kWidth, h = StagePainter::kHeight;
  for (int v = 0; v <= 5; ++v) {
    const std::string n = std::to_string(v);
    // The walls are the one podium layer stored uncropped, at the full stage size; floor, lights
    // and confetti are trimmed to what is visible.
    out.push_back(Sprite("Sprites/decorat/pereti/pereti" + n, w, h, false, [v](Pen& p) { StagePainter::Walls(p, v); }));
    out.push_back(Sprite("Sprites/decorat/podele/podea" + n, w, h, true, [v](Pen& p) { StagePainter::Floor(p, v); }));
    out.push_back(Sprite("Sprites/decorat/lumini/lumini" + n, w, h, true, [v](Pen& p) { StagePainter::Lights(p, v); }));
    // Walls, floor and lights have a variant 0, but confetti starts at 1, so there is no
    // "confetti0" file.
    if (v > 0) {
      out.push_back(Sprite("Sprites/decorat/confetti/confetti" + n, w, h, true, [v](Pen& p) { StagePainter::Confetti(p, v); }));
    }
  }
  const std::pair<const char*, Icon> buttons[] = {{"btnPereti", Icon::kWalls},         {"btnPodele", Icon::kFloor},
                                                  {"btnLumini", Icon::kLights},        {"btnConfetti", Icon::kConfetti},
                                                  {"btnFrameRevista", Icon::kFrame},   {"btnTitluri", Icon::kTitles},
                                                  {"btnSubtitluri", Icon::kSubtitles}, {"btnFiltre", Icon::kFilters}};
  for (const auto& [name, icon] : buttons) {
    // The icon is copied to a plain variable because C++ before C++20 does not let a lambda
    // capture a structured binding. The later loops over pairs and tuples do the same.
    const Icon i = icon;
    OnOff(out, name, [i](Canvas& c, bool on) { ButtonPainter::IconTile(c, i, on); });
  }
}

void AddMagazine(std::vector<Asset>& out) {
  const int w = MagazinePainter::kWidth, h = MagazinePainter::kHeight;
  for (int v = 1; v <= MagazinePainter::kChoices; ++v) {
    const std::string n = std::to_string(v);
    out.push_back(Sprite("Sprites/revista/rame/ramaRevista" + n, w, h, true, [v](Pen& p) { MagazinePainter::Frame(p, v); }));
    out.push_back(Sprite("Sprites/revista/titluri/titlu" + n, w, h, true, [v](Pen& p) { MagazinePainter::Title(p, v); }));
    out.push_back(Sprite("Sprites/revista/subtitlu/subtitlu" + n, w, h, true, [v](Pen& p) { MagazinePainter::Subtitle(p, v); }));
    // Filters keep the full cover size, while the frame, title and subtitle are cropped.
    out.push_back(Sprite("Sprites/revista/filtre/filtru" + n, w, h, false, [v](Pen& p) { MagazinePainter::Filter(p, v); }));
  }
}

void AddScreens(std::vector<Asset>& out) {
  const std::pair<const char*, Screen> screens[] = {
      {"splash", Screen::kSplash}, {"menu", Screen::kMenu},         {"select", Screen::kSelect}, {"dressup", Screen::kDressup},
      {"photo", Screen::kPhoto},   {"magazine", Screen::kMagazine}, {"album", Screen::kAlbum}};
  for (const auto& [name, screen] : screens) {
    const Screen s = screen;
    out.push_back(Drawing(kUi + "bg-" + name, kScreenW, kScreenH, [s](Canvas& c) { UiPainter::Background(c, s); }));
  }
  out.push_back(Drawing(kUi + "logo", 900, 700, UiPainter::Logo, true));
  out.push_back(Drawing(kUi + "studio-logo", 700, 300, UiPainter::StudioLogo));
  out.push_back(Drawing(kUi + "glow", 400, 400, UiPainter::Glow));
  // The web app's icons (the installed game on a phone's home screen): the logo on a square of the
  // splash backdrop, drawn at the logo's own width and stored at each size the manifest lists.
  for (const int size : {512, 192}) {
    // Both sizes run the same drawing on a 900 x 900 canvas; the size enters only through the file
    // name and the scale.
    Asset icon = Drawing(kUi + "app-icon-" + std::to_string(size), 900, 900, [](Canvas& c) {
      UiPainter::Background(c, Screen::kSplash);
      UiPainter::Logo(c);
    });
    // 900.0 keeps the division in floating point; with whole numbers 512 / 900 would be 0. Here it
    // is about 0.569.
    icon.scale = size / 900.0;
    out.push_back(std::move(icon));
  }
  // The same art for launchers that cut icons to their own shape. The web's maskable icon keeps the
  // logo inside the middle circle of four fifths of its width, which every mask leaves; Android's
  // adaptive icon is a backdrop layer and a logo layer of 108 dp, of which only the middle 66 dp
  // circle is sure to show.
  const auto logoInCircle = [](Canvas& c, double diameter) {
    // The logo's design, stars and ribbon included, is about 860 x 520 of its 900 x 900 box.
    const double s = diameter / std::hypot(860.0, 520.0);
    // The factor takes the diagonal of the logo's box, about 1005, as the circle's diameter, so
    // the corners of the box just touch the circle. A diameter of 720 gives about 0.716.
    cairo_t* cr = c.Context();
    cairo_save(cr);
    // Centres the shrunken drawing: at a factor of 0.716 on a width of 900 it moves by about 128
    // on each axis. The move must come before the scaling, or the offset would be shrunk as well.
    cairo_translate(cr, c.Width() * (1 - s) / 2, c.Height() * (1 - s) / 2);
    cairo_scale(cr, s, s);
    UiPainter::Logo(c);
    // Puts the canvas back to its earlier transform, so whatever is drawn after the logo is not
    // shrunk or shifted.
    cairo_restore(cr);
  };
  // logoInCircle is captured by value, since the local helper is gone when the icon is painted.
  // The backdrop is drawn first, at full size, so it reaches the edges that a mask may cut.
  Asset maskable = Drawing(kUi + "app-icon-maskable-512", 900, 900, [logoInCircle](Canvas& c) {
    UiPainter::Background(c, Screen::kSplash);
    logoInCircle(c, 900 * 0.8);
  });
  maskable.scale = 512 / 900.0;
  out.push_back(std::move(maskable));
  Asset back = Drawing(kUi + "app-icon-back-432", 900, 900, [](Canvas& c) { UiPainter::Background(c, Screen::kSplash); });
  // Draws no backdrop, so the area around the logo stays transparent and the back layer can show
  // through. The circle is 900 * 66 / 108 = 550 wide, which shrinks the logo to about 0.547.
  Asset fore = Drawing(kUi + "app-icon-fore-432", 900, 900, [logoInCircle](Canvas& c) { logoInCircle(c, 900 * 66.0 / 108.0); });
  // Goes through pointers so that the two locals themselves are scaled and then moved into the
  // list; listing the assets directly would make const copies.
  for (Asset* layer : {&back, &fore}) {
    // 432 pixels for 108 dp is 4 pixels per dp.
    layer->scale = 432 / 900.0;
    out.push_back(std::move(*layer));
  }
  // The game's first frame waits for the splash screen's pictures, so they are written to decode
  // fast; the soft ones, the backdrop's rays and bokeh and the glow, are kept at half size (their
  // size in the window's default size) and drawn stretched.
  for (Asset& a : out) {
    // Finds the entries by path, so this loop must come after the lines that add them, and a
    // renamed picture must be renamed here too or it silently loses its setting. At half size the
    // backdrop is stored as 540 x 960 and the glow as 200 x 200.
    if (a.path == kUi + "bg-splash" || a.path == kUi + "glow") a.scale = 0.5;
    // The logo is only written for quick decoding and keeps its full scale, as its edges are
    // sharp.
    if (a.path == kUi + "bg-splash" || a.path == kUi + "logo" || a.path == kUi + "glow") a.quickDecode = true;
  }

  struct Round {
    const char* name;
    Icon icon;
    std::uint32_t colour;
    int size;
  };
  const Round rounds[] = {
      {"play", Icon::kPlay, 0xff5ca8, 400},   {"album", Icon::kAlbum, 0xb58cff, 200},    {"settings", Icon::kSettings, 0x5cb8ff, 200},
      {"more", Icon::kMore, 0xffa94d, 200},   {"privacy", Icon::kPolicy, 0x5cb8ff, 200}, {"rate", Icon::kRate, 0xffc234, 200},
      {"back", Icon::kBack, 0xff7a6b, 200},   {"next", Icon::kNext, 0xff5ca8, 200},      {"prev", Icon::kPrev, 0xff5ca8, 200},
      {"close", Icon::kClose, 0xff7a6b, 200}, {"yes", Icon::kYes, 0x3fc98e, 200},        {"no", Icon::kNo, 0xf0505a, 200},
      {"reset", Icon::kReset, 0xffa94d, 200}, {"mirror", Icon::kMirror, 0x5cb8ff, 200},  {"shutter", Icon::kShutter, 0xff5ca8, 200},
      {"save", Icon::kSave, 0x3fc98e, 200},   {"delete", Icon::kDelete, 0xf0505a, 200},  {"keep", Icon::kKeep, 0xb58cff, 200},
      {"wink", Icon::kWink, 0xffc234, 200},   {"home", Icon::kHome, 0x5cb8ff, 200},      {"up", Icon::kUp, 0xb58cff, 200},
      {"down", Icon::kDown, 0xb58cff, 200},   {"ok", Icon::kOk, 0x3fc98e, 200},          {"surprise", Icon::kSurprise, 0xff6fb0, 200},
      {"undo", Icon::kUndo, 0x8f7bff, 200},
  };
  for (const Round& r : rounds) {
    // Icon and colour are copied out because the table is local to this function and the closure
    // outlives it.
    const Icon icon = r.icon;
    const Colour colour = Colour::Hex(r.colour);
    out.push_back(Drawing(kUi + "btn-" + r.name, r.size, r.size, [icon, colour](Canvas& c) { ButtonPainter::Round(c, icon, colour); }));
  }
  out.push_back(Drawing(kUi + "icon-shield", 340, 220, [](Canvas& c) { ButtonPainter::Pill(c, Icon::kPrivacy, Colour::Hex(0x4fcf9a)); }));
  const std::tuple<const char*, Icon, std::uint32_t, int> pictures[] = {{"icon-music", Icon::kMusic, 0xb58cff, 140},
                                                                        {"icon-sound", Icon::kSound, 0xb58cff, 140},
                                                                        {"icon-exit", Icon::kExit, 0xff8fc1, 200},
                                                                        {"icon-cake", Icon::kCake, 0xfff4fa, 200}};
  for (const auto& [name, icon, colour, size] : pictures) {
    const Icon i = icon;
    const Colour c = Colour::Hex(colour);
    out.push_back(Drawing(kUi + name, size, size, [i, c](Canvas& canvas) { UiPainter::IconPicture(canvas, i, c); }));
  }
  out.push_back(Drawing(kUi + "icon-star", 400, 200, UiPainter::StarRow));

  out.push_back(Drawing(kUi + "photo-frame", 640, 840, UiPainter::PhotoFrame));
  for (int k = 1; k <= 3; ++k) {
    // The placeholders have the same 640 x 840 size as the photo frame above, so keep the two in
    // step.
    out.push_back(Drawing(kUi + "slot" + std::to_string(k), 640, 840, [k](Canvas& c) { UiPainter::Placeholder(c, k); }));
  }
  out.push_back(Drawing(kUi + "delete-mark", 140, 140, UiPainter::DeleteMark));
  out.push_back(Drawing(kUi + "flash", kScreenW, kScreenH, [](Canvas& c) { UiPainter::Solid(c, colours::kWhite); }));
  out.push_back(Drawing(kUi + "black", 64, 64, [](Canvas& c) { UiPainter::Solid(c, Colour::Hex(0x000000)); }));
  // The painter is told only the colour and takes its size from the canvas, so the same call also
  // serves the tall panel below.
  out.push_back(Drawing(kUi + "panel", 800, 700, [](Canvas& c) { UiPainter::Panel(c, Colour::Hex(0xff8fc1)); }));
  out.push_back(Drawing(kUi + "panel-tall", 940, 1500, [](Canvas& c) { UiPainter::Panel(c, Colour::Hex(0xff8fc1)); }));
  out.push_back(Drawing(kUi + "text-panel", 900, 320, UiPainter::TextPanel));
  // Track and fill share one size and one painter, so that the filled picture matches the empty
  // one point for point.
  out.push_back(Drawing(kUi + "slider-track", 640, 120, [](Canvas& c) { UiPainter::SliderTrack(c, false); }));
  out.push_back(Drawing(kUi + "slider-fill", 640, 120, [](Canvas& c) { UiPainter::SliderTrack(c, true); }));
  out.push_back(Drawing(kUi + "slider-handle", 120, 120, UiPainter::SliderHandle));
  out.push_back(Drawing(kUi + "toggle-on", 300, 200, [](Canvas& c) { UiPainter::Toggle(c, true); }));
  out.push_back(Drawing(kUi + "toggle-off", 300, 200, [](Canvas& c) { UiPainter::Toggle(c, false); }));
  out.push_back(Drawing(kUi + "dropdown", 260, 150, UiPainter::Dropdown));
  out.push_back(Drawing(kUi + "dropdown-list", 260, 600, UiPainter::DropdownList));
  out.push_back(Drawing(kUi + "dropdown-item", 260, 120, UiPainter::DropdownItem));
  out.push_back(Drawing(kUi + "scroll-track", 60, 870, UiPainter::ScrollTrack));
  out.push_back(Drawing(kUi + "scroll-handle", 60, 200, UiPainter::ScrollHandle));
  // Highlight and tile use the wardrobe's tile size, the same as the "B-" item pictures, so the
  // three match.
  out.push_back(Drawing(kUi + "item-highlight", Wardrobe::kTile, Wardrobe::kTile, UiPainter::Highlight));
  out.push_back(Drawing(kUi + "item-tile", Wardrobe::kTile, Wardrobe::kTile, Wardrobe::PaintTile));
  out.push_back(Drawing(kUi + "bar", 250, 1250, UiPainter::Bar));
  out.push_back(Drawing(kUi + "strip", 1080, 280, UiPainter::StripBackground));
  out.push_back(Drawing(kUi + "transition", kScreenW, kScreenH, UiPainter::Transition));
  out.push_back(Drawing(kUi + "picture-kept", 600, 600, UiPainter::PictureKept));
  out.push_back(Drawing(kUi + "save-failed", 600, 600, UiPainter::SaveFailed));
  out.push_back(Drawing(kUi + "gate-panel", 900, 1200, UiPainter::GatePanel));
  out.push_back(Drawing(kUi + "cover-saved", 600, 600, UiPainter::CoverSaved));
  out.push_back(Drawing(kUi + "gate-rest", 600, 600, UiPainter::GateRest));
  out.push_back(Drawing(kUi + "lock", 120, 120, UiPainter::Lock));
  for (int d = 0; d <= 9; ++d) {
    out.push_back(Drawing(kUi + "digit-" + std::to_string(d), 160, 160, [d](Canvas& c) { UiPainter::Digit(c, d); }));
  }
  for (const char* code : FlagPainter::kCodes) {
    // One string copy serves both the file name and the closure, which needs its own copy of the
    // code when it paints the flag.
    const std::string c = code;
    out.push_back(Drawing(kUi + "flag-" + c, 240, 160, [c](Canvas& canvas) { FlagPainter::Paint(canvas, c); }));
  }
  out.push_back(Drawing(kUi + "cover-blank", 660, 880, UiPainter::CoverEmpty));
  out.push_back(Drawing(kUi + "pick-photo", 400, 300, UiPainter::PickPhoto));
  out.push_back(Drawing(kUi + "album-empty", 700, 500, UiPainter::AlbumEmpty));
  const std::pair<const char*, Icon> hints[] = {{"hint-category", Icon::kMore}, {"hint-item", Icon::kRate}, {"hint-next", Icon::kNext}};
  for (const auto& [name, icon] : hints) {
    const Icon i = icon;
    out.push_back(Drawing(kUi + name, 700, 200, [i](Canvas& c) { UiPainter::Hint(c, i); }));
  }
  out.push_back(Drawing(kUi + "hand", 240, 240, UiPainter::Hand));
}

void AddSounds(std::vector<Asset>& out) {
  // The Synth functions are passed, not called, so no sound is computed while the list is built.
  out.push_back(Audio("Sounds/melodie-principala", Synth::MainTheme, true));
  out.push_back(Audio("Sounds/melodie-podium", Synth::PodiumTheme, true));
  out.push_back(Audio("Sounds/click", Synth::Click));
}

}  // namespace

// The application icon at every size the desktop uses ("Icons/dressup-stars-48" and so on): the
// package installs them into the icon theme, and the window shows one.
void AddAppIcons(std::vector<Asset>& out) {
  for (const int size : AppIconPainter::kSizes) {
    // The canvas is 512 wide in drawing units at every size, so the real pixel size is passed
    // along for the painter to decide whether to draw the sparkles.
    Asset a = Drawing("Icons/dressup-stars-" + std::to_string(size), AppIconPainter::kDesignSize, AppIconPainter::kDesignSize,
                      [size](Canvas& c) { AppIconPainter::Paint(c, size); });
    // The cast avoids whole-number division, which would give 0 for every size below 512. For 48
    // pixels the scale is 48 / 512 = 0.09375.
    a.scale = static_cast<double>(size) / AppIconPainter::kDesignSize;
    out.push_back(std::move(a));
  }
}

// Returns a new list on each call, owned by the caller. The groups do not depend on each other:
// the splash settings in AddScreens match only pictures that it adds itself.
std::vector<Asset> Catalog::All() {
  std::vector<Asset> out;
  AddGirls(out);
  AddSwatches(out);
  AddWardrobe(out);
  AddGirlPlates(out);
  AddPodium(out);
  AddMagazine(out);
  AddScreens(out);
  AddSounds(out);
  AddAppIcons(out);
  return out;
}

}  // namespace artgen
