// The pictures wanted ahead: each purpose keeps one list that a new one replaces, the backend sees
// every file once and notices each change, and a screen whose data is still on its way is asked
// for once its data is in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/DataArrival.h"
#include "platform/assets/PicturesAhead.h"
#include "platform/core/ProcessState.h"

namespace {

using platform::PicturesAhead;

platform::SpriteRef Sprite(const std::string& file) {
  auto s = std::make_shared<platform::Sprite>();
  s->file = file;
  return s;
}

using Files = std::vector<std::string>;

TEST(PicturesAheadTest, EachPurposeKeepsOneListAndEveryFileIsWantedOnce) {
  platform::ProcessState::ResetAll();
  const auto g0 = PicturesAhead::Generation();
  PicturesAhead::Want("album", {Sprite("a.png"), nullptr, Sprite("b.png")});
  PicturesAhead::Want("scene", {Sprite("b.png"), Sprite("c.png")});
  EXPECT_EQ(PicturesAhead::WantedFiles(), (Files{"a.png", "b.png", "c.png"}));
  const auto g1 = PicturesAhead::Generation();
  EXPECT_NE(g1, g0);
  PicturesAhead::Want("album", {Sprite("d.png")});
  EXPECT_EQ(PicturesAhead::WantedFiles(), (Files{"d.png", "b.png", "c.png"}));
  EXPECT_NE(PicturesAhead::Generation(), g1);
  const auto g2 = PicturesAhead::Generation();
  platform::ProcessState::ResetAll();
  EXPECT_TRUE(PicturesAhead::WantedFiles().empty());
  EXPECT_NE(PicturesAhead::Generation(), g2) << "a backend that saw the old lists must notice";
}

TEST(PicturesAheadTest, AScreenIsAskedForOnceItsDataIsIn) {
  platform::ProcessState::ResetAll();
  Files asked;
  PicturesAhead::SetSceneSource([&](const std::string& scene) {
    asked.push_back(scene);
    return std::vector<platform::SpriteRef>{Sprite(scene + ".png")};
  });
  platform::DataArrival::Expect({{"menu", {"Menu"}}, {"dressup", {"DressUp"}}});
  PicturesAhead::WantScene("Loading");  // named by no part: its data came first
  EXPECT_EQ(PicturesAhead::WantedFiles(), (Files{"Loading.png"}));
  PicturesAhead::WantScene("DressUp");
  EXPECT_TRUE(PicturesAhead::WantedFiles().empty()) << "the last screen's next pictures are no longer wanted";
  const auto waiting = PicturesAhead::Generation();
  platform::DataArrival::Arrived("menu");
  EXPECT_EQ(PicturesAhead::Generation(), waiting);
  platform::DataArrival::Arrived("dressup");
  EXPECT_NE(PicturesAhead::Generation(), waiting);
  EXPECT_EQ(PicturesAhead::WantedFiles(), (Files{"DressUp.png"}));
  EXPECT_EQ(asked, (Files{"Loading", "DressUp"}));
  platform::ProcessState::ResetAll();
}

}  // namespace
