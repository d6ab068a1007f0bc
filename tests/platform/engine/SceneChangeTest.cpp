// Scene changes: a background load replaces the old scene at a later frame, then calls back; objects
// kept across scene changes survive; work posted from another thread runs on the main thread.
#include <gtest/gtest.h>

#include <thread>

#include "platform/assets/DataArrival.h"
#include "platform/core/MainLoopExecutor.h"
#include "platform/core/Time.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

// Shared by the Markers of both scenes and the completion callback, so the order of entries shows
// the order of events across a scene change. It stands outside the fixture because MakeScene is a
// plain function with no fixture to reach.
std::vector<std::string> log;

class Marker : public platform::Behaviour {
 public:
  std::string tag;
  void Awake() override { log.push_back(tag + ".Awake"); }
  void OnDestroy() override { log.push_back(tag + ".OnDestroy"); }
};

std::unique_ptr<platform::Scene> MakeScene(int index) {
  auto scene = std::make_unique<platform::Scene>("Scene" + std::to_string(index), index);
  auto* root = scene->AddRoot(std::make_unique<platform::GameObject>("Root" + std::to_string(index)));
  // The tag is set after AddComponent has returned, so Awake has to come later, once the scene
  // goes live. An Awake run while building would log ".Awake" instead of "s0.Awake".
  root->AddComponent<Marker>()->tag = "s" + std::to_string(index);
  return scene;
}

class SceneChangeTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Cleared before Boot, so whatever scene 0 logs is kept: the first test expects "s0.Awake" as
    // its first entry.
    log.clear();
    platform::Engine::SetSceneList({"Scene0", "Scene1", "Scene2"}, MakeScene);
    platform::Engine::Boot(0);
  }
};

TEST_F(SceneChangeTest, CompletionRunsAfterOldSceneDestroyedAndNewOneAwake) {
  platform::SceneManager::LoadSceneAsync(1, [] { log.push_back("done:" + platform::SceneManager::ActiveScene()->Name()); });
  EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Scene0");  // nothing happens before a frame
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"s0.Awake", "s0.OnDestroy", "s1.Awake", "done:Scene1"}));
  EXPECT_EQ(platform::SceneManager::ActiveScene()->Index(), 1);
}

// The browser fetches each screen's data while the earlier ones play: a screen is entered only when
// its part and every part before it are in, then with its callback; a load by name waits alike.
TEST_F(SceneChangeTest, AScreenWaitsForItsDataAndTheScreenOnShowStays) {
  platform::DataArrival::Expect({{"first", {"Scene1"}}, {"second", {"Scene2"}}});
  bool called = false;
  platform::SceneManager::LoadSceneAsync(2, [&] { called = true; });
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Scene0");
  platform::DataArrival::Arrived("second");  // in, but the part before it is not
  Frame();
  EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Scene0");
  EXPECT_FALSE(called);
  platform::DataArrival::Arrived("first");
  Frame();
  EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Scene2");
  EXPECT_TRUE(called);

  platform::DataArrival::Expect({{"again", {"Scene1"}}});
  platform::SceneManager::LoadScene("Scene1");
  Frame();
  EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Scene2");
  platform::DataArrival::Arrived("again");
  Frame();
  EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Scene1");
  EXPECT_EQ(std::count(log.begin(), log.end(), "s1.Awake"), 1);
}

TEST_F(SceneChangeTest, LoadByNameHappensAtTheEndOfTheFrame) {
  platform::SceneManager::LoadScene("Scene2");
  Frame();
  EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Scene2");
}

TEST_F(SceneChangeTest, KeptObjectsSurviveAndStayFindable) {
  auto* keep = platform::SceneManager::ActiveScene()->Find("Root0");
  platform::Engine::DontDestroyOnLoad(keep);
  platform::SceneManager::LoadSceneAsync(1, nullptr);
  Frame();
  EXPECT_EQ(platform::SceneManager::Find("Root0"), keep);
  EXPECT_NE(platform::SceneManager::Find("Root1"), nullptr);
  EXPECT_EQ(std::count(log.begin(), log.end(), "s0.OnDestroy"), 0);
  // Two Markers live now, the kept one tagged s0 and the new one tagged s1.
  EXPECT_EQ(platform::SceneManager::FindObjectOfType<Marker>()->tag, "s1");  // the active scene comes first
}

TEST_F(SceneChangeTest, ABrokenSceneIsLoggedAndTheOldSceneStays) {
  // The list is replaced after Boot, so Scene0 is already live and only the load of index 1 meets
  // the throw. The error must not leave Frame, and the callback is skipped.
  platform::Engine::SetSceneList({"Scene0", "Broken"}, [](int index) -> std::unique_ptr<platform::Scene> {
    if (index == 1) throw std::runtime_error("Broken.json: is not valid JSON");
    return MakeScene(index);
  });
  bool called = false;
  platform::SceneManager::LoadSceneAsync(1, [&] { called = true; });
  Frame();
  EXPECT_FALSE(called);
  EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Scene0");
}

TEST_F(SceneChangeTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadDuringAFrame) {
  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  long long ranInFrame = -1;
  std::thread worker([&] {
    platform::MainLoopExecutor::Post([&] {
      ranOn = std::this_thread::get_id();
      ranInFrame = platform::Time::FrameCount();
    });
  });
  // After the join the work is certainly posted, yet -1 shows it has not run. It captures locals
  // by reference, so they must live until Frame has run it.
  worker.join();
  EXPECT_EQ(ranInFrame, -1);
  Frame();
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_EQ(ranInFrame, 1);
}

}  // namespace
