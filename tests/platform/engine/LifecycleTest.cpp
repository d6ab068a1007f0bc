// The order in which the engine calls behaviour hooks across activation, deactivation and
// destruction, including trees changed from inside those callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

namespace {

// Small object trees are taken through scene start, frames, activation changes and destruction,
// and the hooks that ran are checked by order or by count. Each Recorder appends "tag.Hook" to the
// shared list and then runs an optional callback, which is how a test changes the tree from inside
// a hook. Go() starts the scene and Frame() steps it; several tests clear the list between the two
// so that later checks see only new entries.
std::vector<std::string> events;

class Recorder : public platform::Behaviour {
 public:
  std::string tag;
  std::function<void()> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;
  void Awake() override { Hit("Awake", onAwake); }
  void OnEnable() override { Hit("OnEnable", onEnable); }
  void Start() override { Hit("Start", onStart); }
  void Update() override { Hit("Update", onUpdate); }
  void OnDisable() override { Hit("OnDisable", onDisable); }
  void OnDestroy() override { Hit("OnDestroy", onDestroy); }

 private:
  // The entry goes in before the callback runs, so hooks the callback sets off on other objects
  // are listed after this one. An empty callback is skipped because calling an empty std::function
  // throws.
  void Hit(const char* what, const std::function<void()>& extra) {
    events.push_back(tag + "." + what);
    if (extra) extra();
  }
};

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The list is a global and outlives each fixture, so entries from an earlier test would
    // otherwise turn up in this one's comparisons.
    events.clear();
  }
  Recorder* Add(platform::GameObject* o, const std::string& tag) {
    auto* r = o->AddComponent<Recorder>();
    r->tag = tag;
    return r;
  }
};

TEST_F(LifecycleTest, SceneStartRunsAwakeEnableThenStartBeforeFirstUpdate) {
  auto* a = Root("A");
  Add(a, "a");
  Add(a->CreateChild("B"), "b");
  Go();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  events.clear();
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, AwakeWaitsForActivationAndDisableEnableRepeat) {
  auto* a = Root("A", false);
  Add(a, "a");
  Go();
  EXPECT_TRUE(events.empty());
  a->SetActive(true);
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
  events.clear();
  Frame();
  // No frame ran during the switching, so Start was still owed; it comes once although OnEnable
  // came twice.
  EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveParentHoldsBackChildAndDisablingParentDisablesChild) {
  auto* p = Root("P");
  auto* c = p->CreateChild("C");
  Add(c, "c");
  c->SetActive(false);
  Go();
  EXPECT_TRUE(events.empty());
  p->SetActive(false);
  // Both flags must be on before any hook runs: here c's own is on but p's is off.
  c->SetActive(true);  // still inactive in hierarchy
  EXPECT_TRUE(events.empty());
  p->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  events.clear();
  p->SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRunsDisableThenDestroy) {
  auto* a = Root("A");
  auto* victim = Root("Victim");
  Add(victim, "v");
  Add(victim->CreateChild("Child"), "vc");
  // The recorder on a is added last, yet the hooks of a come first below: the order follows the
  // roots, not the adding of components.
  Add(a, "a")->onUpdate = [victim] { platform::Engine::Destroy(victim); };
  Go();
  Frame();  // a's Update schedules the destruction: the victim takes no Update, and goes at step 7
  // The whole victim tree gets OnDisable before any of it gets OnDestroy. Its Starts are there
  // because they ran before a's Update asked for the destruction.
  EXPECT_EQ(events,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "v.Awake", "v.OnEnable", "vc.Awake", "vc.OnEnable", "a.Start", "v.Start",
                                      "vc.Start", "a.Update", "v.OnDisable", "vc.OnDisable", "v.OnDestroy", "vc.OnDestroy"}));
  EXPECT_EQ(scene->Find("Victim"), nullptr);
}

TEST_F(LifecycleTest, ObjectActivatedFromInsideAwakeGetsItsCallbacksOnce) {
  auto* a = Root("A");
  auto* late = Root("Late", false);
  Add(late, "late");
  Add(a, "a")->onAwake = [late] { late->SetActive(true); };
  Go();
  // SetActive takes effect inside the call, so late's hooks fall between a's Awake and OnEnable,
  // and scene start does not repeat them when it reaches late.
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "late.Awake", "late.OnEnable", "a.OnEnable"}));
  events.clear();
  Frame();
  EXPECT_EQ(std::count(events.begin(), events.end(), "late.Start"), 1);
}

TEST_F(LifecycleTest, DeactivatingALaterObjectDuringUpdateSkipsItsUpdate) {
  auto* a = Root("A");
  auto* b = Root("B");
  Add(b, "b");
  Add(a, "a")->onUpdate = [b] { b->SetActive(false); };
  Go();
  Frame();
  EXPECT_EQ(std::count(events.begin(), events.end(), "b.Update"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "b.OnDisable"), 1);
}

TEST_F(LifecycleTest, DestroyingFromOnDestroyAndTwiceIsSafe) {
  auto* a = Root("A");
  auto* b = Root("B");
  Add(b, "b");
  // This runs while a is being destroyed, and b must still go within the same Frame(), with one
  // OnDestroy for two requests.
  Add(a, "a")->onDestroy = [b] {
    platform::Engine::Destroy(b);
    platform::Engine::Destroy(b);
  };
  Go();
  platform::Engine::Destroy(a);
  platform::Engine::Destroy(a);
  Frame();
  EXPECT_EQ(std::count(events.begin(), events.end(), "a.OnDestroy"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "b.OnDestroy"), 1);
  EXPECT_TRUE(scene->Roots().empty());
}

}  // namespace

namespace {

// A control that outlives the behaviour listening to it (a shared button, an object kept across
// scene changes) calls nothing once the behaviour is gone; and a scene's leftover empty reference
// is shown or hidden without a crash.
TEST_F(LifecycleTest, ListenersMadeWhileAliveGoQuietWithTheirBehaviourAndSetShownTakesNull) {
  Go();
  platform::Event<int> pressed;
  platform::GameObject* holder = Root("Holder");
  auto* listener = holder->AddComponent<Recorder>();
  int heard = 0;
  pressed.AddListener(listener->WhileAlive([&heard](int n) { heard += n; }));
  pressed.Invoke(2);
  platform::Engine::Destroy(holder);
  // Destroy only schedules, so without this frame the holder would still be there for the second
  // Invoke and heard would reach 5.
  Frame();
  pressed.Invoke(3);
  EXPECT_EQ(heard, 2);

  platform::GameObject* panel = Root("Panel");
  platform::SetShown(panel, false);
  EXPECT_FALSE(panel->ActiveSelf());
  platform::SetShown(static_cast<platform::GameObject*>(nullptr), true);
  platform::SetShown(static_cast<const platform::Component*>(nullptr), true);
}

}  // namespace
