// Plays scripts against the real game (the dressup binary on its headless backend, the real scene
// files) the way QA does, and reads back the state dumps. Everything an end-to-end test needs, in one
// include: the game and its sessions (whole scripts, or live), dumps, scene paths, script fragments,
// the cover player and save-file texts.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/AlbumLayer.h"
#include "e2e/CoverPlayer.h"
#include "e2e/Dump.h"
#include "e2e/Game.h"
#include "e2e/LiveSession.h"
#include "e2e/ScenePaths.h"
#include "e2e/Scripts.h"
#include "e2e/Session.h"
#include "support/SaveFile.h"

namespace e2e {

// The album view of dump `d` shows this saved cover: every layer, and the girl's facing.
inline void ExpectAlbumShows(const Dump& d, const std::vector<int>& cover, const std::string& root = paths::kAlbumCoverRoot) {
  ASSERT_TRUE(d.Active(paths::kAlbumView)) << "the album view is not open";
  for (const AlbumLayer& layer : AlbumLayer::For(cover, root)) {
    EXPECT_EQ(d.ImageOn(layer.path), layer.on) << layer.path;
    if (layer.on) {
      EXPECT_EQ(d.Sprite(layer.path), layer.sprite) << layer.path;
    }
  }
  EXPECT_EQ(d.ScaleX(root + "/Personaj"), cover.at(0) == 2 ? -1.0f : 1.0f) << "facing";
}

}  // namespace e2e
