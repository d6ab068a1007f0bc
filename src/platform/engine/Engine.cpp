/*
 * Runs the game's frame loop over one State that holds the active scene, the persistent scene, the
 * routines and the input, load and destroy queues. Queue and load calls append to that State, and
 * Frame takes the work out in a fixed order. Activation and enable changes drive Awake, OnEnable
 * and OnDisable through the flags awoken_ and enableCalled_, which keep the hooks paired when
 * callbacks re-enter. Destroy just marks and queues; DestroyNow later runs the last hooks and
 * stops the routines before it frees the subtree. A scene list has to be set before Boot or a
 * queued load can build a scene.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_set>

#include "platform/assets/DataArrival.h"
#include "platform/core/Debug.h"
#include "platform/core/MainLoopExecutor.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GUI.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Registry.h"

namespace platform {
namespace {

constexpr float kDragThreshold = 24.0f;  // canvas units a press may move and still count as a tap

// Owns the coroutine handle. A null handle marks a finished entry that waits for PurgeRoutines;
// `running` is set while the coroutine is on the call stack, when its frame must not be destroyed.
struct RoutineEntry {
  Routine::Handle handle;
  Behaviour* owner = nullptr;
  bool stopped = false;
  bool running = false;
};

// A negative index means the scene is looked up by name when the load finishes. readyFrame is the
// earliest frame count at which it may finish.
struct PendingLoad {
  int index = -1;
  std::string name;
  std::function<void()> onDone;
  long long readyFrame = 0;
  bool waitLogged = false;  // "waits for its data" said once
};

// The kind decides which field counts: Down, Move, Up and ClickAt use position, ClickOn uses
// target, Action uses action.
struct PointerCommand {
  enum Kind { Down, Move, Up, ClickAt, ClickOn, Action } kind;
  Vector2 position;
  GameObject* target = nullptr;
  std::function<void()> action;
};

struct State {
  std::vector<std::string> sceneList;
  Engine::SceneFactory factory;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> persistent;
  std::vector<RoutineEntry> routines;
  std::vector<GameObject*> destroyQueue;
  std::vector<PendingLoad> loads;
  std::vector<bool> focusQueue;
  std::vector<PointerCommand> pointerQueue;
  GameObject* pressTarget = nullptr;
  GameObject* dragTarget = nullptr;
  Vector2 pressPosition;
  Vector2 lastPosition;
  bool dragging = false;
  Behaviour* capture = nullptr;
  // Lets StartRoutine leave finished entries in place during a frame, because step 4 walks the
  // routines by index.
  bool inFrame = false;
};

// Built on first use, so a call made during static initialization finds a constructed State.
State& S() {
  static State s;
  return s;
}

// The constant exists for its initializer, which registers Engine::Reset with ProcessState at
// static initialization.
const bool kRegistered = ProcessState::Register("Engine", [] { Engine::Reset(); });

// Parents come before their children, and `out` is appended to, not cleared. Callers take this
// list before they run callbacks that may change the tree.
void CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
  out.push_back(root);
  for (auto& c : root->Children()) CollectSubtree(c.get(), out);
}

template <class Fn>
void ForEachBehaviourOf(GameObject* o, Fn&& fn) {
  // Index loop: a callback may add components to the object.
  for (std::size_t i = 0; i < o->Components().size(); ++i)
    if (auto* b = dynamic_cast<Behaviour*>(o->Components()[i].get())) fn(b);
}

// A snapshot: behaviours added by a callback wait for the next call. Callers test
// IsActiveAndEnabled again just before each hook, as an earlier hook may have switched a later
// behaviour off.
std::vector<Behaviour*> AllBehaviours() {
  std::vector<Behaviour*> out;
  Engine::ForEachObject([&](GameObject& o) {
    if (o.IsDestroyed()) return;
    for (auto& c : o.Components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
  });
  return out;
}

void RunDisable(Behaviour* b);

// Leaves each behaviour's own enabled flag alone. RunDisable resets enableCalled_, so OnEnable
// runs again when the object comes back, while Awake does not repeat.
void Deactivate(GameObject* root) {
  std::vector<GameObject*> objects;
  CollectSubtree(root, objects);
  for (GameObject* o : objects) {
    if (o->ActiveInHierarchy()) continue;  // turned back on by a callback meanwhile
    ForEachBehaviourOf(o, [&](Behaviour* b) {
      RunDisable(b);
      Engine::StopRoutines(b);
    });
  }
}

// A rect at (100, 40) sized 60 by 20 gives (130, 50). Without a rect the world position is used
// and z is dropped. The object must not be null.
Vector2 RectCenter(GameObject* o) {
  if (auto* r = o->Rect()) {
    const Rect rc = r->WorldRect();
    return {rc.x + rc.w / 2, rc.y + rc.h / 2};
  }
  const Vector3 p = o->WorldPosition();
  return {p.x, p.y};
}

// Counts disabled behaviours too, so a press on a disabled button stops there instead of passing
// to a clickable parent.
bool HasPointerHandler(GameObject* o) {
  for (auto& c : o->Components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->HandlesPointer()) return true;
  return false;
}

GameObject* PointerHandlerFor(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->Parent())
    if (HasPointerHandler(o)) return o;
  return nullptr;
}

// Unlike the press search, this passes over handlers that are switched off, so a drag can reach an
// enabled scroll view further up.
GameObject* DragHandlerFor(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->HandlesDrag() && b->IsActiveAndEnabled()) return o;
  return nullptr;
}

// Collects the handlers before calling them, since a callback may add components, and tests each
// one again because an earlier handler may have disabled it. A null object is accepted.
template <class Fn>
void ToPointerHandlers(GameObject* o, Fn&& fn) {
  if (!o) return;
  std::vector<Behaviour*> handlers;
  ForEachBehaviourOf(o, [&](Behaviour* b) {
    if (b->HandlesPointer() || b->HandlesDrag()) handlers.push_back(b);
  });
  for (Behaviour* b : handlers)
    if (b->IsActiveAndEnabled()) fn(b);
}

// Something under the object that catches pointer input and is on screen (a button is tapped through
// its pictures).
bool HasVisibleGraphic(const GameObject& o) {
  if (!o.ActiveInHierarchy()) return false;
  for (auto& c : o.Components())
    if (c->IsRaycastTarget()) return true;
  for (auto& child : o.Children())
    if (child->ActiveSelf() && HasVisibleGraphic(*child)) return true;
  return false;
}

// The object counts as its own ancestor; a null `o` gives false.
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* o) {
  for (; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

// Down picks the press and drag targets, Move feeds the drag target, and Up decides on the click
// and clears them. While a behaviour holds the capture, these three skip the hit test and address
// the holder.
void DeliverPointer(const PointerCommand& cmd) {
  State& s = S();
  PointerEventData e;
  e.position = cmd.position;
  e.pressPosition = s.pressPosition;
  switch (cmd.kind) {
    case PointerCommand::Action:
      if (cmd.action) cmd.action();
      return;
    case PointerCommand::ClickOn: {
      // Checked at delivery because the target may have changed since it was queued. There is no
      // hit test on this path, so an object covered by another still gets its click.
      if (!Engine::ClickBlockReason(cmd.target).empty()) return;
      e.position = e.pressPosition = RectCenter(cmd.target);
      ToPointerHandlers(cmd.target, [&](Behaviour* b) { b->OnPointerClick(e); });
      return;
    }
    case PointerCommand::ClickAt:
      // Press and release share one point, so the drag threshold is not reached and the hit test
      // and capture rules apply as for a finger.
      DeliverPointer({PointerCommand::Down, cmd.position, nullptr, {}});
      DeliverPointer({PointerCommand::Up, cmd.position, nullptr, {}});
      return;
    case PointerCommand::Down: {
      // Resetting lastPosition as well keeps the first Move's delta relative to this press rather
      // than to the previous gesture.
      s.pressPosition = s.lastPosition = cmd.position;
      e.pressPosition = cmd.position;
      s.dragging = false;
      s.dragTarget = nullptr;
      if (s.capture) {
        if (s.capture->IsActiveAndEnabled()) s.capture->OnPointerDown(e);
        s.pressTarget = nullptr;
        return;
      }
      GameObject* hit = Engine::HitTest(cmd.position);
      s.pressTarget = hit ? PointerHandlerFor(hit) : nullptr;
      GameObject* drag = hit ? DragHandlerFor(hit) : nullptr;
      // A control that drags from the first touch (a slider handle) takes the drag at once.
      s.dragTarget = drag;
      ToPointerHandlers(s.pressTarget, [&](Behaviour* b) { b->OnPointerDown(e); });
      // The drag handler under the press hears it too, as it hears the release (a gliding scroll
      // view stops under the finger, on its background or on a button in it).
      if (drag && drag != s.pressTarget) ToPointerHandlers(drag, [&](Behaviour* b) { b->OnPointerDown(e); });
      return;
    }
    case PointerCommand::Move: {
      e.delta = {cmd.position.x - s.lastPosition.x, cmd.position.y - s.lastPosition.y};
      s.lastPosition = cmd.position;
      if (s.capture) {
        if (s.capture->IsActiveAndEnabled()) s.capture->OnDrag(e);
        return;
      }
      const float dx = cmd.position.x - s.pressPosition.x, dy = cmd.position.y - s.pressPosition.y;
      // Measured from the press point: a press at (100, 100) moved to (110, 110) has gone about
      // 14.1 and stays a tap, while (120, 120) is about 28.3 and starts a drag. Once set, the flag
      // stays on when the finger returns.
      if (!s.dragging && std::sqrt(dx * dx + dy * dy) > kDragThreshold) s.dragging = true;
      // When the pressed object is itself the drag target, as with a slider handle, it gets OnDrag
      // from the first move. A scroll view around a pressed button waits until the threshold is
      // passed.
      if (s.dragTarget && (s.dragging || s.dragTarget == s.pressTarget))
        ToPointerHandlers(s.dragTarget, [&](Behaviour* b) {
          if (b->HandlesDrag()) b->OnDrag(e);
        });
      return;
    }
    case PointerCommand::Up: {
      if (s.capture) {
        // Kept in a local because OnPointerUp may release the capture, and the click still belongs
        // to the same behaviour.
        Behaviour* c = s.capture;
        if (c->IsActiveAndEnabled()) {
          c->OnPointerUp(e);
          c->OnPointerClick(e);
        }
        return;
      }
      GameObject* press = s.pressTarget;
      ToPointerHandlers(press, [&](Behaviour* b) { b->OnPointerUp(e); });
      if (s.dragTarget && s.dragTarget != press) ToPointerHandlers(s.dragTarget, [&](Behaviour* b) { b->OnPointerUp(e); });
      // True when the drag went to another object than the pressed one: scrolling a list by one of
      // its buttons must not click that button. A control that handles its own drag still gets its
      // click.
      const bool draggedAway = s.dragging && s.dragTarget && s.dragTarget != press;
      if (press && !draggedAway) {
        // The release must land on the pressed object or inside it, so sliding off a button
        // cancels the click. The block reason is asked after OnPointerUp, which may have disabled
        // the button.
        GameObject* hit = Engine::HitTest(cmd.position);
        if (hit && IsAncestorOrSelf(press, hit) && Engine::ClickBlockReason(press).empty())
          ToPointerHandlers(press, [&](Behaviour* b) { b->OnPointerClick(e); });
      }
      s.pressTarget = nullptr;
      s.dragTarget = nullptr;
      s.dragging = false;
      return;
    }
  }
}

// A coroutine that stops itself is still executing, so it is just marked here, and ResumeRoutine
// destroys it once resume() has returned.
void StopAndDestroyRoutine(RoutineEntry& r) {
  r.stopped = true;
  if (!r.running && r.handle) {
    r.handle.destroy();
    r.handle = {};
  }
}

// Runs routine `index` up to its next suspension; a routine that ended, was stopped from inside, or
// threw (logged) is destroyed here.
void ResumeRoutine(std::size_t index) {
  State& s = S();
  s.routines[index].running = true;
  // A copy of the handle, because starting another routine inside resume() may reallocate the
  // vector.
  Routine::Handle h = s.routines[index].handle;
  h.resume();
  RoutineEntry& entry = s.routines[index];  // the vector may have grown meanwhile
  entry.running = false;
  // Read before the destroy below, since the promise lives inside the coroutine frame. Logging the
  // error here keeps one failing routine from ending the frame.
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
      Debug::Log(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
      Debug::Log("Routine stopped by an unknown error");
    }
    h.promise().error = nullptr;
    entry.stopped = true;
  }
  if (h.done() || entry.stopped) {
    entry.stopped = true;
    h.destroy();
    entry.handle = {};
  }
}

// Erasing shifts the later entries, so this must not run while a loop or a resume still relies on
// an index.
void PurgeRoutines() {
  std::erase_if(S().routines, [](const RoutineEntry& r) { return !r.handle; });
}

// Tears down a subtree: OnDisable for what was enabled, OnDestroy for what woke, routines stopped,
// references to it cleared everywhere, then freed.
void DestroyNow(GameObject* object, bool runCallbacks) {
  State& s = S();
  std::vector<GameObject*> dying;
  CollectSubtree(object, dying);
  if (runCallbacks) {
    // OnDisable runs across the whole subtree before the first OnDestroy, so in OnDestroy the
    // other dying behaviours are already disabled but still in memory.
    for (GameObject* o : dying) ForEachBehaviourOf(o, [](Behaviour* b) { RunDisable(b); });
    for (GameObject* o : dying)
      ForEachBehaviourOf(o, [](Behaviour* b) {
        // A behaviour whose object was never active has not run Awake and gets no OnDestroy. An
        // exception from the hook is logged so that the teardown goes on.
        if (b->Awoken()) {
          try {
            b->OnDestroy();
          } catch (const std::exception& e) {
            Debug::Log(std::string("OnDestroy error: ") + e.what());
          }
        }
      });
  }
  // Done even when callbacks are skipped: a remaining entry would keep a pointer to a freed owner.
  for (GameObject* o : dying) ForEachBehaviourOf(o, [](Behaviour* b) { Engine::StopRoutines(b); });
  const std::unordered_set<const GameObject*> dyingSet(dying.begin(), dying.end());
  // State holds plain pointers, so a gesture or capture aimed at the dying subtree has to be
  // dropped before the memory goes.
  if (dyingSet.count(s.pressTarget)) s.pressTarget = nullptr;
  if (dyingSet.count(s.dragTarget)) s.dragTarget = nullptr;
  if (s.capture && dyingSet.count(s.capture->Object())) s.capture = nullptr;
  std::erase_if(s.destroyQueue, [&](GameObject* o) { return dyingSet.count(o) && o != object; });
  // Surviving components may point into the subtree. They are visited while the dying objects
  // still exist.
  Engine::ForEachObject([&](GameObject& o) {
    if (dyingSet.count(&o)) return;
    for (auto& c : o.Components()) Registry::Get().ClearReferences(*c, dyingSet);
  });
  // The parent's child list owns the object, so erasing its unique_ptr frees the object together
  // with its children. A root is owned by its scene instead.
  if (GameObject* parent = object->Parent()) {
    auto& siblings = const_cast<std::vector<std::unique_ptr<GameObject>>&>(parent->Children());
    std::erase_if(siblings, [object](auto& c) { return c.get() == object; });
  } else if (Scene* scene = object->OwnerScene()) {
    scene->DetachRoot(object);  // the returned owner frees it here
  }
  PurgeRoutines();
}

// Takes the owner by reference, so the scene is still listed in LoadedScenes while its objects run
// their last hooks. Those hooks are skipped for a scene that was not brought to life. Null does
// nothing.
void DestroyScene(std::unique_ptr<Scene>& scene) {
  if (!scene) return;
  // Copy the roots first: destruction detaches them from the scene.
  std::vector<GameObject*> roots;
  for (auto& r : scene->Roots()) roots.push_back(r.get());
  for (GameObject* r : roots) DestroyNow(r, scene->Live());
  scene.reset();
}

void BringToLife(Scene* scene) {
  // Must come first: enable changes and attachments are ignored for objects of a scene that is not
  // live, so anything an Awake adds would miss its hooks. The roots are copied because Awake may
  // add roots or move one to the persistent scene.
  scene->MarkLive();
  std::vector<GameObject*> roots;
  for (auto& r : scene->Roots()) roots.push_back(r.get());
  for (GameObject* r : roots)
    if (r->ActiveInHierarchy()) Engine::OnActivationChanged(r, true);
}

// The old scene is gone before the new one becomes active, and the new one is active before its
// Awake hooks run, so ActiveScene() returns the right scene in both. The persistent scene is left
// alone. `next` must not be null.
void ReplaceScenes(std::unique_ptr<Scene> next) {
  State& s = S();
  DestroyScene(s.active);
  s.active = std::move(next);
  BringToLife(s.active.get());
}

// With three names, 0 to 2 are accepted and -1 or 3 throws. Callers build before they replace, so
// a failed build leaves the current scene in place.
std::unique_ptr<Scene> BuildScene(int index) {
  State& s = S();
  if (!s.factory) throw std::runtime_error("no scene list has been set");
  if (index < 0 || index >= static_cast<int>(s.sceneList.size()))
    throw std::runtime_error("scene index " + std::to_string(index) + " is not in the scene list");
  return s.factory(index);
}

void FinishLoads() {
  State& s = S();
  std::vector<PendingLoad> ready;
  std::vector<PendingLoad> later;
  // Split first and put the waiting loads back, because Awake and onDone below may queue further
  // loads, which then wait for the next call. A load queued at frame count 10 with readyFrame 11
  // is kept back during frame 10.
  for (auto& l : s.loads) (l.readyFrame <= Time::FrameCount() ? ready : later).push_back(std::move(l));
  s.loads = std::move(later);
  for (auto& l : ready) {
    int index = l.index;
    // The name's position in the list becomes the index: a name in third place gives 2. An unknown
    // name drops the load, and its callback does not run.
    if (index < 0) {
      auto it = std::find(s.sceneList.begin(), s.sceneList.end(), l.name);
      if (it == s.sceneList.end()) {
        Debug::Log("Scene '" + l.name + "' is not in the scene list");
        continue;
      }
      index = static_cast<int>(it - s.sceneList.begin());
    }
    // A screen whose data is still on its way is entered once it is in: the screen on show (the
    // splash, the transition's cover) stays up meanwhile.
    if (index < static_cast<int>(s.sceneList.size())) {
      const std::string missing = DataArrival::MissingFor(s.sceneList[static_cast<std::size_t>(index)]);
      // A waiting load goes back into the queue with its old readyFrame, so it is tried again in
      // the next frame. waitLogged travels with it and keeps the message from repeating.
      if (!missing.empty()) {
        if (!l.waitLogged) Debug::Log("Scene '" + s.sceneList[static_cast<std::size_t>(index)] + "' waits for its data (" + missing + ")");
        l.waitLogged = true;
        s.loads.push_back(std::move(l));
        continue;
      }
    }
    std::unique_ptr<Scene> next;
    try {
      next = BuildScene(index);
    } catch (const std::exception& e) {
      // The scene on show stays, the callback is not called, and the remaining loads still get
      // their turn.
      Debug::Log(std::string("Scene load failed: ") + e.what());
      continue;
    }
    ReplaceScenes(std::move(next));
    // By now the new scene's Awake and OnEnable hooks have run, but Start waits for the next
    // frame.
    if (l.onDone) l.onDone();
  }
}

void FlushDestroyQueue() {
  State& s = S();
  // Runs until the queue is empty, so objects that an OnDestroy schedules go in the same flush.
  // The entry is removed before DestroyNow, which edits the queue itself.
  while (!s.destroyQueue.empty()) {
    GameObject* o = s.destroyQueue.front();
    s.destroyQueue.erase(s.destroyQueue.begin());
    DestroyNow(o, Engine::IsLive(o));
  }
}

// Goes through Engine because enableCalled_ is private to Behaviour, whose friend is Engine; this
// also ends a pointer capture held by the behaviour.
void RunDisable(Behaviour* b) { Engine::OnBehaviourEnabledChanged(b, false); }

}  // namespace

// --- scene list and loading -------------------------------------------------------------------

void Engine::SetSceneList(std::vector<std::string> names, SceneFactory factory) {
  // A name's position must match the index the factory understands, since a lookup by name passes
  // that position on.
  S().sceneList = std::move(names);
  S().factory = std::move(factory);
}

const std::vector<std::string>& Engine::SceneList() { return S().sceneList; }

void Engine::Boot(int index) {
  // An error from BuildScene reaches the caller here, unlike in FinishLoads. The flush then
  // removes objects that the new scene's first hooks destroyed.
  ReplaceScenes(BuildScene(index));
  FlushDestroyQueue();
}

// The engine takes ownership, and the returned pointer is borrowed. The scene must not be null.
Scene* Engine::LoadSceneNow(std::unique_ptr<Scene> scene) {
  ReplaceScenes(std::move(scene));
  FlushDestroyQueue();
  return S().active.get();
}

void Engine::LoadSceneAsync(int index, std::function<void()> onDone) {
  // The extra frame keeps the load from finishing in the frame that asked for it, whereas
  // LoadScene may finish at the end of the same one.
  S().loads.push_back({index, "", std::move(onDone), Time::FrameCount() + 1});
}

void Engine::LoadScene(const std::string& name) { S().loads.push_back({-1, name, nullptr, Time::FrameCount()}); }

Scene* Engine::ActiveScene() { return S().active.get(); }

Scene* Engine::PersistentScene() { return S().persistent.get(); }

std::vector<Scene*> Engine::LoadedScenes() {
  std::vector<Scene*> out;
  if (S().active) out.push_back(S().active.get());
  if (S().persistent) out.push_back(S().persistent.get());
  return out;
}

// Scenes own roots, so the topmost parent moves with its whole subtree. An object without a scene,
// or already in the persistent one, stays where it is.
void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->Parent()) object = object->Parent();
  State& s = S();
  if (!s.persistent) {
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    // Marked live at creation because IsLive asks the owning scene; otherwise objects moved here
    // would stop getting enable and disable hooks.
    s.persistent->MarkLive();
  }
  Scene* from = object->OwnerScene();
  if (from == s.persistent.get() || !from) return;
  auto owned = from->DetachRoot(object);
  if (owned) s.persistent->AddRoot(std::move(owned));
}

// The flag makes a second call harmless, so an object is queued once. It stays in memory until the
// queue is flushed.
void Engine::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  S().destroyQueue.push_back(object);
}

// Index loops read the sizes again, so fn may append children or roots, and those are visited as
// well. fn must not free objects.
void Engine::ForEachObject(const std::function<void(GameObject&)>& fn) {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    fn(o);
    for (std::size_t i = 0; i < o.Children().size(); ++i) walk(*o.Children()[i]);
  };
  for (Scene* s : LoadedScenes())
    for (std::size_t i = 0; i < s->Roots().size(); ++i) walk(*s->Roots()[i]);
}

// --- the frame --------------------------------------------------------------------------------

void Engine::Frame(float dt) {
  State& s = S();
  s.inFrame = true;
  Time::BeginFrame(dt);
  Input::BeginFrame();

  // 1. focus changes (the keys queued since the last frame became this frame's presses just above,
  // in Input::BeginFrame); the pointer input waits for step 2
  auto focus = std::move(s.focusQueue);
  // A moved-from vector has no guaranteed content, so it is cleared. Focus changes queued by the
  // callbacks below collect there for the next frame.
  s.focusQueue.clear();
  for (bool f : focus)
    for (Behaviour* b : AllBehaviours())
      if (b->IsActiveAndEnabled()) b->OnApplicationFocus(f);
  // 2. Start, before the pointer input reaches anything: a dialog opened last frame has wired its
  // buttons in Start and takes a tap in this one.
  for (Behaviour* b : AllBehaviours()) {
    // A behaviour enabled by another's Start is not in this snapshot and starts next frame; until
    // then the started_ test keeps Update from it.
    if (b->started_ || !b->enableCalled_ || !b->IsActiveAndEnabled()) continue;
    b->started_ = true;
    b->Start();
  }
  auto pointer = std::move(s.pointerQueue);
  s.pointerQueue.clear();
  for (auto& cmd : pointer) DeliverPointer(cmd);
  // 3. Update
  for (Behaviour* b : AllBehaviours())
    if (b->started_ && b->enableCalled_ && b->IsActiveAndEnabled()) b->Update();

  // 4. routines whose wait is over
  const long long frame = Time::FrameCount();
  const double now = Time::Now();
  // Routines started during this loop have already run to their first suspension, so the fixed
  // count keeps them from being resumed again in this frame.
  const std::size_t count = s.routines.size();
  for (std::size_t i = 0; i < count && i < s.routines.size(); ++i) {
    if (s.routines[i].stopped || !s.routines[i].handle) continue;
    auto& promise = s.routines[i].handle.promise();
    // Both the frame and the time must be reached. The margin absorbs rounding: at now = 2.0 a
    // resume time of 2.0000005 counts as due.
    if (promise.resumeFrame > frame || promise.resumeTime > now + 1e-6) continue;
    ResumeRoutine(i);
  }
  PurgeRoutines();

  // 5. main-loop executor
  MainLoopExecutor::Drain();
  // 6. scene loads
  FinishLoads();
  // 7. deferred destruction
  FlushDestroyQueue();
  s.inFrame = false;
}

// Behaviours that have not had Start are left out, so one enabled after step 2 paints from the
// next frame on.
void Engine::OverlayPass() {
  GUI::BeginPass();
  for (Behaviour* b : AllBehaviours())
    if (b->started_ && b->IsActiveAndEnabled()) b->OnGUI();
}

// --- input ------------------------------------------------------------------------------------

void Engine::QueueKey(KeyCode key) { Input::QueueKeyDown(key); }
void Engine::QueueFocus(bool hasFocus) { S().focusQueue.push_back(hasFocus); }
void Engine::QueueClickOn(GameObject* target) { S().pointerQueue.push_back({PointerCommand::ClickOn, {}, target, {}}); }
void Engine::QueuePointerDown(Vector2 p) { S().pointerQueue.push_back({PointerCommand::Down, p, nullptr, {}}); }
void Engine::QueuePointerMove(Vector2 p) { S().pointerQueue.push_back({PointerCommand::Move, p, nullptr, {}}); }
void Engine::QueuePointerUp(Vector2 p) { S().pointerQueue.push_back({PointerCommand::Up, p, nullptr, {}}); }
void Engine::QueueClickAt(Vector2 p) { S().pointerQueue.push_back({PointerCommand::ClickAt, p, nullptr, {}}); }
// Actions share the pointer queue, so they run in the order they were queued among presses and
// clicks.
void Engine::QueueInput(std::function<void()> action) {
  S().pointerQueue.push_back({PointerCommand::Action, {}, nullptr, std::move(action)});
}
// There is one holder at a time: a new one replaces the old without notice, and null releases the
// capture.
void Engine::SetPointerCapture(Behaviour* capture) { S().capture = capture; }
Behaviour* Engine::PointerCapture() { return S().capture; }

std::string Engine::ClickBlockReason(GameObject* target) {
  if (!target) return "no object";
  if (target->IsDestroyed()) return "destroyed";
  if (!target->ActiveInHierarchy()) return "inactive";
  bool any = false;
  std::string reason;
  // One usable handler is enough for an empty result. If none is usable, the last handler's reason
  // is returned: a disabled one followed by one that is not interactable gives "not interactable".
  for (auto& c : target->Components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (!b || !b->HandlesPointer()) continue;
    any = true;
    if (!b->Enabled()) {
      reason = "disabled";
      continue;
    }
    if (!b->Interactable()) {
      reason = "not interactable";
      continue;
    }
    if (!HasVisibleGraphic(*target)) {
      reason = "hidden";
      continue;
    }
    return "";
  }
  return any ? reason : "no button";
}

Vector2 Engine::ClickPoint(GameObject* target) { return RectCenter(target); }

GameObject* Engine::CoveringObject(GameObject* target) {
  const auto related = [target](GameObject* o) { return IsAncestorOrSelf(target, o) || IsAncestorOrSelf(o, target); };
  // The capture is asked first because delivery sends presses to its holder before any hit test.
  if (Behaviour* capture = S().capture; capture && capture->IsActiveAndEnabled() && !related(capture->Object())) return capture->Object();
  GameObject* hit = HitTest(RectCenter(target));
  return hit && !related(hit) ? hit : nullptr;
}

// Walks depth first and lets later matches overwrite earlier ones, so children beat their parents
// and later siblings beat earlier ones. An object without a rect cannot be hit, but its children
// are still tested.
GameObject* Engine::HitTest(Vector2 p) {
  GameObject* top = nullptr;
  std::function<void(GameObject&, bool)> walk = [&](GameObject& o, bool clipped) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    bool inside = false;
    if (RectTransform* r = o.Rect()) inside = r->WorldRect().Contains(p.x, p.y);
    if (!clipped && inside) {
      for (auto& c : o.Components())
        if (c->IsRaycastTarget()) {
          top = &o;
          break;
        }
    }
    // Scroll views and masks clip their content: nothing outside their rect can be hit.
    const bool clipChildren = clipped || (o.ClipsChildren() && !inside);
    // Clipping passes down the whole branch: with a window spanning x 0 to 100 and a point at x
    // 120, a child spanning 90 to 150 contains the point but is not hit.
    for (auto& ch : o.Children()) walk(*ch, clipChildren);
  };
  // The persistent scene comes last in the list, so its objects win over those of the active
  // scene.
  for (Scene* s : LoadedScenes())
    for (auto& r : s->Roots()) walk(*r, false);
  return top;
}

void Engine::NotifyQuit() {
  for (Behaviour* b : AllBehaviours())
    if (b->IsActiveAndEnabled()) b->OnApplicationQuit();
}

// --- routines ---------------------------------------------------------------------------------

void Engine::StartRoutine(Behaviour* owner, Routine routine) {
  // Takes the coroutine over from the Routine, so from here on it must be stored in an entry or
  // destroyed. An empty routine is ignored.
  Routine::Handle h = routine.Release();
  if (!h) return;
  if (!owner || !owner->Object() || !owner->Object()->ActiveInHierarchy() || owner->Object()->IsDestroyed()) {
    Debug::Log("Routine could not be started because the object '" +
               (owner && owner->Object() ? owner->Object()->Path() : std::string("?")) + "' is inactive");
    h.destroy();
    return;
  }
  State& s = S();
  // Stored as running before the first resume, so a stop from inside the routine marks it instead
  // of destroying its live frame.
  s.routines.push_back({h, owner, false, true});
  const std::size_t index = s.routines.size() - 1;
  ResumeRoutine(index);
  if (!s.inFrame) PurgeRoutines();
}

// Entries stay in the list with a null handle, so this can be called while step 4 is looping over
// them.
void Engine::StopRoutines(Behaviour* owner) {
  for (auto& r : S().routines)
    if (r.owner == owner && r.handle && !r.stopped) StopAndDestroyRoutine(r);
}

std::size_t Engine::RoutineCount() {
  std::size_t n = 0;
  for (auto& r : S().routines)
    if (r.handle && !r.stopped) ++n;
  return n;
}

// --- lifecycle --------------------------------------------------------------------------------

bool Engine::IsLive(const GameObject* object) {
  // False for null and for an object without a scene. While a scene is being built this holds its
  // hooks back until BringToLife.
  const Scene* scene = object ? object->OwnerScene() : nullptr;
  return scene && scene->Live();
}

void Engine::OnActivationChanged(GameObject* object, bool nowActive) {
  if (!nowActive) {
    Deactivate(object);
    return;
  }
  std::vector<GameObject*> objects;
  CollectSubtree(object, objects);
  for (GameObject* o : objects) {
    if (o->IsDestroyed() || !o->ActiveInHierarchy()) continue;
    ForEachBehaviourOf(o, [&](Behaviour* b) {
      // Tested again for each behaviour, as an earlier one on the same object may have deactivated
      // or destroyed it.
      if (!o->ActiveInHierarchy() || o->IsDestroyed()) return;
      if (!b->awoken_) {
        // Set before the call, so an Awake that toggles its own object does not run a second time.
        b->awoken_ = true;
        b->Awake();
      }
      // Awake may have disabled the behaviour, deactivated the object or already caused OnEnable,
      // so the conditions are read anew. A disabled behaviour still gets Awake, but no OnEnable.
      if (b->Enabled() && !b->enableCalled_ && o->ActiveInHierarchy() && !o->IsDestroyed()) {
        b->enableCalled_ = true;
        b->OnEnable();
      }
    });
  }
}

void Engine::OnBehaviourEnabledChanged(Behaviour* b, bool nowEnabled) {
  // A capture ends with its holder: switched off or deactivated, it must not swallow the input.
  if (!nowEnabled && S().capture == b) S().capture = nullptr;
  // The enabled flag itself was stored earlier by SetEnabled, so a change made before the scene is
  // live is honoured when BringToLife reads it.
  if (!b || !b->Object() || !IsLive(b->Object())) return;
  GameObject* o = b->Object();
  if (nowEnabled) {
    if (!o->ActiveInHierarchy() || o->IsDestroyed() || b->enableCalled_) return;
    if (!b->awoken_) {
      b->awoken_ = true;
      b->Awake();
    }
    if (b->Enabled() && !b->enableCalled_) {
      b->enableCalled_ = true;
      b->OnEnable();
    }
  } else if (b->enableCalled_) {
    // Cleared before the hook, so a nested disable from inside OnDisable does not call it twice.
    b->enableCalled_ = false;
    b->OnDisable();
  }
}

// Brings an object added to a running scene to life at once; an inactive one waits for its
// activation.
void Engine::OnObjectAttached(GameObject* object) {
  if (IsLive(object) && object->ActiveInHierarchy()) OnActivationChanged(object, true);
}

// --- reset ------------------------------------------------------------------------------------

void Engine::Reset() {
  State& s = S();
  s.loads.clear();
  s.pointerQueue.clear();
  s.focusQueue.clear();
  // Live scenes get their OnDisable and OnDestroy hooks here. The scene list and factory are kept,
  // so Boot can run again.
  DestroyScene(s.active);
  DestroyScene(s.persistent);
  for (auto& r : s.routines)
    if (r.handle) r.handle.destroy();
  s.routines.clear();
  // The last hooks may have scheduled more destruction; those objects went with their scenes, so
  // the pointers are dropped, not followed.
  s.destroyQueue.clear();
  s.pressTarget = s.dragTarget = nullptr;
  s.capture = nullptr;
  s.dragging = false;
  s.inFrame = false;
}

}  // namespace platform
