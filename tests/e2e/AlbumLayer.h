// What the album view must show for a saved cover: for every layer of the album's cover, whether it
// is on and, if so, its sprite. Worked out from the cover's 21 values by the drawing rules a player
// can see (the girl's own body, hand and hair; the lower body from the dress, skirt, trousers or
// shorts; the decor; the four overlays).
#pragma once
#include <string>
#include <vector>

#include "e2e/ScenePaths.h"

namespace e2e {

struct AlbumLayer {
  std::string path;
  bool on = true;
  std::string sprite;  // checked only for a layer that is on

  // `root`: the cover drawn (the album's own, or the small one the delete question shows).
  static std::vector<AlbumLayer> For(const std::vector<int>& v, const std::string& root = paths::kAlbumCoverRoot) {
    const std::string d = "Sprites/ELEMENTE JOC/ELEMENTE_DRESSUP/";
    const std::string cover = root + "/", girl = cover + "Personaj/";
    const std::string n = std::to_string(v.at(20) + 1);
    auto numbered = [&](const std::string& path, int value, const std::string& prefix) {
      return AlbumLayer{path, value != 0, prefix + std::to_string(value)};
    };
    std::vector<AlbumLayer> layers = {
        {girl + "Body", true, d + "pers" + n},
        {girl + "Hand", true, d + "pers" + n + "_mana"},
        {girl + "Hair", true, v[1] ? d + "coafuri/E-coafura" + std::to_string(v[1]) : d + "coafuri/pers" + n + "-coafura0"},
        numbered(girl + "Blouse", v[3], d + "bluze/E-bluza"),
        numbered(girl + "Tights", v[7], d + "colanti/E-colanti"),
        numbered(girl + "Shoes", v[8], d + "pantofi/E-pantofi"),
        numbered(girl + "Bag", v[9], d + "posete/E-poseta"),
        numbered(girl + "Necklace", v[10], d + "coliere/E-colier"),
        numbered(girl + "Crown", v[11], d + "coronite/E-coronita"),
        {cover + "Walls", true, "Sprites/decorat/pereti/pereti" + std::to_string(v[12])},
        {cover + "Floor", true, "Sprites/decorat/podele/podea" + std::to_string(v[13])},
        {cover + "Lights", true, "Sprites/decorat/lumini/lumini" + std::to_string(v[14])},
        numbered(cover + "Confetti", v[15], "Sprites/decorat/confetti/confetti"),
        numbered(cover + "FrameLayer", v[16], "Sprites/revista/rame/ramaRevista"),
        numbered(cover + "Title", v[17], "Sprites/revista/titluri/titlu"),
        numbered(cover + "Subtitle", v[18], "Sprites/revista/subtitlu/subtitlu"),
        numbered(cover + "Filter", v[19], "Sprites/revista/filtre/filtru"),
    };
    // The lower body: the first of dress, skirt, trousers, shorts that is worn.
    AlbumLayer lower{girl + "LowerBody", false, ""};
    const std::pair<int, const char*> garments[] = {
        {2, "rochii/E-rochie"}, {4, "fuste/E-fusta"}, {5, "pantaloni/E-pantaloni"}, {6, "pantalonasi/E-pantalonasi"}};
    for (auto [index, prefix] : garments)
      if (v[static_cast<std::size_t>(index)] != 0) {
        lower = numbered(lower.path, v[static_cast<std::size_t>(index)], d + prefix);
        break;
      }
    layers.push_back(lower);
    return layers;
  }
};

}  // namespace e2e
