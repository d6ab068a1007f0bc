// Shared test fixture: a clean engine (every process-wide static back to its start value, the test
// ad network installed), an empty live scene to build objects in, and helpers to run frames on the virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/assets/Resources.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "support/TestAds.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ProcessState::ResetAll();
    UseTestAds();
#ifdef DRESSUP_TEST_ASSETS
    platform::Resources::SetRoot(std::string(DRESSUP_TEST_ASSETS) + "/Resources");
#endif
    platform::Time::SetTargetFrameRate(24);
    pending_ = std::make_unique<platform::Scene>("Test", 0);
    scene = pending_.get();
  }
  void TearDown() override { platform::ProcessState::ResetAll(); }

  // Brings the scene built so far to life, as a scene load does: Awake and OnEnable run now, in tree
  // order, after every field was set; Start runs on the first Frame().
  void Go() {
    if (pending_) scene = platform::Engine::LoadSceneNow(std::move(pending_));
  }

  // A new root object in the test scene. Before Go() nothing runs; after it, the object is live at once
  // (Awake runs as components are added, as AddComponent does in a running game).
  platform::GameObject* Root(const std::string& name, bool active = true) {
    auto o = std::make_unique<platform::GameObject>(name);
    o->SetActive(active);
    return scene->AddRoot(std::move(o));
  }

  // One frame of 1 / target frame rate seconds.
  void Frame() { platform::Engine::Frame(1.0f / static_cast<float>(platform::Time::TargetFrameRate())); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until at least `seconds` of game time have passed.
  void RunSeconds(double seconds) {
    const double end = platform::Time::Now() + seconds - 1e-9;
    while (platform::Time::Now() < end) Frame();
  }

  platform::Scene* scene = nullptr;

 private:
  std::unique_ptr<platform::Scene> pending_;
};

}  // namespace testing_support
