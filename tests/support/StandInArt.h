// A resource folder of stand-in art for the unit tests: a tiny PNG header (all the resource loader
// reads) at every sprite path the wardrobe and album screens load, and a stub clip for each song.
// It is written once per test run and removed when the run ends, so screen tests can check sprites
// by path without the generated art being built. Paths outside the folder (item 99, say) are missing
// on purpose, for the tests of missing sprites.
#pragma once
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace testing_support {

class StandInArt {
 public:
  // The folder, made on first use.
  static const std::string& Root() {
    static StandInArt art;
    return art.root_;
  }

  StandInArt(const StandInArt&) = delete;
  StandInArt& operator=(const StandInArt&) = delete;

 private:
  StandInArt() {
    for (const std::string& path : SpritePaths()) folder_.Write(path + ".png", PngHeader());
    for (const char* song : {"Sounds/melodie-principala", "Sounds/melodie-podium"}) folder_.Write(std::string(song) + ".wav", "RIFF");
  }

  static std::vector<std::string> SpritePaths() {
    const std::string dressup = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
    const std::string buttons = "Sprites/butoane&co/";
    std::vector<std::string> paths;
    for (int n = 1; n <= 5; ++n) {
      const std::string pers = dressup + "pers" + std::to_string(n);
      for (const char* suffix : {"", "_mana", "-clipit1", "-clipit2", "-wink"}) paths.push_back(pers + suffix);
      paths.push_back(dressup + "coafuri/pers" + std::to_string(n) + "-coafura0");
      // The other skin tones and hair colours (palette entries 1 to 6).
      for (int p = 1; p <= 6; ++p) {
        for (const char* suffix : {"", "_mana", "-clipit1", "-clipit2", "-wink"})
          paths.push_back(pers + "-skin" + std::to_string(p) + suffix);
        paths.push_back(dressup + "coafuri/pers" + std::to_string(n) + "-coafura0-hair" + std::to_string(p));
      }
    }
    for (int v = 0; v <= 12; ++v)
      for (int p = 1; p <= 6; ++p) paths.push_back(dressup + "coafuri/E-coafura" + std::to_string(v) + "-hair" + std::to_string(p));
    // Worn garments, decor and cover overlays are numbered from 0 (decor 0 is a real picture).
    const std::vector<std::string> numbered = {
        dressup + "coafuri/E-coafura",      dressup + "rochii/E-rochie",       dressup + "bluze/E-bluza",
        dressup + "fuste/E-fusta",          dressup + "pantaloni/E-pantaloni", dressup + "pantalonasi/E-pantalonasi",
        dressup + "colanti/E-colanti",      dressup + "pantofi/E-pantofi",     dressup + "posete/E-poseta",
        dressup + "coliere/E-colier",       dressup + "coronite/E-coronita",   "Sprites/decorat/pereti/pereti",
        "Sprites/decorat/podele/podea",     "Sprites/decorat/lumini/lumini",   "Sprites/decorat/confetti/confetti",
        "Sprites/revista/rame/ramaRevista", "Sprites/revista/titluri/titlu",   "Sprites/revista/subtitlu/subtitlu",
        "Sprites/revista/filtre/filtru"};
    for (const std::string& prefix : numbered)
      for (int v = 0; v <= 12; ++v) paths.push_back(prefix + std::to_string(v));
    // Item pictures and category buttons are numbered from 1.
    for (const char* item : {"B-coafura", "B-rochie", "B-bluza", "B-fusta", "B-pantaloni", "B-pantalonasi", "B-colanti", "B-pantofi",
                             "B-poseta", "B-colier", "B-coronita"})
      for (int v = 1; v <= 12; ++v) paths.push_back("Sprites/PREZENTARE ELEMENTE/" + std::string(item) + std::to_string(v));
    for (int v = 1; v <= 12; ++v)
      for (const char* state : {"-on", "-off"}) paths.push_back("Buttons/category" + std::to_string(v) + state);
    for (const char* name : {"Amelia", "Elle", "Lydia", "Mia", "Violet"}) paths.push_back(buttons + name + "LS");
    for (const char* button : {"Pereti", "Podele", "Lumini", "Confetti", "FrameRevista", "Titluri", "Subtitluri", "Filtre"})
      for (const char* state : {"On", "Off"}) paths.push_back(buttons + "btn" + button + state);
    return paths;
  }

  // The PNG signature and the start of an IHDR chunk declaring a 4 x 4 picture.
  static std::string PngHeader() { return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04", 24); }

  ScratchFolder folder_{"stand-in-art"};
  std::string root_ = folder_.Path().string();
};

}  // namespace testing_support
