#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "shell/ShellFixture.h"
#include "shell/TranzitionOutNew.h"

namespace shell {
namespace {

class TranzitionOutNewTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    platform::Engine::SetSceneList({"Intro", "Menu"},
                                   [](int index) { return std::make_unique<platform::Scene>(index == 0 ? "Intro" : "Menu", index); });
  }
  static std::string SceneName() { return platform::Engine::ActiveScene()->Name(); }
};

TEST_F(TranzitionOutNewTest, LoadsItsSceneAfterTwoSecondsOfFrameTimes) {
  Root("Intro")->AddComponent<TranzitionOutNew>()->SceneName = "Menu";
  Go();
  Frame();  // start: the first frame time counts at once
  EXPECT_EQ(TranzitionOutNew::NameScene, "Menu");

  // 2 s are 48 frame times of 1/24 s, but their float sum leaves a sliver above 0: the 49th frame
  // time ends the wait, and the frame after it loads.
  Frames(48);
  EXPECT_EQ(SceneName(), "Test");
  Frame();
  EXPECT_EQ(SceneName(), "Menu");
}

}  // namespace
}  // namespace shell
